// The Node client itself: stopping a service that does not stop, a binary
// that cannot start, and the demo built on it.

import assert from 'node:assert/strict';
import { chmodSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { startService } from '../../client/index.mjs';
import { scratch } from './helpers.mjs';

test('shutdown kills a service that does not end in time', async (t) => {
  const hung = join(scratch(t), 'hung.sh');
  writeFileSync(hung, '#!/bin/sh\nexec sleep 600\n');
  chmodSync(hung, 0o755);
  const service = startService({ binary: hung });
  t.after(() => service.kill());
  assert.deepEqual(await service.shutdown({ timeoutMs: 200 }), { code: null, signal: 'SIGKILL' });
});

test('a binary that cannot start rejects requests instead of hanging', async (t) => {
  const service = startService({ binary: join(scratch(t), 'missing') });
  await assert.rejects(service.initialize({ workspaceRoot: 'file:///w', storageUri: '/tmp/x' }));
  const exit = await service.exited;
  assert.equal(exit.error.code, 'ENOENT');
  assert.match(service.stderrLines[0], /^client: could not start .*missing: /);
});
