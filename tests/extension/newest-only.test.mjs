// The per-document scheduler: one run in flight per document, and only the
// newest text waits.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { NewestOnly } from '../../extension/src/newest-only.mjs';

/** A run whose calls are recorded and settled by hand. */
function manualRun() {
  const calls = [];
  const run = (key, value) => new Promise((resolve, reject) => calls.push({ key, value, resolve, reject }));
  return { calls, run };
}

const tick = () => new Promise((resolve) => setImmediate(resolve));

describe('NewestOnly', () => {
  test('a burst typed during a run sends only its last text, and every caller gets that result', async () => {
    const { calls, run } = manualRun();
    const lane = new NewestOnly(run);
    const first = lane.submit('a.js', 'text 0');
    const burst = Array.from({ length: 20 }, (_, i) => lane.submit('a.js', `text ${i + 1}`));
    await tick();
    assert.deepEqual(calls.map((c) => c.value), ['text 0']);
    calls[0].resolve('findings 0');
    assert.deepEqual(await first, { result: 'findings 0', superseded: false });
    await tick();
    assert.deepEqual(calls.map((c) => c.value), ['text 0', 'text 20'], 'texts 1 to 19 are never sent');
    calls[1].resolve('findings 20');
    const results = await Promise.all(burst);
    assert.deepEqual(results.at(-1), { result: 'findings 20', superseded: false });
    for (const r of results.slice(0, -1)) assert.deepEqual(r, { result: 'findings 20', superseded: true });
    await tick();
    assert.equal(calls.length, 2);
    assert.equal(lane.busy('a.js'), false);
  });

  test('documents do not wait for each other', async () => {
    const { calls, run } = manualRun();
    const lane = new NewestOnly(run);
    lane.submit('a.js', 'a1');
    lane.submit('b.js', 'b1');
    await tick();
    assert.deepEqual(calls.map((c) => `${c.key}:${c.value}`), ['a.js:a1', 'b.js:b1']);
  });

  test('a failed run rejects its callers, and the text waiting behind it still runs', async () => {
    const { calls, run } = manualRun();
    const lane = new NewestOnly(run);
    const failed = lane.submit('a.js', 'a1');
    const next = lane.submit('a.js', 'a2');
    calls[0].reject(new Error('service gone'));
    await assert.rejects(failed, /service gone/);
    await tick();
    assert.equal(calls[1].value, 'a2');
    calls[1].resolve('ok');
    assert.deepEqual(await next, { result: 'ok', superseded: false });
  });

  test('a run that throws instead of rejecting is a failure, not a stuck document', async () => {
    let n = 0;
    const lane = new NewestOnly(() => { if (n++ === 0) throw new Error('thrown'); return 'fine'; });
    await assert.rejects(lane.submit('a.js', 'x'), /thrown/);
    assert.deepEqual(await lane.submit('a.js', 'y'), { result: 'fine', superseded: false });
  });

  test('forget drops the waiting text of a closed document', async () => {
    const { calls, run } = manualRun();
    const lane = new NewestOnly(run);
    lane.submit('a.js', 'a1');
    const waiting = lane.submit('a.js', 'a2');
    lane.forget('a.js');
    assert.deepEqual(await waiting, { result: undefined, superseded: true });
    calls[0].resolve('done');
    await tick();
    assert.equal(calls.length, 1);
  });
});
