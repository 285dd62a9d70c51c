// The demo's report: the WAV files as sox measures them, and the page as
// Debian's Chromium shows it when opened from disk. The report of the example
// game and a screenshot of it stay in the test output folder to look at.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs, { lstatSync, mkdirSync, readFileSync, readdirSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { syncBuiltinESMExports } from 'node:module';
import { join, resolve } from 'node:path';
import { before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { renderZzfxm } from '../../client/render.js';
import { writeReport } from 'tessaly-report';
import { SERVICE_BIN, openPage, scratch, start } from './helpers.mjs';

const OUTPUT = resolve(process.env.TESSALY_TEST_OUTPUT ?? 'build/test-output', 'report');
/** The demo's workspace. */
const GAME = resolve('examples/game');

function runDemo(...args) {
  const run = spawnSync(process.execPath, ['report/demo.mjs', '--binary', SERVICE_BIN, ...args], { encoding: 'utf8' });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

/** The rows of the demo's findings table as "file line:col kind". */
function tableRows(out) {
  const lines = out.split('\n');
  const header = lines.findIndex((line) => line.startsWith('File ') && line.includes('Kind'));
  return lines.slice(header + 2, lines.indexOf('', header)).map((line) => line.split(/ {2,}/).slice(0, 3).join(' '));
}

function soxi(option, file) {
  return execFileSync('soxi', [option, file], { encoding: 'utf8' }).trim();
}

/** The largest sample's magnitude, as sox measures it: a blip as short as the tick is quiet on average. */
function peakAmplitude(file) {
  const stat = spawnSync('sox', [file, '-n', 'stat'], { encoding: 'utf8' }).stderr;
  return Number(/^Maximum\s+amplitude:\s+(\S+)$/m.exec(stat)[1]);
}

// The example game's renderable sounds: the length ZzFX gives each one is
// attack + decay + sustain + release + delay, with 9 samples for attack 0.
const SOUNDS = {
  'src-sfx.js-10-3.wav': 9 + 0.25 * 44100, // jumpSound: sustain .03, release .13, delay .04, decay .05
  'src-sfx.js-14-3.wav': 9 + 0.30 * 44100, // starSound: sustain .06, release .24
  'src-sfx.js-20-3.wav': 0.82 * 44100, // batHit: attack .02, sustain .1, release .4, delay .1, decay .2
  'src-sfx.js-30-3.wav': 1.5 * 44100, // game over: attack .1, sustain .5, release .9
  'src-ui-Hud.tsx-26-69.wav': 9 + 0.03 * 44100, // clickSound: sustain .01, release .02
  'src-main.ts-46-3.wav': 9 + 0.11 * 44100, // tick: release .01, delay .1
  'src-powerups.js-11-16.wav': 0.55 * 44100, // magnet: attack .05, sustain .1, release .4
  'src-powerups.js-16-3.wav': 0.52 * 44100, // POWER_UPS.shield: attack .02, sustain .2, release .3
  'src-powerups.js-16-3-2.wav': 9 + 0.2 * 44100, // POWER_UPS.speed: sustain .05, release .15
  'src-powerups.js-20-3.wav': 9 + 0.25 * 44100, // jumpSound, kept in sfx.js
};

// The example game's songs: stereo, as long as the rows their sequence plays at
// their BPM (a pattern's rows are its first channel less the instrument and the
// panning; a row lasts a quarter beat, 44100 * 60 / BPM / 4 samples, cut to whole).
const rowSamples = (bpm) => Math.trunc(44100 * 60 / bpm / 4);
const SONGS = {
  'src-music.js-23-24.wav': 3 * 11 * rowSamples(110), // nightTheme: sequence [0, 0, 0] of a pattern of 11 rows
  'src-music.js-34-12.wav': 1 * 4 * rowSamples(140), // the fanfare: sequence [0] of a pattern of 4 rows
};

describe('the example game\'s report', () => {
  const page = join(OUTPUT, 'game');
  let demo;
  before(() => {
    rmSync(OUTPUT, { recursive: true, force: true });
    demo = runDemo('--report', page);
    assert.equal(demo.status, 0, demo.err);
  });

  test('the demo ends with the report\'s path and writes one WAV per renderable call', () => {
    assert.match(demo.out, /\nReport: 12 sounds rendered, 2 not rendered; open it in a browser:\n {2}(\S+)\n$/);
    assert.equal(/ {2}(\S+)\n$/.exec(demo.out)[1], join(page, 'index.html'));
    // Tone.js beside the page, which renders the Tone.js synths.
    assert.deepEqual(readdirSync(page).sort(), ['index.html', 'tone.js', ...Object.keys(SOUNDS), ...Object.keys(SONGS)].sort());
  });

  test('sox reads both songs as stereo 16-bit 44.1 kHz, as long as their sequence\'s rows at their BPM, not silent', () => {
    for (const [name, samples] of Object.entries(SONGS)) {
      const file = join(page, name);
      assert.deepEqual([soxi('-r', file), soxi('-c', file), soxi('-b', file), soxi('-e', file)],
        ['44100', '2', '16', 'Signed Integer PCM'], name);
      assert.equal(Number(soxi('-s', file)), samples, name);
      assert.ok(peakAmplitude(file) > 0.02, `${name} peak ${peakAmplitude(file)}`);
    }
  });

  test('sox reads every WAV as mono 16-bit 44.1 kHz of the expected length, not silent', () => {
    for (const [name, samples] of Object.entries(SOUNDS)) {
      const file = join(page, name);
      assert.deepEqual([soxi('-r', file), soxi('-c', file), soxi('-b', file), soxi('-e', file)],
        ['44100', '1', '16', 'Signed Integer PCM'], name);
      assert.equal(Number(soxi('-s', file)), Math.trunc(samples), name);
      assert.ok(peakAmplitude(file) > 0.02, `${name} peak ${peakAmplitude(file)}`);
    }
  });

  test('a second run into the same folder replaces the report, Tone.js beside it included', () => {
    const again = runDemo('--report', page);
    assert.equal(again.status, 0, again.err);
    assert.ok(readdirSync(page).includes('tone.js'));
  });

  test('a second run renders the same bytes', (t) => {
    const again = join(scratch(t), 'again');
    assert.equal(runDemo('--report', again).status, 0);
    for (const name of [...Object.keys(SOUNDS), ...Object.keys(SONGS), 'index.html']) {
      assert.ok(readFileSync(join(again, name)).equals(readFileSync(join(page, name))), name);
    }
  });

  /**
   * The report opened from disk in Chromium, and the problems it meets: console errors,
   * page errors and any request that leaves the disk. Tone.js starts its clock in a
   * worker of its own, from a blob: URL, and synths play from blob: URLs too.
   */
  async function openReportPage(t) {
    const browserPage = await openPage(t);
    const problems = [];
    browserPage.on('console', (message) => { if (message.type() === 'error') problems.push(`console: ${message.text()}`); });
    browserPage.on('pageerror', (error) => problems.push(`page: ${error.message}`));
    browserPage.on('request', (request) => { if (!/^(file|blob):/.test(request.url())) problems.push(`network: ${request.url()}`); });
    await browserPage.goto(pathToFileURL(join(page, 'index.html')).href);
    return { browserPage, problems };
  }

  test('Chromium shows every finding and loads every sound, from disk, without errors', async (t) => {
    const { browserPage, problems } = await openReportPage(t);

    const rows = await browserPage.$$eval('li.finding', (items) => items.map((item) =>
      `${item.closest('section').querySelector('h2 a').textContent} ${item.querySelector('.where').textContent} ${item.querySelector('.kind').textContent}`));
    assert.equal(rows.length, 30);
    assert.deepEqual(rows, tableRows(demo.out), 'the page lists the table\'s findings in its order');

    // Every sound with a file loads; a synth's player has none until it is rendered.
    await browserPage.waitForFunction(() => [...document.querySelectorAll('audio[src]')].every((audio) => audio.readyState >= 1));
    // The game's one clip in the workspace plays from where it lies, in the two files that name it.
    const clip = pathToFileURL(join(GAME, 'public/sfx/thunder.wav')).href;
    const files = await browserPage.$$eval('audio.file', (audios) => audios.map((audio) => ({ src: audio.getAttribute('src'), duration: audio.duration })));
    assert.deepEqual(files.map((file) => file.src), [clip, clip]);
    assert.ok(files.every((file) => Math.abs(file.duration - 0.6) < 1e-3), JSON.stringify(files));
    const players = await browserPage.$$eval('.sound audio', (audios) => audios.map((audio) => ({ src: audio.getAttribute('src'), duration: audio.duration })));
    assert.deepEqual(players.map((player) => player.src).sort(), [...Object.keys(SOUNDS), ...Object.keys(SONGS)].sort());
    for (const { src, duration } of players) {
      const seconds = Number(soxi('-s', join(page, src))) / 44100;
      assert.ok(Math.abs(duration - seconds) < 1e-5, `${src}: the player says ${duration} s, the file holds ${seconds} s`);
    }
    assert.equal(await browserPage.locator('.finding .reason').count(), 3, 'two ZzFX calls and the wobbling Wad say why');
    assert.equal(await browserPage.locator('svg.wave').count(), 10 + 2);

    await browserPage.getByRole('button', { name: /Tone\.js/ }).click();
    assert.equal(await browserPage.locator('li.finding:visible').count(), 30 - 5, 'the Tone.js chip hides its rows');
    await browserPage.getByRole('button', { name: /Tone\.js/ }).click();
    assert.equal(await browserPage.locator('li.finding:visible').count(), 30);

    // The list of files counts what plays: rendered sounds, synths and the workspace's files.
    const counts = await browserPage.$$eval('nav.files li', (items) => items.map((item) => item.querySelector('em')?.textContent ?? ''));
    assert.deepEqual(counts, ['♪1', '♪2', '♪2', '♪5', '♪4', '♪6', '♪1']);
    await browserPage.screenshot({ path: join(OUTPUT, 'game.png'), fullPage: true });
    assert.deepEqual(problems, []);
  });

  test('the page renders each Wad and Tone.js synth when played, and plays it to its end, not silent', async (t) => {
    const { browserPage, problems } = await openReportPage(t);
    const boxes = browserPage.locator('.finding .synth');
    const kinds = await boxes.evaluateAll((all) => all.map((box) => box.closest('.finding').dataset.kind));
    // Four Tone.js synths in synths.ts and the chime of powerups.js; the laser and the blip.
    assert.deepEqual(kinds.sort(), ['tone.synth', 'tone.synth', 'tone.synth', 'tone.synth', 'tone.synth', 'wad.synth', 'wad.synth']);
    for (let k = 0; k < kinds.length; k++) {
      const box = boxes.nth(k);
      await box.locator('button.render').click();
      await browserPage.waitForFunction((i) => ['ended', 'error'].includes(document.querySelectorAll('.finding .synth')[i].dataset.state), k);
      assert.equal(await box.getAttribute('data-state'), 'ended', await box.locator('.facts').textContent());
      assert.ok(Number(await box.getAttribute('data-peak')) > 0.05, `synth ${k}: peak ${await box.getAttribute('data-peak')}`);
    }
    assert.deepEqual(problems, []);
  });
});

test('audio files in the workspace are linked; a folder that holds no report is left alone', (t) => {
  const dir = scratch(t);
  const workspace = join(dir, 'ws');
  mkdirSync(join(workspace, 'src'), { recursive: true });
  mkdirSync(join(workspace, 'sfx'));
  writeFileSync(join(workspace, 'sfx', 'hit.wav'), 'RIFF');
  writeFileSync(join(dir, 'outside.wav'), 'RIFF');
  writeFileSync(join(workspace, 'src', 'game.js'), [
    "new Audio('sfx/hit.wav');", // from the workspace root
    "new Audio('../sfx/hit.wav');", // from the source file's folder
    "new Audio('../../outside.wav');", // exists, but not in the workspace
    "new Audio('sfx/missing.ogg');",
    '',
  ].join('\n'));

  const report = join(dir, 'report');
  assert.equal(runDemo(workspace, '--report', report).status, 0);
  const html = readFileSync(join(report, 'index.html'), 'utf8');
  const hit = pathToFileURL(join(workspace, 'sfx', 'hit.wav')).href;
  assert.equal(html.split(`<a href="${hit}">sfx/hit.wav</a>`).length - 1, 2);
  assert.ok(!html.includes(pathToFileURL(join(dir, 'outside.wav')).href));
  assert.equal(html.split('No such file in the workspace').length - 1, 2);

  const notes = join(dir, 'notes');
  mkdirSync(notes);
  writeFileSync(join(notes, 'todo.txt'), 'keep me');
  const refused = runDemo(workspace, '--report', notes);
  assert.equal(refused.status, 1);
  assert.match(refused.err, /notes is not empty and holds no earlier report; name a new or empty folder/);
  assert.deepEqual(readdirSync(notes), ['todo.txt']);
});

/** Every file of `names` in `workspace` with the service's findings, as writeReport takes them. */
async function parsedFiles(t, workspace, names) {
  const service = start(t);
  await service.initialize({ workspaceRoot: pathToFileURL(workspace).href, storageUri: scratch(t) });
  const files = [];
  for (const name of names) {
    const path = join(workspace, name);
    const text = readFileSync(path, 'utf8');
    const { findings } = await service.parse({ uri: pathToFileURL(path).href, text });
    files.push({ name, path, text, findings });
  }
  await service.shutdown();
  return files;
}

/** A scratch folder holding a workspace `ws` of one file with one ZzFX call, parsed. */
async function oneSoundWorkspace(t) {
  const dir = scratch(t);
  const workspace = join(dir, 'ws');
  mkdirSync(workspace);
  writeFileSync(join(workspace, 'a.js'), 'zzfx(1, 0, 440, 0, .05);\n');
  return { dir, workspace, files: await parsedFiles(t, workspace, ['a.js']) };
}

/** The page's text with its tags removed. */
function pageText(html) {
  return html.replace(/<script>[\s\S]*?<\/script>|<style>[\s\S]*?<\/style>/g, '').replace(/<[^>]*>/g, '').replace(/&#39;/g, "'");
}

describe('a hostile workspace\'s report', () => {
  test('audio paths that cannot be checked count as not found; links stay inside the workspace\'s real path', async (t) => {
    const dir = scratch(t);
    const workspace = join(dir, 'ws');
    mkdirSync(join(workspace, 'sfx'), { recursive: true });
    mkdirSync(join(dir, 'elsewhere'));
    writeFileSync(join(workspace, 'sfx', 'hit.wav'), 'RIFF');
    writeFileSync(join(dir, 'outside.mp3'), 'ID3');
    writeFileSync(join(dir, 'elsewhere', 'secret.mp3'), 'ID3');
    symlinkSync(join(dir, 'outside.mp3'), join(workspace, 'evil-link.mp3'));
    symlinkSync(join(dir, 'elsewhere'), join(workspace, 'snd'));
    symlinkSync('loop', join(workspace, 'loop'));
    symlinkSync('sfx/hit.wav', join(workspace, 'inner-link.wav')); // a link that stays inside
    const long = `${'n'.repeat(300)}.mp3`;
    writeFileSync(join(workspace, 'game.js'), [
      "new Audio('sfx/hit.wav');",
      "new Audio('evil-link.mp3');", // a symlink to a file outside
      "new Audio('snd/secret.mp3');", // through a symlinked folder outside
      "new Audio('loop/x.mp3');", // ELOOP
      `new Audio('${long}');`, // ENAMETOOLONG
      "new Audio('inner-link.wav');",
      '',
    ].join('\n'));

    const report = join(dir, 'report');
    const run = runDemo(workspace, '--report', report);
    assert.equal(run.status, 0, run.err);
    const html = readFileSync(join(report, 'index.html'), 'utf8');
    const links = [...html.matchAll(/<p class="link"><a href="([^"]*)">/g)].map((m) => m[1]);
    assert.deepEqual(links, [pathToFileURL(join(workspace, 'sfx', 'hit.wav')).href, pathToFileURL(join(workspace, 'inner-link.wav')).href]);
    assert.ok(!html.includes(pathToFileURL(join(dir, 'outside.mp3')).href));
    assert.ok(!html.includes(pathToFileURL(join(dir, 'elsewhere')).href));
    assert.equal(html.split('No such file in the workspace').length - 1, 4);
    assert.deepEqual(readdirSync(report), ['index.html']);
    assert.deepEqual(readdirSync(dir).sort(), ['elsewhere', 'outside.mp3', 'report', 'ws'], 'no staging folder is left beside the report');

    // The service finds no string holding a NUL; a forged finding may.
    const at = { line: 0, character: 10 };
    const forged = { kind: 'audio.file', range: { start: at, end: at }, payload: { path: 'sfx/hit.wav\u0000x', pathRange: { start: at, end: at } } };
    await writeReport({ folder: report, workspace, files: [{ name: 'game.js', path: join(workspace, 'game.js'), text: 'x', findings: [forged] }] });
    assert.match(readFileSync(join(report, 'index.html'), 'utf8'), /No such file in the workspace: its escapes do not name a file\./);
  });

  test('a failed run leaves the earlier report as it was and never blocks the folder', async (t) => {
    const { dir, workspace, files } = await oneSoundWorkspace(t);
    const folder = join(dir, 'report');
    await writeReport({ folder, workspace, files });
    const before = Object.fromEntries(readdirSync(folder).map((name) => [name, readFileSync(join(folder, name))]));
    assert.equal(Object.keys(before).length, 2);

    // A file whose text is not a string fails the run after a sound has been written.
    const broken = [...files, { name: 'b.js', path: join(workspace, 'b.js'), text: null, findings: files[0].findings }];
    await assert.rejects(writeReport({ folder, workspace, files: broken }), TypeError);
    assert.deepEqual(readdirSync(folder).sort(), Object.keys(before).sort());
    for (const [name, bytes] of Object.entries(before)) assert.ok(readFileSync(join(folder, name)).equals(bytes), name);
    assert.deepEqual(readdirSync(dir).sort(), ['report', 'ws'], 'the staging folder is gone');

    await writeReport({ folder, workspace, files: [] });
    assert.deepEqual(readdirSync(folder), ['index.html'], 'the next run replaces the report');

    writeFileSync(join(folder, 'notes.txt'), 'mine');
    await assert.rejects(writeReport({ folder, workspace, files }), /is not empty and holds no earlier report/);
    assert.deepEqual(readdirSync(folder).sort(), ['index.html', 'notes.txt'], 'a report folder holding other files is left alone');
  });

  test('ids are unique for look-alike names and for two findings at one line:column', async (t) => {
    const dir = scratch(t);
    const workspace = join(dir, 'ws');
    mkdirSync(workspace);
    for (const name of ['a b.js', 'a-b.js', 'a_b.js']) writeFileSync(join(workspace, name), "new Audio('x.mp3');\nzzfx(1, 0, 440, 0, .05);\n");
    const files = await parsedFiles(t, workspace, ['a b.js', 'a-b.js', 'a_b.js']);
    files[0].findings.push(...files[0].findings); // each place twice
    const folder = join(dir, 'report');
    await writeReport({ folder, workspace, files });
    const html = readFileSync(join(folder, 'index.html'), 'utf8');
    const ids = [...html.matchAll(/\sid="([^"]*)"/g)].map((m) => m[1]);
    assert.equal(ids.length, new Set(ids).size, `duplicate ids in ${ids.join(' ')}`);
    const sections = [...html.matchAll(/<section class="file" id="([^"]*)">\s*<h2><a href="([^"]*)"/g)].map((m) => [m[1], m[2]]);
    const navs = [...html.matchAll(/<li><a href="#([^"]*)"><span>([^<]*)</g)].map((m) => [m[1], m[2].trim()]);
    assert.equal(sections.length, 3);
    for (const [anchor, name] of navs) {
      const href = sections.find(([id]) => id === anchor)[1];
      assert.equal(href, pathToFileURL(join(workspace, name)).href, `the entry of ${name} opens its own section`);
    }
    assert.equal(readdirSync(folder).filter((name) => name.endsWith('.wav')).length, 4, 'one WAV per rendered call');
  });

  test('a run that publishes while another is between its renames: both succeed, one whole report in place, nothing beside it', async (t) => {
    const { dir, workspace, files } = await oneSoundWorkspace(t);
    const folder = join(dir, 'report');
    await writeReport({ folder, workspace, files, version: 'first' });
    // The other run's finished report, ready to be renamed into place.
    const other = join(dir, 'other');
    await writeReport({ folder: other, workspace, files, version: 'other' });
    // Right after this run moves the earlier report aside, the other run renames its own into place.
    const rename = fs.renameSync;
    let interleaved = false;
    fs.renameSync = (from, to) => {
      rename(from, to);
      if (!interleaved && from === folder) {
        interleaved = true;
        rename(other, folder);
      }
    };
    syncBuiltinESMExports();
    try {
      await writeReport({ folder, workspace, files, version: 'this' });
    } finally {
      fs.renameSync = rename;
      syncBuiltinESMExports();
    }
    assert.ok(readFileSync(join(folder, 'index.html'), 'utf8').includes('tessaly-service this'), 'this run\'s report is in place');
    assert.deepEqual(readdirSync(dir).sort(), ['report', 'ws'], 'nothing is left beside it');
  });

  test('a report folder that is a link: the report is written where it leads, and the link stays', async (t) => {
    const { dir, workspace, files } = await oneSoundWorkspace(t);
    const kept = join(dir, 'kept', 'reports');
    await writeReport({ folder: kept, workspace, files, version: 'first' });
    const link = join(dir, 'report');
    symlinkSync(kept, link);
    const result = await writeReport({ folder: link, workspace, files, version: 'second' });
    assert.equal(result.index, join(link, 'index.html'));
    assert.ok(lstatSync(link).isSymbolicLink(), 'the link is a link still');
    assert.ok(readFileSync(join(kept, 'index.html'), 'utf8').includes('tessaly-service second'), 'the new report is where the link leads');
    assert.deepEqual(readdirSync(join(dir, 'kept')), ['reports'], 'nothing is left beside it');
    symlinkSync(join(dir, 'nowhere'), join(dir, 'dangling'));
    await assert.rejects(writeReport({ folder: join(dir, 'dangling'), workspace, files }), /is a link that leads nowhere/);
  });

  test('a song spends the audio budget as calls do', async (t) => {
    const dir = scratch(t);
    const workspace = join(dir, 'ws');
    mkdirSync(workspace);
    // The song first, then three calls of 0.15 s each (9 samples of attack, .05 s of sustain, the default .1 s release).
    const song = 'zzfxM([[, 0, 400], [, 0, 200]], [[[0, -1, 1, 0, 9, 1], [1, 1, 0, 12, 17, -1]]], [0, 0], 120);';
    writeFileSync(join(workspace, 'a.js'), [song, ...[300, 310, 320].map((f) => `zzfx(1, 0, ${f}, 0, .05);`)].join('\n'));
    const files = await parsedFiles(t, workspace, ['a.js']);
    const songFinding = files[0].findings.find((f) => f.kind === 'zzfxm.song');
    const { channels } = await renderZzfxm(songFinding, files[0].text);
    const songSeconds = channels[0].length / 44100;
    assert.ok(songSeconds > 0.5, `a song of ${songSeconds} s`);
    // Room for the song and one call, not two.
    const result = await writeReport({ folder: join(dir, 'report'), workspace, files, audioSeconds: songSeconds + 0.2 });
    assert.deepEqual([result.rendered, result.unrendered], [2, 2]);
    const wavs = readdirSync(join(dir, 'report')).filter((name) => name.endsWith('.wav')).sort();
    assert.deepEqual(wavs, ['a.js-1-1.wav', 'a.js-2-1.wav']);
  });

  test('past the audio budget a call is listed, not rendered; a huge call writes a small page', async (t) => {
    const dir = scratch(t);
    const workspace = join(dir, 'ws');
    mkdirSync(workspace);
    // Five calls of 0.4 s + 0.1 s release each; the budget holds two.
    writeFileSync(join(workspace, 'a.js'), Array.from({ length: 5 }, (_, i) => `zzfx(1, 0, ${300 + i}, 0, .4);`).join('\n'));
    writeFileSync(join(workspace, 'b.js'), `zzfx(...[1, 0, 330, , .05${', 0'.repeat(250_000)}]);\n`);
    const files = await parsedFiles(t, workspace, ['a.js', 'b.js']);
    const folder = join(dir, 'report');
    const result = await writeReport({ folder, workspace, files, audioSeconds: 1.2 });
    assert.deepEqual([result.rendered, result.unrendered], [2, 4]);
    const html = readFileSync(join(folder, 'index.html'), 'utf8');
    const text = pageText(html);
    assert.equal(text.split("not rendered: the report's audio budget is spent").length - 1, 3);
    assert.match(text, /not rendered: its argument range holds \d+ characters, more than the 16384 read for one sound/);
    assert.ok(html.length < 100_000, `the page of a 1 MB call is ${html.length} bytes`);
  });
});
