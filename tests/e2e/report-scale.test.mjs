// The report page at the size of a real project: 500 findings in 200 files
// with long paths, as Chromium lays it out. Nothing may spill out of its box,
// the file list scrolls on its own, snippets stay short, and ids are unique.
// A screenshot of the middle of the page stays in the test output folder.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { CHROMIUM, SERVICE_BIN, openPage, scratch } from './helpers.mjs';

const OUTPUT = resolve(process.env.TESSALY_TEST_OUTPUT ?? 'build/test-output', 'report');

const FILES = 200;

/** A long path: nested package folders, and every tenth name one unbroken run of 180 characters. */
function longPath(i) {
  const name = i % 10 === 0 ? `${'VeryLongGeneratedModuleName'.repeat(7)}${i}.ts` : `AudioControllerForTheLevelSelectScreen${i}.ts`;
  return join('packages', `game-feature-package-with-a-long-name-${i % 7}`, 'src', 'components', 'deeply', 'nested', `feature-${i}`, name);
}

/** A file with two findings (an audio file and a Tone.js chain), or three with a ZzFX call of eleven lines indented by tabs. */
function fileText(i) {
  const lines = [
    `const clip = new Audio('sfx/clip-${i}-with-a-rather-long-file-name-that-runs-on-and-on.mp3');`,
    "new Tone.Synth().toDestination().triggerAttackRelease('C4', '8n');",
  ];
  if (i % 2 === 0) {
    lines.push(`export function play${i}() {`, '\tzzfx(', '\t\t1, // volume', '\t\t.05,', `\t\t${200 + i},`, '\t\t0,', '\t\t.02,', '\t\t.03,', '\t\t0,', '\t\t1,', '\t);', '}');
  }
  return `${lines.join('\n')}\n`;
}

test('a report of 500 findings in 200 files with long paths lays out in Chromium', async (t) => {
  assert.ok(existsSync(CHROMIUM), `${CHROMIUM} is missing: run scripts/setup.sh`);
  const dir = scratch(t);
  const workspace = join(dir, 'big game');
  for (let i = 0; i < FILES; i++) {
    const path = join(workspace, longPath(i));
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, fileText(i));
  }
  const report = join(dir, 'report');
  const run = spawnSync(process.execPath, ['report/demo.mjs', '--binary', SERVICE_BIN, workspace, '--report', report], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  assert.match(run.stdout, /^500 findings: 100 zzfx\.call, 200 audio\.file, 200 tone\.synth\.$/m);

  const page = await openPage(t);
  await page.goto(pathToFileURL(join(report, 'index.html')).href);
  assert.equal(await page.locator('li.finding').count(), 500);

  // No element spills out of its box, and the page itself does not scroll sideways.
  const spills = await page.evaluate(() => [...document.querySelectorAll('body *')]
    .filter((el) => !el.closest('svg'))
    .filter((el) => {
      const style = getComputedStyle(el);
      return style.display !== 'inline' && style.display !== 'none' && style.overflowX === 'visible' && el.scrollWidth > el.clientWidth + 1;
    })
    .map((el) => `${el.tagName.toLowerCase()}.${el.className} ${el.scrollWidth} > ${el.clientWidth}`));
  assert.deepEqual(spills.slice(0, 10), []);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'the page scrolls sideways');

  // Mid-page, the file list scrolls by itself down to its last entry; the page stays put.
  const pageY = await page.evaluate(() => {
    window.scrollTo(0, document.documentElement.scrollHeight / 2);
    return window.scrollY;
  });
  assert.ok(pageY > 1000);
  const list = page.locator('nav.files ol');
  const box = await list.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + Math.min(box.height, 400) / 2);
  await page.mouse.wheel(0, 200_000);
  await page.waitForFunction(() => {
    const ol = document.querySelector('nav.files ol');
    return ol.scrollTop > 0 && ol.scrollTop + ol.clientHeight >= ol.scrollHeight - 1;
  });
  assert.equal(await page.evaluate(() => window.scrollY), pageY, 'scrolling the file list moved the page');
  const last = await page.evaluate(() => {
    const rect = document.querySelector('nav.files li:last-child a').getBoundingClientRect();
    return { top: rect.top, bottom: rect.bottom, height: window.innerHeight };
  });
  assert.ok(last.top >= 0 && last.bottom <= last.height, `the last file entry is at ${last.top}–${last.bottom} of ${last.height}`);
  mkdirSync(OUTPUT, { recursive: true });
  await page.screenshot({ path: join(OUTPUT, 'scale.png') });

  // Snippets: at most six lines, with tabs two to four characters wide.
  const snippets = await page.$$eval('pre.code', (pres) => pres.map((pre) => pre.textContent.split('\n').length));
  assert.equal(snippets.length, 500);
  assert.ok(Math.max(...snippets) <= 6, `a snippet of ${Math.max(...snippets)} lines`);
  assert.ok(snippets.some((lines) => lines === 6), 'the eleven-line calls are cut at six');
  const tab = await page.evaluate(() => {
    const code = [...document.querySelectorAll('pre.code code')].find((el) => el.textContent.includes('\n\t\t1,'));
    const node = code.firstChild;
    const at = node.textContent.indexOf('\n\t\t1,') + 1;
    const width = (from, to) => {
      const range = document.createRange();
      range.setStart(node, from);
      range.setEnd(node, to);
      return range.getBoundingClientRect().width;
    };
    return { tab: width(at, at + 1), char: width(at + 2, at + 3) };
  });
  const ratio = tab.tab / tab.char;
  assert.ok(ratio >= 2 && ratio <= 4, `a tab is ${ratio.toFixed(2)} characters wide`);

  // Every id is unique, and every link to an anchor finds its element.
  const ids = await page.$$eval('[id]', (elements) => elements.map((el) => el.id));
  assert.equal(ids.length, new Set(ids).size);
  const dangling = await page.$$eval('a[href^="#"]', (links) => links.filter((a) => !document.getElementById(a.getAttribute('href').slice(1))).length);
  assert.equal(dangling, 0);
});
