// The WebAssembly service's cache lock. WASI has no file locks, so SQLite locks the
// cache by making the folder tessaly-cache.sqlite.lock, which a killed service
// leaves behind; its owner file names the process that took it. A lock whose
// owner has ended is cleared, and the next service starts healthy; one whose owner
// lives, or that names no owner, is kept, and the service waits for it as before.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { pathToUri, startService } from 'tessaly-service';

const SERVICE = process.env.TESSALY_SERVICE_BIN;
assert.ok(SERVICE, 'TESSALY_SERVICE_BIN must name the WebAssembly launcher (ctest sets it)');
const LOCK = 'tessaly-cache.sqlite.lock';

/** A workspace and a cache folder that a first service made, with a lock left as `owner` says. */
function lockedCache(t, owner) {
  const root = mkdtempSync(join(tmpdir(), 'tessaly-wasm-lock-'));
  t.after(() => rmSync(root, { recursive: true, force: true }));
  mkdirSync(join(root, 'ws'));
  writeFileSync(join(root, 'ws', 'a.js'), 'zzfx(1);\n');
  const cache = join(root, 'cache');
  return { root, cache, leave: async () => {
    const first = startService({ binary: SERVICE });
    await first.initialize({ workspaceRoot: pathToUri(join(root, 'ws')), storageUri: cache });
    await first.scan({});
    await first.shutdown();
    mkdirSync(join(cache, LOCK));
    if (owner !== undefined) writeFileSync(join(cache, LOCK, 'owner'), String(owner));
  } };
}

async function startOn({ root, cache }) {
  const service = startService({ binary: SERVICE });
  const init = await service.initialize({ workspaceRoot: pathToUri(join(root, 'ws')), storageUri: cache });
  const scan = await service.scan({});
  await service.shutdown();
  return { init, scan, stderr: service.stderrLines };
}

/** The id of a process that has ended. */
function endedProcess() {
  const child = spawnSync(process.execPath, ['-e', 'process.stdout.write(String(process.pid))'], { encoding: 'utf8' });
  return Number(child.stdout);
}

test('a lock left by a service that has ended is cleared: the next one starts healthy and uses the cache', async (t) => {
  const cache = lockedCache(t, endedProcess());
  await cache.leave();
  const { init, scan, stderr } = await startOn(cache);
  assert.equal(init.degraded, undefined, stderr.join('\n'));
  assert.equal(scan.matches.length, 1);
  assert.equal(existsSync(join(cache.cache, LOCK)), false);
  assert.equal(existsSync(join(cache.cache, `${LOCK}.clearing`)), false);
});

for (const [what, owner] of [['a live process', process.pid], ['no process', undefined]]) {
  test(`a lock held by ${what} is kept: the service waits for it, then keeps its cache in memory`, async (t) => {
    const cache = lockedCache(t, owner);
    await cache.leave();
    const { init } = await startOn(cache);
    assert.equal(init.degraded, true);
    assert.equal(existsSync(join(cache.cache, LOCK)), true);
    if (owner !== undefined) assert.equal(readFileSync(join(cache.cache, LOCK, 'owner'), 'utf8'), String(owner));
  });
}
