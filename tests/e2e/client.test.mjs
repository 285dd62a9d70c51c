// The Node client itself: stopping a service that does not stop, a binary
// that cannot start, and the demo built on it.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { chmodSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { pathToUri, startService } from '../../client/index.mjs';
import { SERVICE_BIN, scratch } from './helpers.mjs';

test('shutdown kills a service that does not end in time', async (t) => {
  const hung = join(scratch(t), 'hung.sh');
  writeFileSync(hung, '#!/bin/sh\nexec sleep 600\n');
  chmodSync(hung, 0o755);
  const service = startService({ binary: hung });
  t.after(() => service.kill());
  assert.deepEqual(await service.shutdown({ timeoutMs: 200 }), { code: null, signal: 'SIGKILL' });
});

test('an idle service over its memory bound is restarted once it has worked, and the new one answers as before', async (t) => {
  const dir = scratch(t);
  // Every process holds more than a byte, so the first idle check after some work restarts it.
  const service = startService({ binary: SERVICE_BIN, idleRestartBytes: 1, idleRestartMs: 0 });
  t.after(() => service.dispose());
  const started = [];
  const secondStart = new Promise((resolve) => {
    service.onDidChangeState(({ newState }) => {
      if (newState !== 'running') return;
      started.push(service.pid);
      if (started.length === 2) resolve();
    });
  });
  const first = await service.initialize({ workspaceRoot: pathToUri(dir), storageUri: join(dir, 'cache') });
  await service.scan({});
  await secondStart;
  assert.notEqual(started[0], started[1]);
  const again = await new Promise((resolve) => {
    const poll = () => (service.initializeResult !== first && service.state === 'running' ? resolve(service.initializeResult) : setImmediate(poll));
    poll();
  });
  assert.deepEqual(again, first);
  const parsed = await service.parse({ uri: pathToUri(join(dir, 'a.js')), text: 'zzfx(1);' });
  assert.deepEqual(parsed.findings.map((f) => f.kind), ['zzfx.call']);
});

test('a binary that cannot start rejects requests instead of hanging', async (t) => {
  const service = startService({ binary: join(scratch(t), 'missing') });
  await assert.rejects(service.initialize({ workspaceRoot: 'file:///w', storageUri: '/tmp/x' }));
  const exit = await service.exited;
  assert.equal(exit.error.code, 'ENOENT');
  assert.match(service.stderrLines[0], /^client: could not start .*missing: /);
});

function runDemo(...args) {
  return execFileSync(process.execPath, ['report/demo.mjs', '--binary', SERVICE_BIN, ...args], { encoding: 'utf8' });
}

test('the demo shows the example game\'s findings in an aligned table', () => {
  const out = runDemo();
  assert.match(out, /^workspace {2}.*examples\/game$/m);
  // The demo asks for the extended rules, whose cache file is their own.
  assert.match(out, new RegExp(`^cache {6}${tmpdir()}/tessaly-demo-\\w+/\\.tessaly-cache/tessaly-cache-extended\\.sqlite \\(temporary`, 'm'));
  assert.match(out, /^workspace\/scan listed 10 files; 9 of them may hold audio code \(hasCandidate\)\.$/m);
  // Files the quick test passes over are parsed too; the page's scripts are read.
  assert.match(out, /^src\/synths\.ts +yes +7$/m);
  assert.match(out, /^src\/levels\.ts +no +0$/m);
  assert.match(out, /^index\.html +yes +0$/m);
  for (const row of [
    // The parameters the renderer reads, by name; calls it cannot read show their source.
    /^src\/sfx\.js +10:3 +zzfx\.call +params from jumpSound \(declared on line 5\): volume 1\.5, randomness 0\.05, frequency 270, sustain 0\.03, release 0\.13, shapeCurve 1\.6, delay 0\.04, sustainVolume 0\.7, decay 0\.05$/m,
    /^src\/sfx\.js +16:18 +zzfx\.call +not renderable: zzfx\(1, \.05, 880 \+ combo \* 40, \.01, \.1, \.2\)$/m,
    /^src\/ui\/Hud\.tsx +26:69 +zzfx\.call +params from clickSound/m, // column 69 in UTF-16 units, byte 73
    /^src\/main\.ts +46:3 +zzfx\.call +params from tick \(declared on line 45\): volume 0\.4, frequency 1800, release 0\.01, delay 0\.1$/m,
    // The forms bigger games use: a table, a sound of another module, LittleJS's Sound, a bound synth.
    /^src\/powerups\.js +11:16 +zzfx\.call +params volume 0\.8, frequency 330, attack 0\.05/m,
    /^src\/powerups\.js +16:3 +zzfx\.call +params from POWER_UPS\.shield \(declared on line 7\): volume 1\.2/m,
    /^src\/powerups\.js +16:3 +zzfx\.call +params from POWER_UPS\.speed \(declared on line 8\): frequency 940/m,
    /^src\/powerups\.js +20:3 +zzfx\.call +params from jumpSound \(declared in src\/sfx\.js on line 5\): volume 1\.5/m,
    /^src\/powerups\.js +28:3 +tone\.synth +FMSynth plays 'A5', '16n'$/m,
    /^src\/assets\.js +7:26 +audio\.file +file music\/title\.mp3$/m,
    /^src\/music\.js +23:24 +zzfxm\.song +song from nightTheme \(declared on line 10\): \[instruments, /m,
    /^src\/assets\.js +32:15 +audio\.file +file https:\/\/cdn\.example\.com\/moonlit\/owl-hoot\.mp3$/m,
    /^src\/synths\.ts +14:3 +tone\.synth +PolySynth of FMSynth plays \['C5', 'E5', 'G5'\], '8n'$/m,
    /^src\/synths\.ts +18:3 +tone\.synth +Synth, note from bonusNote \(declared on line 4\): 'E5'$/m,
    /^src\/synths\.ts +31:21 +wad\.synth +inline settings \{source: 'square', volume: \.3, env: \{hold: \.04\}\}$/m,
    /^src\/synths\.ts +32:23 +wad\.synth +settings not recognised: makeWobble\(4\)$/m,
  ]) assert.match(out, row);
  assert.match(out, /^30 findings: 12 zzfx\.call, 2 zzfxm\.song, 8 audio\.file, 3 wad\.synth, 5 tone\.synth\.$/m);

  const lines = out.split('\n');
  const header = lines.findIndex((line) => line.startsWith('File ') && line.includes('Kind'));
  const table = lines.slice(header, lines.indexOf('', header));
  assert.equal(table.length, 2 + 30);
  for (const column of ['Line:Col', 'Kind', 'Details']) {
    const at = table[0].indexOf(column);
    for (const line of table.slice(2)) assert.match(line.slice(at - 2, at), /^ {2}$/, `${column} column in: ${line}`);
    for (const line of table.slice(2)) assert.notEqual(line[at], ' ', `${column} column in: ${line}`);
  }
});

test('the demo runs on a folder given to it and leaves no cache there', (t) => {
  const folder = join(scratch(t), 'my game');
  mkdirSync(join(folder, 'src'), { recursive: true });
  writeFileSync(join(folder, 'src', 'beep.js'), 'export const beep = () => zzfx(1, 2);\n');
  writeFileSync(join(folder, 'quiet.ts'), 'export {};\n');
  const out = runDemo(folder);
  assert.match(out, /^workspace\/scan listed 2 files; 1 of them may hold audio code \(hasCandidate\)\.$/m);
  assert.match(out, /^src\/beep\.js +1:27 +zzfx\.call +params volume 1, randomness 2$/m);
  assert.match(out, /^1 finding: 1 zzfx\.call\.$/m);
  assert.deepEqual(readdirSync(folder).sort(), ['quiet.ts', 'src']);
});

test('the demo shows progress on long work: plain lines in a log, one rewritten line in a terminal', (t) => {
  const folder = join(scratch(t), 'many');
  mkdirSync(folder);
  for (let i = 0; i < 401; i++) writeFileSync(join(folder, `f${i}.js`), i % 100 ? 'export {};\n' : 'zzfx(1);\n');
  const plain = spawnSync(process.execPath, ['report/demo.mjs', '--binary', SERVICE_BIN, '--no-report', folder], { encoding: 'utf8' });
  assert.equal(plain.status, 0, plain.stderr);
  assert.equal(plain.stderr, 'demo: scanned 401 files, parsed 200 of them\ndemo: scanned 401 files, parsed 400 of them\n');
  assert.match(plain.stdout, /^5 findings: 5 zzfx\.call\.$/m);

  // script(1) gives the demo a terminal; what it wrote comes back on the pipe.
  const command = [process.execPath, 'report/demo.mjs', '--binary', SERVICE_BIN, '--no-report', folder].map((arg) => `'${arg}'`).join(' ');
  const terminal = spawnSync('script', ['-qec', command, '/dev/null'], { encoding: 'utf8' });
  assert.equal(terminal.status, 0, terminal.stdout);
  const updates = terminal.stdout.split('\r\x1b[K');
  assert.ok(updates.length > 400, `${updates.length} updates of the progress line`);
  assert.ok(updates.includes('demo: scanned 401 files, parsed 400 of them'));
  assert.match(updates[updates.length - 1], /^\r?\nworkspace\/scan listed 401 files/, 'the line is cleared before the table');
});

test('scripts/demo.sh explains a folder that is not there in one line, before it sets up or builds', () => {
  const run = spawnSync('bash', ['scripts/demo.sh', '/nonexistent/game'], { encoding: 'utf8' });
  assert.equal(run.status, 2);
  assert.equal(run.stdout, '');
  assert.equal(run.stderr, 'demo: /nonexistent/game is not a folder; name the folder of a JavaScript or TypeScript project, or nothing for the example game\n');
});
