// The static service needs nothing from the system it runs on: no loader, no
// shared library, no /etc, /dev, /proc or /tmp. Started by unshare in a root
// that holds only the binary and a workspace (in a cross build also the static
// emulator, standing in for the CPU), it answers initialize, scan and parse,
// and writes its cache file there.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { startService } from '../../client/index.mjs';

const SERVICE = process.env.TESSALY_SERVICE_FILE;
const EMULATOR = process.env.TESSALY_EMULATOR ?? '';
assert.ok(SERVICE, 'TESSALY_SERVICE_FILE must name the service binary (ctest sets it)');

/** How the ELF file asks for a loader: its program interpreter and needed libraries, as readelf lists them. */
function loaderNeeds(file) {
  const headers = execFileSync('readelf', ['-lW', file], { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } });
  const dynamic = execFileSync('readelf', ['-dW', file], { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } });
  return {
    interpreter: /^\s*INTERP\s/m.test(headers),
    libraries: dynamic.split('\n').filter((line) => line.includes('(NEEDED)')),
  };
}

/** A root folder holding the given files (path inside the root to source file), each executable. */
function emptyRoot(t, files) {
  const root = mkdtempSync(join(tmpdir(), 'tessaly-empty-root-'));
  t.after(() => rmSync(root, { recursive: true, force: true }));
  for (const [inside, source] of Object.entries(files)) {
    copyFileSync(source, join(root, inside));
    chmodSync(join(root, inside), 0o755);
  }
  return root;
}

/** The command that starts `command` with `root` as its root: unshare, with a user namespace unless run as root. */
function inRoot(root, command) {
  const userNamespace = process.getuid() === 0 ? [] : ['--map-root-user'];
  return { binary: 'unshare', args: [...userNamespace, `--root=${root}`, ...command] };
}

test('the binary asks for no interpreter and no shared library', () => {
  assert.deepEqual(loaderNeeds(SERVICE), { interpreter: false, libraries: [] });
  if (EMULATOR) assert.deepEqual(loaderNeeds(EMULATOR), { interpreter: false, libraries: [] });
});

test('in a root holding only the binary it answers initialize, scan and parse, and keeps its cache there', async (t) => {
  const files = { 'tessaly-service': SERVICE };
  if (EMULATOR) files.emulator = EMULATOR;
  const root = emptyRoot(t, files);
  mkdirSync(join(root, 'w'));
  const text = "zzfx(...[1,,220]);\nnew Audio('boom.wav');\n";
  writeFileSync(join(root, 'w', 'sfx.js'), text);
  assert.deepEqual(readdirSync(root).sort(), [...Object.keys(files), 'w'].sort());

  const command = EMULATOR ? ['/emulator', '/tessaly-service'] : ['/tessaly-service'];
  const stderr = [];
  const service = startService({ ...inRoot(root, command), onStderr: (line) => stderr.push(line) });
  t.after(() => service.kill());

  const init = await service.initialize({ workspaceRoot: 'file:///w', storageUri: '/w/.cache' });
  const client = JSON.parse(readFileSync(new URL('../../client/package.json', import.meta.url), 'utf8'));
  assert.equal(init.version, client.version);
  assert.equal(JSON.stringify(init).includes('degraded'), false, JSON.stringify(init));
  const { matches } = await service.scan({});
  assert.deepEqual(matches.map((m) => m.uri), ['file:///w/sfx.js']);
  const { findings } = await service.parse({ uri: 'file:///w/sfx.js', text });
  assert.deepEqual(findings.map((f) => f.kind), ['zzfx.call', 'audio.file']);
  assert.deepEqual(findings[0].payload.params, [1, 220]);
  assert.deepEqual(await service.shutdown(), { code: 0, signal: null }, stderr.join('\n'));
  assert.ok(statSync(join(root, 'w', '.cache', 'tessaly-cache.sqlite')).size > 0);
});
