// The WebAssembly service's cache lock. WASI has no file locks, so SQLite locks the
// cache with the folder tessaly-cache.sqlite.lock, whose owner file names the
// process that took it, and which a killed service leaves behind. A lock whose
// owner has ended, or an empty lock folder, is cleared, and the next service starts
// healthy; one whose owner lives is kept, and the service waits for it.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { pathToUri, startService, uriToPath } from 'tessaly-service';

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

// What a killed service can leave: its lock, naming it, or (killed as it gave the
// lock back) the lock's folder without an owner.
for (const [what, owner] of [['a lock whose owner has ended', endedProcess()], ['an empty lock folder', undefined]]) {
  test(`${what} is cleared: the next service starts healthy and uses the cache`, async (t) => {
    const cache = lockedCache(t, owner);
    await cache.leave();
    const { init, scan, stderr } = await startOn(cache);
    assert.equal(init.degraded, undefined, stderr.join('\n'));
    assert.equal(scan.matches.length, 1);
    assert.equal(existsSync(join(cache.cache, LOCK)), false);
    assert.deepEqual(readdirSync(cache.cache).filter((name) => name.startsWith(LOCK)), []);
  });
}

test('a service killed while it writes leaves its lock, and the next one starts healthy', async (t) => {
  const { root, cache } = lockedCache(t, undefined);
  // Enough files that the scan's writes take a while.
  const files = [];
  for (let i = 0; i < 400; i++) {
    const file = join(root, 'ws', `f${i}.js`);
    writeFileSync(file, `zzfx(${i}, 0, 440);\n`.repeat(20));
    files.push(pathToUri(file));
  }
  const first = startService({ binary: SERVICE });
  await first.initialize({ workspaceRoot: pathToUri(join(root, 'ws')), storageUri: cache });
  // The kill comes once the lock is taken, its folder naming its owner; a scan that
  // ends before it is seen is followed by another of changed files, which writes again.
  for (let round = 0; ; round++) {
    let settled = false;
    const scan = first.scan({ candidates: files }).catch(() => {}).finally(() => { settled = true; });
    const seen = await new Promise((resolve) => {
      const poll = () => {
        if (existsSync(join(cache, LOCK, 'owner'))) resolve(true);
        else if (settled) resolve(false);
        else setImmediate(poll);
      };
      poll();
    });
    if (seen) {
      await first.kill('SIGKILL');
      await scan;
      break;
    }
    files.forEach((uri, i) => writeFileSync(uriToPath(uri), `zzfx(${i}, ${round}, 440);\n`.repeat(20)));
  }
  assert.equal(existsSync(join(cache, LOCK)), true, 'the killed service left its lock');
  const { init, scan: again, stderr } = await startOn({ root, cache });
  assert.equal(init.degraded, undefined, stderr.join('\n'));
  assert.ok(again.matches.length > 0);
});

test('a lock held by a live process is kept: the service waits for it, then keeps its cache in memory', async (t) => {
  const cache = lockedCache(t, process.pid);
  await cache.leave();
  const { init } = await startOn(cache);
  assert.equal(init.degraded, true);
  assert.equal(readFileSync(join(cache.cache, LOCK, 'owner'), 'utf8'), String(process.pid));
});
