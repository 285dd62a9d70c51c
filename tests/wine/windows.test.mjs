// The Windows service under Wine, where it differs from Linux by construction: cache
// files shared with the Linux service, binary standard streams, and a closed output.
// Registered only for the Windows build; TESSALY_SERVICE_BIN starts the .exe under
// Wine, TESSALY_LINUX_SERVICE_BIN is the Linux release build.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { startService } from '../../client/index.mjs';
import { CACHE_FILE, SERVICE_BIN, rows, scratch, tamperParams } from '../e2e/helpers.mjs';

const LINUX_BIN = process.env.TESSALY_LINUX_SERVICE_BIN ?? 'build/tessaly-service';
const SOUND = 'zzfx(...[1,,220])';

async function withService(binary, storage, root, work) {
  const service = startService({ binary });
  try {
    await service.initialize({ workspaceRoot: pathToFileURL(root).href, storageUri: storage });
    return await work(service);
  } finally {
    await service.shutdown();
  }
}

describe('cache files shared between Linux and Windows', () => {
  const directions = [
    ['written on Linux, read on Windows', LINUX_BIN, SERVICE_BIN],
    ['written on Windows, read on Linux', SERVICE_BIN, LINUX_BIN],
  ];
  for (const [name, writer, reader] of directions) {
    test(name, async (t) => {
      if (!existsSync(LINUX_BIN)) {
        t.skip(`no Linux service at ${LINUX_BIN} (scripts/build.sh builds it)`);
        return;
      }
      const dir = scratch(t, 'tessaly-wine-');
      const root = join(dir, 'ws');
      mkdirSync(root);
      const file = join(root, 'sound.js');
      writeFileSync(file, SOUND);
      const uri = pathToFileURL(file).href;
      const storage = join(dir, 'cache');

      await withService(writer, storage, root, async (service) => {
        const { matches } = await service.scan({});
        assert.deepEqual(matches.map((m) => m.uri), [uri]);
        const { findings } = await service.parse({ uri, text: SOUND });
        assert.deepEqual(findings[0].payload.params, [1, 220]);
      });
      // Only an answer from the cache can carry these params: the rows the other
      // platform wrote are found under the same decoded path.
      tamperParams(join(storage, CACHE_FILE), file, [4242]);
      await withService(reader, storage, root, async (service) => {
        const { findings } = await service.parse({ uri, text: SOUND });
        assert.deepEqual(findings[0].payload.params, [4242]);
        const { matches } = await service.scan({});
        assert.deepEqual(matches.map((m) => [m.uri, m.hasCandidate]), [[uri, true]]);
      });
    });
  }
});

describe('the cache file lies in the storage folder however its path is spelled', () => {
  // Wine shows the Linux root as drive Z:, so /tmp/x is Z:\tmp\x to the service.
  const spellings = [
    ['a drive letter after a slash, as file:///Z:/... decodes', (dir) => dir, (dir) => `/Z:${dir}`],
    ['a drive letter and backslashes', (dir) => dir, (dir) => `Z:${dir.replaceAll('/', '\\')}`],
    ['a path beyond 260 characters', (dir) => join(dir, 'a'.repeat(100), 'b'.repeat(100), 'c'.repeat(100)), (dir) => dir],
    ['the same beyond 260 characters, after a slash', (dir) => join(dir, 'd'.repeat(150), 'e'.repeat(150)), (dir) => `/Z:${dir}`],
  ];
  for (const [name, folder, spelled] of spellings) {
    test(name, async (t) => {
      const storage = folder(join(scratch(t, 'tessaly-wine-'), 'cache'));
      const service = startService({ binary: SERVICE_BIN });
      t.after(() => service.kill());
      const init = await service.initialize({ workspaceRoot: '/nowhere', storageUri: spelled(storage) });
      assert.equal(init.degraded, undefined, 'the on-disk cache opened');
      await service.parse({ uri: 'file:///w/sound.js', text: SOUND });
      await service.shutdown();
      // The rows are in the file that the Linux path names, not in one SQLite found elsewhere.
      assert.deepEqual(rows(join(storage, CACHE_FILE), 'SELECT path, has_findings FROM files'),
        [{ path: '/w/sound.js', has_findings: 1 }]);
    });
  }
});

describe('standard streams', () => {
  test('CR LF inside a body reaches the analysis unchanged', async (t) => {
    const service = startService({ binary: SERVICE_BIN });
    t.after(() => service.kill());
    await service.initialize({ workspaceRoot: '/nowhere', storageUri: join(scratch(t, 'tessaly-wine-'), 'cache') });
    const text = '// one\r\n// two\r\n' + SOUND;
    const { findings } = await service.parse({ uri: 'file:///w/crlf.js', text });
    assert.equal(findings.length, 1);
    assert.deepEqual(findings[0].byteRange, { start: 16, end: 33 });
    assert.deepEqual(findings[0].range.start, { line: 2, character: 0 });
    await service.shutdown();
  });

  test('a write to a closed output is a write error with status 1', async () => {
    const child = spawn(SERVICE_BIN, [], { stdio: ['pipe', 'pipe', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (chunk) => { stderr += chunk; });
    const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
    child.stdout.destroy();  // nobody reads the replies any more
    const body = JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'shutdown' });
    child.stdin.end(`Content-Length: ${Buffer.byteLength(body)}\r\n\r\n${body}`);
    const { code, signal } = await exited;
    assert.equal(signal, null);
    assert.equal(code, 1);
    assert.match(stderr, /^tessaly-service: write error: .+ \(os error \d+\)\n$/);
  });
});
