// Watcher events gathered into batches: a checkout of many files is one batch.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { EventBatcher, combine } from '../../extension/src/batcher.mjs';

/** A clock and timers moved by hand. */
function fakeTime() {
  let now = 0;
  let timers = [];
  return {
    now: () => now,
    setTimer: (fn, ms) => { const t = { fn, at: now + ms }; timers.push(t); return t; },
    clearTimer: (t) => { timers = timers.filter((x) => x !== t); },
    advance(ms) {
      now += ms;
      for (const t of timers.filter((x) => x.at <= now)) {
        timers = timers.filter((x) => x !== t);
        t.fn();
      }
    },
  };
}

describe('EventBatcher', () => {
  test('a burst of 1,000 events is one batch, handed over after a quiet moment', () => {
    const time = fakeTime();
    const batches = [];
    const batcher = new EventBatcher((b) => batches.push(b), { quietMs: 300, maxWaitMs: 2000, ...time });
    for (let i = 0; i < 1000; i++) {
      batcher.add(i % 3 === 0 ? 'deleted' : 'created', `/w/f${i}.js`);
      time.advance(1);
    }
    assert.equal(batches.length, 0);
    time.advance(300);
    assert.equal(batches.length, 1);
    assert.equal(batches[0].created.length + batches[0].deleted.length, 1000);
    time.advance(10000);
    assert.equal(batches.length, 1);
  });

  test('a stream that never pauses is still handed over every maxWaitMs', () => {
    const time = fakeTime();
    const batches = [];
    const batcher = new EventBatcher((b) => batches.push(b), { quietMs: 300, maxWaitMs: 1000, ...time });
    for (let i = 0; i < 50; i++) {
      batcher.add('changed', `/w/f${i}.js`);
      time.advance(100);
    }
    assert.ok(batches.length >= 4 && batches.length <= 5, `${batches.length} batches`);
    assert.equal(batches.reduce((n, b) => n + b.changed.length, 0) + batcher.pending.size, 50);
  });

  test('the events of one path add up to what happened to it', () => {
    const cases = [
      [['created'], 'created'],
      [['created', 'changed'], 'created'],
      [['created', 'deleted'], 'deleted'],
      [['deleted', 'created'], 'changed'],
      [['changed', 'deleted'], 'deleted'],
      [['changed', 'changed'], 'changed'],
      [['deleted', 'created', 'changed'], 'changed'],
    ];
    for (const [events, expected] of cases) {
      assert.equal(events.reduce((state, e) => combine(state, e), undefined), expected, events.join(' then '));
    }
  });

  test('dispose drops what was gathered', () => {
    const time = fakeTime();
    const batches = [];
    const batcher = new EventBatcher((b) => batches.push(b), time);
    batcher.add('created', '/w/a.js');
    batcher.dispose();
    time.advance(5000);
    assert.equal(batches.length, 0);
  });
});
