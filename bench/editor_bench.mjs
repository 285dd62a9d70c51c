// The extension measured through the real editor (code-server from scripts/editor.sh,
// driven in Chromium), on a copy of examples/game and on a 1 MB file added to it:
//   - opening a file until its first lens shows (the first file of a window: the
//     extension's activation included);
//   - the last keystroke of a burst of 20 until the lenses show the burst's text,
//     against one document/parse of the same text in the service;
//   - a "▶ Play" lens clicked until the player's audio plays, for each kind, against
//     an audio file of the workspace (played as it is, nothing rendered);
//   - the extension host's memory with the extension and its service running,
//     against the same editor with no extension installed (editor.sh --without-extension:
//     code-server has no switch that disables one extension).
// The 1 MB file holds about 6,000 ZzFX calls: VS Code keeps a lens slot for each and the
// extension resolves those on screen. Prints RESULT lines for bench/table.awk, progress
// with times on stderr.
//
//   node bench/editor_bench.mjs [ROUNDS]     (default 3; medians are reported)

import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { timeParse } from '../tests/editor/expected.mjs';
import {
  Workbench, extensionActivated, extensionHostPid, openBrowser, rssKiB, servicePids, startEditor, waitUntil, REPO,
} from '../tests/editor/workbench.mjs';

const rounds = Number(process.argv[2] ?? 3);
const PLAY = '▶ Play';
const TYPESCRIPT = 'vscode.typescript-language-features';
// 20 keystrokes that grow one identifier: only the burst's last text gives a lens
// whose reason names all of it.
const BURST = 'abcdefghijklmnopqrst';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value, digits = 1) => Number(value).toFixed(digits);
const began = Date.now();
/** Progress on stderr, with the seconds since the start: the RESULT lines stay alone on stdout. */
const note = (text) => console.error(`editor_bench ${((Date.now() - began) / 1000).toFixed(1)} s: ${text}`);

function result(name, unit, ours, baseline, target, vs) {
  const ratio = baseline ? fixed(ours / baseline, 2) : '-';
  console.log(`RESULT name=${name} unit=${unit} ours=${fixed(ours)} baseline=${baseline ? fixed(baseline, 2) : '-'} ratio=${ratio} target=${target} vs=${vs}`);
}

/** A 1 MB script of sound effects: the game's sfx.js repeated with fresh names. */
function bigScript() {
  const unit = readFileSync(join(REPO, 'examples/game/src/sfx.js'), 'utf8');
  const parts = [];
  let size = 0;
  for (let i = 0; size < 1 << 20; i++) {
    const part = unit.replace(/\b(jumpSound|starSound|batHit|play[A-Z]\w*)\b/g, `$1_${i}`).replace(/^export /gm, '');
    parts.push(part);
    size += part.length;
  }
  return parts.join('\n');
}

const scratch = mkdtempSync(join(tmpdir(), 'tessaly-editor-bench-'));
const game = join(scratch, 'game');
cpSync(join(REPO, 'examples/game'), game, { recursive: true });
writeFileSync(join(game, 'src/big.js'), bigScript());
// Typed text must reach the document as typed: no closing brackets or suggestions added.
mkdirSync(join(game, '.vscode'));
writeFileSync(join(game, '.vscode/settings.json'), JSON.stringify({
  'editor.autoClosingBrackets': 'never', 'editor.quickSuggestions': { other: false, comments: false, strings: false },
  'editor.suggestOnTriggerCharacters': false,
}));

let editor;
let browser;
try {
  editor = await startEditor(game);
  browser = await openBrowser();
  const wb = new Workbench(browser.page);
  const open = { 'src/sfx.js': [], 'src/big.js': [] };
  const typing = { 'src/sfx.js': [], 'src/big.js': [] };

  // Click to sound, per kind: the lens clicked until the player's audio element plays,
  // timed by the player page's own 'playing' event (the two clocks are the machine's).
  const KINDS = [['zzfx.call', 'src/sfx.js', 0], ['zzfxm.song', 'src/music.js', 0], ['audio.file', 'src/assets.js', 0],
    ['wad.synth', 'src/synths.ts', 4], ['tone.synth', 'src/synths.ts', 1]];
  const clicks = Object.fromEntries(KINDS.map(([kind]) => [kind, []]));
  await wb.open(editor.url);
  for (let round = 0; round <= rounds; round++) {
    for (const [kind, file, index] of KINDS) {
      await wb.command('View: Close All Editor Groups');
      await wb.openFile(file, 60000);
      await wb.waitForLenses((t) => t.filter((x) => x === PLAY).length > index, 120000, `${file}: its lenses`);
      const frame = await wb.playFrame();
      await frame?.evaluate(() => {
        window.playingAt = 0;
        document.getElementById('player').addEventListener('playing', () => { window.playingAt = Date.now(); }, { once: true });
      });
      const lens = browser.page.locator('.editor-instance .codelens-decoration a', { hasText: PLAY }).nth(index);
      await lens.scrollIntoViewIfNeeded();
      const start = Date.now();
      await lens.click();
      // The first click opens the player; from then on its page is there to time.
      const player = frame ?? await waitUntil(() => wb.playFrame(), 60000, 'the player');
      if (frame) {
        const at = await waitUntil(() => frame.evaluate(() => window.playingAt), 60000, `${kind} to play`);
        if (round > 0) clicks[kind].push(at - start);
        note(`round ${round}: ${kind}: sound ${at - start} ms after the click`);
      }
      await waitUntil(() => player.evaluate(() => /^(ended|error)/.test(document.getElementById('play-state').textContent)), 60000,
        `${kind} to end`);
    }
  }
  for (const [kind] of KINDS) {
    result(`editor.click_to_sound.${kind}`, 'ms', median(clicks[kind]), median(clicks['audio.file']), 'report',
      'an audio file of the workspace (nothing rendered)');
  }

  for (let round = 0; round < rounds; round++) {
    await wb.open(editor.url);
    for (const file of Object.keys(open)) {
      await wb.command('View: Close All Editor Groups');
      const start = Date.now();
      await wb.openFile(file, 60000);
      await wb.waitForLenses((t) => t.includes(PLAY), 120000, `${file}: a lens`);
      open[file].push(Date.now() - start);
      note(`round ${round}: ${file}: first lens ${Date.now() - start} ms after Quick Open`);

      // A call whose third argument is an identifier: its lens names the identifier.
      await wb.goTo(1, 1);
      await browser.page.keyboard.press('End');
      await browser.page.keyboard.press('Enter');
      await browser.page.keyboard.type(`zzfx(1, 0, q${round}_);`);
      await wb.waitForLenses((t) => t.some((x) => x.includes(`\`q${round}_\``)), 60000, 'the typed call\'s lens');
      await wb.goTo(2, `zzfx(1, 0, q${round}_`.length + 1);
      const name = `q${round}_${BURST}`;
      await browser.page.keyboard.type(BURST);
      const last = Date.now();
      await wb.waitForLenses((t) => t.some((x) => x.includes(`\`${name}\``)), 60000, 'the lens of the whole burst');
      typing[file].push(Date.now() - last);
      note(`round ${round}: ${file}: the burst's lens ${Date.now() - last} ms after its last keystroke`);
      // Leave the file as it was, unsaved changes reverted.
      await wb.command('File: Revert File');
    }
  }

  for (const file of Object.keys(open)) {
    const label = file === 'src/big.js' ? 'big_1MB' : 'sfx';
    result(`editor.open_to_lens.${label}`, 'ms', median(open[file]), undefined, 'report', 'none (first lens after Quick Open)');
    const text = readFileSync(join(game, file), 'utf8').replace(/\n/, `\nzzfx(1, 0, q_${BURST});\n`);
    const parse = await timeParse(game, join(game, file), text);
    result(`editor.keystroke_to_lens.${label}`, 'ms', median(typing[file]), parse, 'report',
      'one document/parse of the same text in the service');
  }

  // Memory: the extension host and the service, with a fresh window on the same file at the same
  // state (the file open, the built-in TypeScript features active, the lenses shown), then the
  // same editor with no extension installed at that state.
  await wb.open(editor.url);
  await wb.command('View: Close All Editor Groups');
  await wb.openFile('src/sfx.js');
  await wb.waitForLenses((t) => t.includes(PLAY), 120000, 'a lens');
  await waitUntil(() => extensionActivated(editor, TYPESCRIPT), 60000, 'the TypeScript features');
  const host = extensionHostPid(editor);
  const service = servicePids(editor);
  const hostKiB = rssKiB(host);
  const serviceKiB = service.reduce((sum, pid) => sum + rssKiB(pid), 0);
  note(`extension host ${hostKiB} KiB, service ${service.map(rssKiB).join(' + ')} KiB`);
  await browser.close();
  browser = undefined;
  await editor.stop();

  editor = await startEditor(game, { editorArgs: ['--without-extension'] });
  browser = await openBrowser();
  const plain = new Workbench(browser.page);
  await plain.open(editor.url);
  await plain.openFile('src/sfx.js');
  await waitUntil(() => extensionActivated(editor, TYPESCRIPT), 60000, 'the TypeScript features');
  const bareHost = await waitUntil(() => extensionHostPid(editor), 60000, 'the extension host');
  const without = rssKiB(bareHost);
  note(`extension host without the extension ${without} KiB`);
  result('editor.extension_host_memory', 'MiB', (hostKiB + serviceKiB) / 1024, without / 1024, 'report',
    'the same editor without the extension (host alone; ours: host + service)');
} finally {
  await browser?.close();
  await editor?.stop();
  rmSync(scratch, { recursive: true, force: true });
}
