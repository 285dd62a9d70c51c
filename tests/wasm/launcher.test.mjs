// The launcher of the WebAssembly service runs it under Node's WASI with Node's
// fast API calls off: with them on, a garbage collection in the middle of a WASI
// call can free the WASI object under the running module, and a deeply nested
// document aborted Node every time. The document must be answered as the native
// binary answers it.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { pathToUri, startService } from 'tessaly-service';

const SERVICE = process.env.TESSALY_SERVICE_BIN;
const REFERENCE = process.env.TESSALY_REFERENCE_SERVICE_BIN;
assert.ok(SERVICE && REFERENCE, 'TESSALY_SERVICE_BIN and TESSALY_REFERENCE_SERVICE_BIN must name the launcher and the native binary (ctest sets them)');

/** One service's answer to a parse of `text` as `workspace`/deep.js, with a cache of its own, and its exit. */
async function parseOnce(binary, workspace, text) {
  const storage = mkdtempSync(join(tmpdir(), 'tessaly-wasm-deep-cache-'));
  const service = startService({ binary });
  try {
    await service.initialize({ workspaceRoot: pathToUri(workspace), storageUri: storage });
    const answer = await service.parse({ uri: pathToUri(join(workspace, 'deep.js')), text });
    return { answer, exit: await service.shutdown() };
  } finally {
    rmSync(storage, { recursive: true, force: true });
  }
}

test('a 200,000-deep document is answered as the native binary answers it, and the service ends cleanly', async (t) => {
  const workspace = mkdtempSync(join(tmpdir(), 'tessaly-wasm-deep-'));
  t.after(() => rmSync(workspace, { recursive: true, force: true }));
  const depth = 200_000;
  const text = `zzfx(1);\n${'['.repeat(depth)}${']'.repeat(depth)}\nzzfx(2);\n`;
  const wasm = await parseOnce(SERVICE, workspace, text);
  assert.deepEqual(wasm.exit, { code: 0, signal: null });
  assert.deepEqual(wasm, await parseOnce(REFERENCE, workspace, text));
});
