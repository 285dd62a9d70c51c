// The extension as its users meet it: the project's .vsix installed into a real VS Code
// (code-server, started by scripts/editor.sh), driven through Debian's Chromium.
// One server serves every scene; each scene leaves a screenshot in
// build/test-output/editor/ (a failing one: "<scene>-failed.png", its last view).

import assert from 'node:assert/strict';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { serviceView } from './expected.mjs';
import {
  ACTIVE_EDITOR, REPO, Workbench, extensionMissing, openBrowser, serviceProcesses, servicePids, startEditor, waitUntil,
} from './workbench.mjs';

const require = createRequire(import.meta.url);
const { ZZFX_PARAM_NAMES } = require('tessaly-service/render');
const { KIND_NAMES } = await import('../../extension/src/findings-tree.mjs');

const PLAY = '▶ Play';
const SOUNDS = /^♪ \d+ sounds?$/;
// The first lens of a file waits for the extension host, which is busy with the
// built-in TypeScript service while a file opens.
const LENS_TIMEOUT = 90000;
// Lines that the editor shows at once, lenses included, in the test's window (1400 x 1300).
const SCREEN_LINES = 40;
const missing = extensionMissing();
// "wasm" when TESSALY_VSIX is the universal package, whose service is the WebAssembly one.
const SERVICE_RUNTIME = process.env.TESSALY_EDITOR_RUNTIME ?? 'native';

// Hostile file names, each holding one ZzFX call on its own line (line = index + 2),
// below a marker that tells which file an editor shows.
const HOSTILE = ['a#b.js', 'what?.js', '%41.js', 'with space.js', 'ünïcødé.js', 'line\nfeed.js'];

const counts = (titles) => ({
  play: titles.filter((t) => t === PLAY).length,
  reasons: titles.filter((t) => t.startsWith('♪ not playable: ') || t === '♪ not found').sort(),
});

describe('the extension in a real VS Code', { skip: missing ?? false, concurrency: false }, () => {
  let scratch;
  let game;
  let hostile;
  let editor;
  let browser;
  let wb;

  before(async () => {
    scratch = mkdtempSync(join(tmpdir(), 'tessaly-editor-test-'));
    game = join(scratch, 'game');
    cpSync(join(REPO, 'examples/game'), game, { recursive: true });
    hostile = join(scratch, 'hostile');
    mkdirSync(hostile);
    HOSTILE.forEach((name, i) => {
      writeFileSync(join(hostile, name), `// marker-${i}\n${'\n'.repeat(i)}zzfx(1, 0, ${400 + 10 * i});\n`);
    });
    // A clip the game names that is a link to a file outside the workspace: never played.
    writeFileSync(join(scratch, 'outside-wind.ogg'), 'OggS, but not the workspace\'s');
    symlinkSync(join(scratch, 'outside-wind.ogg'), join(game, 'public/sfx/wind.ogg'));
    editor = await startEditor(game);
    browser = await openBrowser();
    wb = new Workbench(browser.page);
    await wb.open(editor.url);
  });

  after(async () => {
    await browser?.close();
    await editor?.stop();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  /**
   * Runs a scene; its screenshot is taken at the end, or where it failed. `arrange`, if
   * given, sets the view up for the screenshot and returns what undoes that afterwards.
   */
  async function scene(name, body, arrange) {
    try {
      await body();
      const undo = await arrange?.();
      await wb.screenshot(name);
      await undo?.();
    } catch (error) {
      const shot = await wb.screenshot(`${name}-failed`).catch(() => 'none');
      error.message += `\nlast screenshot: ${shot}`;
      throw error;
    }
  }

  const waitForSounds = () => waitUntil(async () => (await wb.statusTexts()).find((t) => SOUNDS.test(t)),
    90000, 'the status bar to say "♪ N sounds"');

  test('1: the Audio view lists the service\'s findings by file, and each ZzFX call has its lens', async () => {
    await scene('1-audio-view', async () => {
      const expected = await serviceView(game);
      assert.ok(expected.size > 0);
      await waitForSounds();
      // The status bar counts the sounds that play: every "▶ Play" lens of the workspace.
      const playable = [...expected.values()].reduce((n, file) => n + file.lenses.filter((title) => title === PLAY).length, 0);
      await waitUntil(async () => (await wb.statusTexts()).includes(`♪ ${playable} sounds`), 60000, `the status bar to say "♪ ${playable} sounds"`);
      // The universal package's service is the WebAssembly launcher, run by the editor's own Node.
      const runtime = ({ exe }) => (/[\\/]tessaly-service(\.exe)?$/.test(exe) ? 'native' : 'wasm');
      assert.deepEqual(serviceProcesses(editor).map(runtime), [SERVICE_RUNTIME]);

      // Each row names its sound, with the kind in words and the line.
      const want = [...expected].map(([name, file]) => ({
        label: name, description: String(file.findings.length),
        children: [...file.findings]
          .sort((a, b) => a.range.start.line - b.range.start.line || a.range.start.character - b.range.start.character)
          .map((f) => `${file.names.get(f.id)} | ${KIND_NAMES[f.kind]}, line ${f.range.start.line + 1}`),
      })).sort((a, b) => a.label.localeCompare(b.label));
      let got;
      // The view fills as the scan's files are parsed: read it until it holds them all.
      await waitUntil(async () => {
        const rows = await wb.readAudioTree();
        got = [];
        for (const row of rows) {
          if (row.level === 1) got.push({ label: row.label, description: row.description, children: [] });
          else got.at(-1)?.children.push(`${row.label} | ${row.description}`);
        }
        got.sort((a, b) => a.label.localeCompare(b.label));
        return JSON.stringify(got) === JSON.stringify(want);
      }, 60000, 'the Audio view to list the service\'s findings').catch((error) => {
        assert.deepEqual(got, want, error.message);
      });

      for (const [name, file] of expected) {
        if (!file.lenses.length) continue;
        const songs = file.findings.some((f) => f.kind === 'zzfxm.song');
        // VS Code shows the lenses of the lines on screen: of a file longer than the
        // screen, those of its first lines must be there, and others may be.
        const whole = file.lines <= SCREEN_LINES;
        const want = counts(file.lenses.filter((_, i) => whole || file.lensLines[i] < SCREEN_LINES));
        const holds = (got, wanted) => wanted.every((title) => got.filter((t) => t === title).length >= wanted.filter((t) => t === title).length);
        await wb.openFile(name);
        await wb.waitForLenses((titles) => {
          const got = counts(titles);
          if (!whole) return got.play >= want.play && holds(got.reasons, want.reasons);
          return JSON.stringify(got.reasons) === JSON.stringify(want.reasons)
            && (songs ? got.play >= want.play : got.play === want.play);
        }, LENS_TIMEOUT, `${name}: ${want.play} "${PLAY}" lenses and the reasons ${JSON.stringify(want.reasons)}`);
      }
    }, async () => {
      // The screenshot shows the whole Audio view beside the sound effects and their lenses.
      await wb.openFile('src/sfx.js');
      await wb.waitForLenses((titles) => titles.includes(PLAY), LENS_TIMEOUT, 'a Play lens');
      return wb.collapseSidebarPanesBut('Audio');
    });
  });

  test('2: "▶ Play" in src/sfx.js plays the sound to its end in the player below the code, which names and pictures it, without console errors', async () => {
    await scene('2-play', async () => {
      await wb.openFile('src/sfx.js');
      await wb.waitForLenses((titles) => titles.includes(PLAY), LENS_TIMEOUT, 'a Play lens');
      const errorsBefore = browser.consoleErrors.length;
      // Not the active group's: the Play panel opens beside the editor and takes the focus.
      const lens = browser.page.locator('.editor-instance .codelens-decoration a', { hasText: PLAY }).first();
      await lens.scrollIntoViewIfNeeded();
      await lens.click();

      const frame = await waitUntil(() => wb.playFrame(), 30000, 'the Play panel\'s page');
      const state = () => frame.evaluate(() => {
        const player = document.getElementById('player');
        const played = player.played;
        return {
          state: document.getElementById('play-state').textContent,
          clock: document.getElementById('play-time').textContent,
          plays: Number(document.body.dataset.plays),
          playedTo: played.length ? played.end(played.length - 1) : 0,
          duration: player.duration,
        };
      });
      const first = await waitUntil(async () => {
        const now = await state();
        assert.ok(!now.state.startsWith('error'), `the panel says ${now.state}`);
        return now.state === 'ended' ? now : null;
      }, 30000, 'the sound to end');
      assert.ok(first.playedTo > 0.05, `the player's time advanced to ${first.playedTo} s`);
      assert.ok(Math.abs(first.playedTo - first.duration) < 0.05, `played to ${first.playedTo} s of ${first.duration} s`);
      // The finished sound shows its length, to the hundredth: a ZzFX sound lasts less than a second.
      const length = `${first.duration.toFixed(2)} s`;
      assert.equal(first.clock, `${length} / ${length}`);

      // The player names the sound, pictures it and lists its settings, below the code, not beside it.
      const shown = await frame.evaluate(() => ({
        name: document.getElementById('name').textContent,
        wave: !document.getElementById('wave').hidden && document.getElementById('wave').naturalWidth > 0,
        settings: [...document.querySelectorAll('#settings tr')].map((row) => row.textContent),
      }));
      assert.deepEqual([shown.name, shown.wave, shown.settings[0]], ['jumpSound (ZzFX sound)', true, 'volume1.5']);
      const player = await (await frame.frameElement()).boundingBox();
      const code = await browser.page.locator('.editor-group-container').first().boundingBox();
      assert.ok(player.y >= code.y + code.height - 1, `the player (${JSON.stringify(player)}) lies below the code (${JSON.stringify(code)})`);
      // Stop halts it; loop is the player's own.
      await frame.evaluate(() => { document.getElementById('loop').checked = true; document.getElementById('loop').dispatchEvent(new Event('change')); });
      assert.equal(await frame.evaluate(() => document.getElementById('player').loop), true);
      await frame.evaluate(() => { document.getElementById('loop').checked = false; document.getElementById('loop').dispatchEvent(new Event('change')); });
      await frame.click('#stop');
      assert.equal(await frame.evaluate(() => document.getElementById('play-state').textContent), 'stopped');

      // Playing again restarts the sound in the same panel.
      await lens.click();
      await waitUntil(async () => {
        const now = await state();
        return now.plays === first.plays + 1 && now.state === 'ended' ? now : null;
      }, 30000, 'the second play to end');

      const webviewErrors = browser.consoleErrors.slice(errorsBefore).filter((e) => /webview|vscode-resource|vscode-cdn/.test(e.url));
      assert.deepEqual(webviewErrors, [], 'no console error in the webview');
    }, () => wb.collapseSidebarPanesBut('Audio')); // the extension's README shows this screenshot
  });

  test('3: hovering a ZzFX call shows its parameters by name, an SVG waveform and a Play link that plays it', async () => {
    await scene('3-hover', async () => {
      await wb.command('View: Close All Editor Groups');
      await wb.openFile('src/sfx.js');
      const lines = (await serviceView(game)).get('src/sfx.js').text.split('\n');
      const line = lines.findIndex((l) => /^\s*zzfx\(/.test(l));
      assert.ok(line >= 0);
      await wb.goTo(line + 1, lines[line].indexOf('zzfx') + 2);
      await wb.command('Show or Focus Hover');
      const hover = browser.page.locator('.monaco-hover:not(.hidden) .monaco-hover-content', { hasText: 'zzfx.call' }).first();
      await hover.waitFor({ timeout: 20000 });
      const text = await hover.innerText();
      for (const name of ZZFX_PARAM_NAMES.slice(0, 3)) assert.ok(text.includes(name), `the hover names ${name}: ${text}`);
      const svg = hover.locator('img[src^="data:image/svg+xml"], svg');
      await svg.first().waitFor({ timeout: 10000 });
      // Its Play link plays the sound in the player.
      const plays = async () => Number(await (await wb.playFrame())?.evaluate(() => document.body.dataset.plays) ?? 0);
      const before = await plays();
      await hover.locator('a', { hasText: '▶ Play' }).click();
      await waitUntil(async () => (await plays()) > before, 30000, 'the hover\'s Play link to play the sound');
    });
  });

  test('4: typing a ZzFX call adds a lens, undo takes it away', async () => {
    await scene('4-typing', async () => {
      await browser.page.keyboard.press('Escape');
      await wb.openFile('src/sfx.js');
      const before = counts(await wb.waitForLenses((t) => t.includes(PLAY), LENS_TIMEOUT, 'the lenses')).play;
      await typeNewCall();
      await wb.waitForLenses((t) => counts(t).play === before + 1, 30000, `${before + 1} Play lenses`);
      await wb.screenshot('4-typing-added');
      await undoNewCall();
      await wb.waitForLenses((t) => counts(t).play === before, 30000, `${before} Play lenses after undo`);
    });
  });

  test('5: a killed service is restarted, the status bar says so, and lenses come back', async () => {
    await scene('5-restart', async () => {
      await wb.openFile('src/sfx.js');
      const before = counts(await wb.waitForLenses((t) => t.includes(PLAY), LENS_TIMEOUT, 'the lenses')).play;
      const [victim] = await waitUntil(() => { const p = servicePids(editor); return p.length ? p : null; },
        30000, 'a running service process');
      await browser.page.evaluate(() => {
        window.tessalyStatusSeen = [];
        const bar = document.querySelector('.part.statusbar');
        const record = () => bar.querySelectorAll('.statusbar-item').forEach((i) => window.tessalyStatusSeen.push(i.textContent.trim()));
        new MutationObserver(record).observe(bar, { subtree: true, childList: true, characterData: true });
      });
      process.kill(victim, 'SIGKILL');
      await waitUntil(async () => (await browser.page.evaluate(() => window.tessalyStatusSeen)).some((t) => t.includes('restarting')),
        30000, 'the status bar to say "♪ restarting…"');
      await waitUntil(() => servicePids(editor).some((pid) => pid !== victim), 30000, 'a new service process');
      await waitForSounds();
      // The new service answers: an edit still gets its lens, and undo removes it.
      await wb.waitForLenses((t) => counts(t).play === before, 30000, `${before} Play lenses`);
      await typeNewCall();
      await wb.waitForLenses((t) => counts(t).play === before + 1, 30000, `${before + 1} Play lenses from the new service`);
      await undoNewCall();
      await wb.waitForLenses((t) => counts(t).play === before, 30000, `${before} Play lenses after undo`);
    });
  });

  /** The notification toasts on screen, as text. */
  const toasts = () => browser.page.$$eval('.notifications-toasts .notification-toast', (nodes) => nodes.map((n) => n.innerText));
  const clearToasts = () => wb.command('Notifications: Clear All Notifications');

  /** The lines of the Output panel as shown, or [] when it is closed. */
  const outputLines = () => browser.page.$$eval('.part.panel .output-view .view-line',
    (nodes) => nodes.map((n) => n.textContent.replace(/\u00a0/g, ' ')));

  test('6: "Show output" opens the Tessaly log; "Rescan workspace" scans again and logs it', async () => {
    await scene('6-output-and-rescan', async () => {
      const SCANNED = /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[info\] "game": scanned \d+ files, \d+ with audio code to parse$/;
      await wb.command('Tessaly: Show output');
      await browser.page.locator('.part.panel .output-view').waitFor({ timeout: 20000 });
      await waitUntil(async () => (await browser.page.$$eval('.part.panel select', (s) => s.map((e) => e.value))).includes('Tessaly'),
        20000, 'the Output panel to show the Tessaly channel');
      const before = await waitUntil(async () => {
        const lines = (await outputLines()).filter((l) => SCANNED.test(l));
        return lines.length ? lines : null;
      }, 20000, 'the log of the first scan');

      await clearToasts();
      await browser.page.evaluate(() => {
        window.tessalyToastsSeen = [];
        const root = document.querySelector('.notifications-toasts');
        new MutationObserver(() => root.querySelectorAll('.notification-toast').forEach((t) => window.tessalyToastsSeen.push(t.innerText)))
          .observe(root, { subtree: true, childList: true, characterData: true });
      });
      await wb.command('Tessaly: Rescan workspace');
      await waitUntil(async () => (await browser.page.evaluate(() => window.tessalyToastsSeen))
        .some((t) => t.includes('Tessaly: scanning "game" for audio code')), 30000, 'the scan\'s progress notification');
      await waitUntil(async () => (await outputLines()).some((l) => SCANNED.test(l) && !before.includes(l)),
        30000, 'the log of the rescan');
      await waitForSounds();
    });
  });

  test('7: "Play sound at cursor" plays the sound under the cursor, and off one says there is none', async () => {
    await scene('7-play-at-cursor', async () => {
      await wb.openFile('src/sfx.js');
      await wb.waitForLenses((titles) => titles.includes(PLAY), LENS_TIMEOUT, 'a Play lens');
      const { text, findings } = (await serviceView(game)).get('src/sfx.js');
      const lines = text.split('\n');
      const playable = findings.filter((f) => f.kind === 'zzfx.call');
      assert.ok(playable.length > 0);
      // A line that no finding touches.
      const off = lines.findIndex((_, line) => !findings.some((f) => f.range.start.line <= line && line <= f.range.end.line));
      assert.ok(off >= 0);
      await clearToasts();
      await wb.goTo(off + 1, 1);
      await wb.command('Tessaly: Play sound at cursor');
      await waitUntil(async () => (await toasts()).some((t) => t.includes('Tessaly: no sound at the cursor.')),
        20000, 'the notification that no sound is at the cursor');

      const frameBefore = await wb.playFrame();
      const playsBefore = frameBefore ? Number(await frameBefore.evaluate(() => document.body.dataset.plays)) : 0;
      const { start } = playable[0].range;
      await wb.goTo(start.line + 1, start.character + 2);
      await wb.command('Tessaly: Play sound at cursor');
      const frame = await waitUntil(() => wb.playFrame(), 30000, 'the Play panel\'s page');
      const played = await waitUntil(async () => {
        const now = await frame.evaluate(() => ({
          state: document.getElementById('play-state').textContent,
          plays: Number(document.body.dataset.plays),
          label: document.getElementById('label').textContent,
          duration: document.getElementById('player').duration,
        }));
        assert.ok(!now.state.startsWith('error'), `the panel says ${now.state}`);
        return now.plays === playsBefore + 1 && now.state === 'ended' ? now : null;
      }, 30000, 'the sound at the cursor to play to its end');
      assert.equal(played.label, `src/sfx.js:${start.line + 1}`);
      assert.ok(played.duration > 0.01, `a sound of ${played.duration} s`);
    });
  });

  test('8: "Open audio report" shows the folder\'s report, which lists every finding and plays its sounds and the workspace\'s audio files', async () => {
    await scene('8-report', async () => {
      const expected = await serviceView(game);
      const findings = [...expected.values()].reduce((n, f) => n + f.findings.length, 0);
      await clearToasts();
      await wb.command('Tessaly: Open audio report');
      const report = await waitUntil(async () => {
        const failed = (await toasts()).find((t) => t.includes('could not be written'));
        assert.equal(failed, undefined, 'the report was written');
        for (const frame of browser.page.frames()) {
          try {
            if (await frame.$('li.finding audio')) return frame;
          } catch { /* a frame that went away */ }
        }
        return null;
      }, 60000, 'the report page with its sounds');
      assert.equal(await report.$$eval('li.finding', (items) => items.length), findings, 'the report lists every finding');
      await browser.page.locator('.tab.active', { hasText: 'Audio report: game' }).waitFor({ timeout: 10000 });
      const sound = await report.evaluate(() => new Promise((resolve) => {
        const audio = document.querySelector('li.finding audio');
        audio.addEventListener('ended', () => resolve({ ended: true, duration: audio.duration, at: audio.currentTime }), { once: true });
        audio.addEventListener('error', () => resolve({ error: audio.error?.message ?? String(audio.error?.code) }), { once: true });
        audio.play().catch((error) => resolve({ error: error.message }));
      }));
      assert.deepEqual(Object.keys(sound).includes('error') ? sound : { ended: true }, { ended: true }, JSON.stringify(sound));
      assert.ok(sound.duration > 0.01, `a sound of ${sound.duration} s`);
      // The workspace's clip plays from where it lies; the one linked out of the workspace has no player.
      const clip = await report.evaluate(() => new Promise((resolve) => {
        const audio = document.querySelector('audio.file[src]');
        if (!audio) return resolve({ error: 'no player of a workspace file' });
        audio.addEventListener('ended', () => resolve({ src: audio.getAttribute('src'), duration: audio.duration }), { once: true });
        audio.addEventListener('error', () => resolve({ error: audio.error?.message ?? String(audio.error?.code) }), { once: true });
        audio.play().catch((error) => resolve({ error: error.message }));
      }));
      assert.equal(clip.error, undefined, JSON.stringify(clip));
      assert.match(clip.src, /public\/sfx\/thunder\.wav/);
      assert.ok(Math.abs(clip.duration - 0.6) < 0.01, JSON.stringify(clip));
      assert.equal(await report.$$eval('audio.file', (players) => players.length), 2, 'thunder.wav, named in two files');
      // A Tone.js synth and a Wad are rendered in the report's page, under its CSP, when played.
      for (const kind of ['tone.synth', 'wad.synth']) {
        const played = await report.evaluate((wanted) => new Promise((resolve) => {
          const box = document.querySelector(`li.finding[data-kind="${wanted}"] .synth`);
          if (!box) return resolve({ error: 'no synth to play' });
          const audio = box.querySelector('audio');
          audio.addEventListener('ended', () => resolve({ peak: Number(box.dataset.peak), duration: audio.duration }), { once: true });
          new MutationObserver(() => {
            if (box.dataset.state === 'error') resolve({ error: box.querySelector('.facts').textContent });
          }).observe(box, { attributes: true });
          box.querySelector('button.render').click();
        }), kind);
        assert.equal(played.error, undefined, `${kind}: ${JSON.stringify(played)}`);
        assert.ok(played.peak > 0.05 && played.duration > 0.05, `${kind}: ${JSON.stringify(played)}`);
      }
    });
  });

  test('9: "Restart service" starts a new service; the status bar says so and the lenses come back', async () => {
    await scene('9-restart-command', async () => {
      await wb.command('View: Close All Editor Groups');
      await wb.openFile('src/sfx.js');
      const before = counts(await wb.waitForLenses((t) => t.includes(PLAY), LENS_TIMEOUT, 'the lenses')).play;
      const [old] = await waitUntil(() => { const p = servicePids(editor); return p.length ? p : null; }, 30000, 'a running service');
      await browser.page.evaluate(() => {
        window.tessalyStatusSeen = [];
        const bar = document.querySelector('.part.statusbar');
        const record = () => bar.querySelectorAll('.statusbar-item').forEach((i) => window.tessalyStatusSeen.push(i.textContent.trim()));
        new MutationObserver(record).observe(bar, { subtree: true, childList: true, characterData: true });
      });
      await wb.command('Tessaly: Restart service');
      await waitUntil(() => { const pids = servicePids(editor); return pids.length === 1 && pids[0] !== old; },
        30000, 'one new service process in place of the old one');
      assert.ok((await browser.page.evaluate(() => window.tessalyStatusSeen)).some((t) => t.includes('restarting')),
        'the status bar said "♪ restarting…"');
      await waitForSounds();
      await wb.waitForLenses((t) => counts(t).play === before, 30000, `${before} Play lenses from the new service`);
    });
  });

  test('10: "Filter audio view by kind" shows only the kinds picked, and picking all shows everything again', async () => {
    await scene('10-filter', async () => {
      const expected = await serviceView(game);
      const all = [...expected.values()].reduce((n, f) => n + f.findings.length, 0);
      const songs = [...expected.values()].reduce((n, f) => n + f.findings.filter((x) => x.kind === 'zzfxm.song').length, 0);
      assert.ok(songs > 0 && songs < all);
      const quickPick = browser.page.locator('.quick-input-widget');
      const toggleAll = quickPick.locator('.quick-input-header [aria-label="Toggle all checkboxes"]');
      const pick = async (choose) => {
        await wb.command('Tessaly: Filter audio view by kind');
        await quickPick.locator('.quick-input-title', { hasText: 'Tessaly: kinds shown in the Audio view' }).waitFor({ timeout: 20000 });
        await choose();
        await quickPick.locator('.quick-input-action .monaco-button', { hasText: 'OK' }).click();
        await quickPick.waitFor({ state: 'hidden', timeout: 10000 });
      };
      const findingRows = async () => (await wb.readAudioTree()).filter((r) => r.level === 2).map((r) => r.description);

      await pick(async () => {
        if (await toggleAll.getAttribute('aria-checked') === 'true') await toggleAll.click();
        await waitUntil(async () => await toggleAll.getAttribute('aria-checked') === 'false', 10000, 'every kind unpicked');
        await quickPick.locator('.quick-input-list .monaco-list-row', { hasText: 'zzfxm.song' }).click();
        await quickPick.locator('.monaco-count-badge', { hasText: '1 Selected' }).waitFor({ timeout: 10000 });
      });
      // The view is alone in its container: its message, not a pane header, says what the filter keeps.
      await wb.audioPane().getByText('Showing only: ZzFXM song').waitFor({ timeout: 20000 });
      let rows;
      await waitUntil(async () => { rows = await findingRows(); return rows.length === songs; }, 30000, `${songs} song rows`)
        .catch((error) => { error.message += `; the rows were ${JSON.stringify(rows)}`; throw error; });
      assert.ok(rows.every((description) => description.startsWith('ZzFXM song, line ')), JSON.stringify(rows));
      const undo = await wb.collapseSidebarPanesBut('Audio');
      await wb.screenshot('10-filter-songs-only');
      await undo();

      await pick(async () => {
        await toggleAll.click();
        await waitUntil(async () => await toggleAll.getAttribute('aria-checked') === 'true', 10000, 'every kind picked');
      });
      await waitUntil(async () => { rows = await findingRows(); return rows.length === all; }, 30000, `all ${all} rows again`);
      await waitUntil(async () => await wb.audioPane().getByText(/^Showing only:/).count() === 0, 10000, 'the filter\'s message to go');
    });
  });

  test('11: an audio file of the workspace plays to its end; a link out of it and a URL do not, and nothing is fetched', async () => {
    await scene('11-audio-file', async () => {
      await wb.command('View: Close All Editor Groups');
      await wb.openFile('src/assets.js');
      await wb.waitForLenses((titles) => titles.includes(PLAY) && titles.filter((t) => t === '♪ not found').length === 3
        && titles.some((t) => t.startsWith('♪ not playable: a URL')), LENS_TIMEOUT,
        'Play over sfx/thunder.wav, "♪ not found" over the linked sfx/wind.ogg, the missing music/ending.flac and the menu track '
        + 'named outside any call, and the URL\'s reason');
      const lens = browser.page.locator('.editor-instance .codelens-decoration a', { hasText: PLAY }).first();
      await lens.scrollIntoViewIfNeeded();
      const plays = async () => Number(await (await wb.playFrame())?.evaluate(() => document.body.dataset.plays) ?? 0);
      const before = await plays();
      await lens.click();
      const frame = await waitUntil(async () => (await plays()) > before && wb.playFrame(), 30000, 'the player to take the clip');
      const ended = await waitUntil(async () => {
        const now = await frame.evaluate(() => ({
          state: document.getElementById('play-state').textContent,
          name: document.getElementById('name').textContent,
          label: document.getElementById('label').textContent,
          duration: document.getElementById('player').duration,
        }));
        assert.ok(!now.state.startsWith('error'), `the panel says ${now.state}`);
        return now.state === 'ended' ? now : null;
      }, 30000, 'the clip to end');
      assert.equal(ended.name, 'sfx/thunder.wav (audio file)');
      assert.match(ended.label, /src\/assets\.js:19: public\/sfx\/thunder\.wav$/);
      assert.ok(Math.abs(ended.duration - 0.6) < 0.01, `the clip lasts ${ended.duration} s`);
      // The bytes the page plays are the file's, and their samples are not silent: the page's
      // CSP lets it fetch nothing, so the next play's message is kept and decoded.
      await frame.evaluate(() => window.addEventListener('message', (event) => { window.tessalyLastSound = event.data; }));
      await lens.click();
      const sound = await waitUntil(() => frame.evaluate(async () => {
        const message = window.tessalyLastSound;
        if (!message) return null;
        const bytes = Uint8Array.from(atob(message.wav), (c) => c.charCodeAt(0));
        const { length } = bytes;  // decoding takes the buffer over
        const audio = await new OfflineAudioContext(1, 1, 22050).decodeAudioData(bytes.buffer);
        return { mime: message.mime, length, peak: audio.getChannelData(0).reduce((most, x) => Math.max(most, Math.abs(x)), 0) };
      }), 30000, 'the second play\'s sound');
      assert.deepEqual([sound.mime, sound.length], ['audio/wav', readFileSync(join(game, 'public/sfx/thunder.wav')).length]);
      assert.ok(sound.peak > 0.1, `peak ${sound.peak}`);
      assert.deepEqual(browser.requests.filter((url) => url.includes('cdn.example.com')), [], 'no request left for the URL');

      // The Audio view's row of the clip plays it too, from its inline ▶.
      const rows = await wb.readAudioTree();
      const row = rows.find((r) => r.level === 2 && r.label === 'sfx/thunder.wav' && r.description === 'audio file, line 19');
      assert.ok(row, JSON.stringify(rows));
      const played = await plays();
      await wb.clickAudioRowAction(row.index, 'Play');
      await waitUntil(async () => (await plays()) > played, 30000, 'the row\'s ▶ to play the clip');
    });
  });

  /** The number of sounds the player has taken. */
  const plays = async () => Number(await (await wb.playFrame())?.evaluate(() => document.body.dataset.plays) ?? 0);

  /** Clicks the `index`th "▶ Play" lens and waits until the player has played it to its end: what the player shows then. */
  async function playLens(index, what) {
    const before = await plays();
    await browser.page.locator('.editor-instance .codelens-decoration a', { hasText: PLAY }).nth(index).click();
    const frame = await waitUntil(async () => (await plays()) > before && wb.playFrame(), 30000, `the player to take ${what}`);
    return waitUntil(async () => {
      const now = await frame.evaluate(() => ({
        state: document.getElementById('play-state').textContent,
        name: document.getElementById('name').textContent,
        duration: document.getElementById('player').duration,
        wave: !document.getElementById('wave').hidden,
        settings: [...document.querySelectorAll('#settings tr')].map((row) => row.textContent),
      }));
      assert.ok(!now.state.startsWith('error'), `${what}: the panel says ${now.state}`);
      return now.state === 'ended' ? now : null;
    }, 30000, `${what} to end`);
  }

  /** The peak of the samples played, as the player shows it: they are not silent when it is well above 0. */
  const peakOf = (shown) => Number(/^peak(.*)$/.exec(shown.settings.find((row) => row.startsWith('peak')) ?? '')?.[1]);

  test('12: Wad and Tone.js synths render in the player, under its CSP, and play to their end; a Wad whose settings are a call says so', async () => {
    await scene('12-synths', async () => {
      await wb.command('View: Close All Editor Groups');
      await wb.openFile('src/synths.ts');
      // Four Tone.js synths (lines 14 to 26), then the laser and the blip.
      await wb.waitForLenses((titles) => titles.filter((t) => t === PLAY).length === 6
        && titles.includes('♪ not playable: its settings are not data: `makeWobble(…)` is a call, not data'), LENS_TIMEOUT,
        'Play over the four Tone.js synths, the laser and the blip, and the wobble\'s reason');
      const errorsBefore = browser.consoleErrors.length;

      const laser = await playLens(4, 'the laser');
      assert.equal(laser.name, 'laser (Wad synth)');
      assert.ok(Math.abs(laser.duration - 0.26) < 0.01, `the laser lasts ${laser.duration} s`);
      assert.ok(laser.wave && laser.settings.includes('sourcesawtooth') && laser.settings.includes('frequency880 Hz'), JSON.stringify(laser));
      assert.ok(peakOf(laser) > 0.1, `peak ${peakOf(laser)}`);

      const levelUp = await playLens(1, 'levelUp\'s synth');
      assert.match(levelUp.name, /\(Tone\.js synth\)$/);
      assert.ok(levelUp.settings.includes('synthSynth') && levelUp.settings.includes('note"E5"'), JSON.stringify(levelUp));
      // A quarter note at 120 BPM and the synth's release.
      assert.ok(levelUp.duration > 0.5 && levelUp.duration < 2.5, `it lasts ${levelUp.duration} s`);
      assert.ok(peakOf(levelUp) > 0.1, `peak ${peakOf(levelUp)}`);

      const chord = await playLens(0, 'the FM chord');
      assert.ok(chord.settings.includes('synthPolySynth of FMSynth') && peakOf(chord) > 0.1 && peakOf(chord) <= 1, JSON.stringify(chord));

      const webviewErrors = browser.consoleErrors.slice(errorsBefore).filter((e) => /webview|vscode-resource|vscode-cdn/.test(e.url));
      assert.deepEqual(webviewErrors, [], 'no console error in the webview');
    });
  });

  test('14: the forms bigger games use play too: a table of sounds, a sound of another module, LittleJS\'s Sound and a bound Tone.js synth', async () => {
    await scene('14-game-forms', async () => {
      await wb.command('View: Close All Editor Groups');
      await wb.openFile('src/powerups.js');
      // By line: the magnet, the table's two power-ups, the boost and the chime.
      await wb.waitForLenses((titles) => titles.filter((t) => t === PLAY).length === 5, LENS_TIMEOUT,
        'Play over the magnet, the shield, the speed power-up, the boost and the chime');
      const errorsBefore = browser.consoleErrors.length;
      for (const [index, what, name] of [
        [0, 'LittleJS\'s magnet', /^magnet \(ZzFX sound\)$/],
        [2, 'the speed power-up of the table', /^POWER_UPS\.speed \(ZzFX sound\)$/],
        [3, 'the boost, kept in sfx.js', /^jumpSound \(ZzFX sound\)$/],
        [4, 'the chime, a synth bound to a name', /^chime \(Tone\.js synth\)$/],
      ]) {
        const shown = await playLens(index, what);
        assert.match(shown.name, name, what);
        assert.ok(shown.wave && shown.duration > 0.05, `${what}: ${JSON.stringify(shown)}`);
        // A ZzFX sound shows its parameters; a synth, which the page renders, the peak of its samples.
        if (name.source.includes('Tone')) assert.ok(peakOf(shown) > 0.05, `${what}: ${JSON.stringify(shown)}`);
      }
      const webviewErrors = browser.consoleErrors.slice(errorsBefore).filter((e) => /webview|vscode-resource|vscode-cdn/.test(e.url));
      assert.deepEqual(webviewErrors, [], 'no console error in the webview');
    });
  });

  test('13: with hostile file names, every finding in the Audio view reveals its own file', async () => {
    await scene('13-hostile-names', async () => {
      const expected = await serviceView(hostile);
      const listed = [...expected.values()].reduce((n, f) => n + f.findings.length, 0);
      // Leave the game's window first, so that its extension host ends before the next starts.
      await browser.page.goto('about:blank');
      await wb.open(editor.urlFor(hostile));
      // A JavaScript file open activates the extension even where the workspace search is slow.
      await wb.openFile('with space.js');
      await waitForSounds();
      let rows;
      await waitUntil(async () => {
        rows = await wb.readAudioTree();
        return rows.filter((r) => r.level === 2).length === listed;
      }, 60000, `the Audio view to list ${listed} findings`);
      const revealed = new Set();
      for (const row of rows.filter((r) => r.level === 2)) {
        const line = Number(/, line (\d+)$/.exec(row.description)[1]);
        await wb.openAudioRow(row.index);
        let seen;
        const { marker } = await waitUntil(async () => {
          const text = await wb.editorText().catch((e) => e.message);
          const found = [...text.matchAll(/marker-(\d+)/g)].map((m) => Number(m[1]));
          const at = await browser.page.locator('#status\\.editor\\.selection').textContent().catch((e) => e.message);
          seen = { text, at };
          return found.length === 1 && found[0] + 2 === line && at.includes(`Ln ${line},`) ? { marker: found[0] } : null;
        }, 20000, `finding "${row.label}" to reveal the file whose call is on line ${line}`).catch((error) => {
          error.message += `; the editor showed ${JSON.stringify(seen)}`;
          throw error;
        });
        assert.ok(!revealed.has(marker), `${HOSTILE[marker]} revealed twice`);
        revealed.add(marker);
      }
      assert.equal(revealed.size, listed);
      for (const name of HOSTILE) {
        assert.ok([...expected.keys()].includes(name), `the service lists ${JSON.stringify(name)}`);
      }
    });
  });

  let textBeforeTyping;
  async function typeNewCall() {
    textBeforeTyping = await wb.editorText();
    await wb.command('Go to Line/Column');
    const input = browser.page.locator('.quick-input-widget input');
    await input.fill(':1:1');
    await input.press('Enter');
    await browser.page.locator('#status\\.editor\\.selection', { hasText: 'Ln 1, Col 1' }).waitFor({ timeout: 10000 });
    // The keys go where the focus is: wait until it is back in the editor.
    await wb.focusEditorText();
    await browser.page.keyboard.press('End');
    await browser.page.keyboard.press('Enter');
    await browser.page.keyboard.type('zzfx(...[1,,440]);');
    await waitUntil(async () => (await wb.editorText()).includes('440]'), 10000, 'the typed call');
  }

  async function undoNewCall() {
    await waitUntil(async () => {
      if (await wb.editorText() === textBeforeTyping) return true;
      await wb.focusEditorText();
      await browser.page.keyboard.press('Control+z');
      return false;
    }, 20000, 'undo to remove the typed call');
  }
});
