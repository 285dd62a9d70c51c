// Every promise of the installed client settles, and settles with the right
// outcome: answers without an id, text the service cannot decode, time limits,
// a shutdown behind a backlog, cancellation before and after a request is
// written, and "newest only" per document under a burst of edits.

import assert from 'node:assert/strict';
import { chmodSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { before, describe, test as nodeTest } from 'node:test';
import { fileURLToPath } from 'node:url';

import { useInstalledPackage } from './consumer.mjs';

const FAKE_SERVICE = join(dirname(fileURLToPath(import.meta.url)), 'fixtures/fake-service.mjs');
const SOUND = 'zzfx(...[1,,220]);\n';

/**
 * A case that waits for a promise that never settles would hold the file open until
 * ctest's limit, with the child process it started keeping the event loop alive: each
 * case fails after a hang guard instead, its after hooks kill what it started, and the
 * file goes on. The guard is far beyond any case's work on a slow machine.
 */
const HANG_GUARD_MS = 120000;
const test = (name, fn) => nodeTest(name, { timeout: HANG_GUARD_MS }, fn);

const installed = useInstalledPackage('tessaly-settle-');
let client;
let testing;
let scratch;
before(() => {
  ({ scratch } = installed);
  client = installed.load();
  testing = installed.load('testing');
});

let files = 0;
/** An executable shell script as the service binary. */
function script(body) {
  const file = join(scratch, `service-${files++}.sh`);
  writeFileSync(file, `#!/bin/sh\n${body}\n`);
  chmodSync(file, 0o755);
  return file;
}

/**
 * Starts the bundled service with a wire trace, killed when the test ends;
 * initialized on an empty folder, with its cache on disk, or in memory when
 * `storageUri` names a folder that cannot be made.
 */
async function started(t, { storageUri, ...options } = {}) {
  const sent = [];
  // Long messages are cut in the trace: of those, the method and URI are kept.
  const message = (json) => (json.length < 9000 ? JSON.parse(json)
    : { method: /"method":"([^"]+)"/.exec(json)[1], params: { uri: /"uri":"([^"]+)"/.exec(json)[1] } });
  const service = client.startService({
    trace: (line) => { if (line.startsWith('send ')) sent.push(message(line.slice(5))); },
    ...options,
  });
  t.after(() => {
    if (service.pid) try { process.kill(service.pid, 'SIGCONT'); } catch { /* gone */ }
    return service.kill();
  });
  const workspace = join(scratch, `w${files++}`);
  mkdirSync(workspace);
  await service.initialize({ workspaceRoot: client.pathToUri(workspace), storageUri: storageUri ?? join(workspace, '.cache') },
    { timeoutMs: 0 });
  return { service, sent, parsesSent: () => sent.filter((m) => m.method === 'document/parse') };
}

/** Resolves with the error a promise rejects with; fails if it resolves. */
async function rejection(promise) {
  try {
    await promise;
  } catch (error) {
    return error;
  }
  assert.fail('the promise resolved');
}

/** Whether a promise has settled by the time already queued callbacks have run. */
async function settled(promise) {
  let done = false;
  promise.then(() => { done = true; }, () => { done = true; });
  await new Promise((resolve) => setImmediate(resolve));
  return done;
}

function assertCancelled(error, method, when) {
  assert.ok(error instanceof client.ServiceError, String(error));
  assert.equal(error.reason, 'cancelled');
  assert.equal(error.code, 'cancelled');
  assert.equal(error.message, `${method}: cancelled ${when}`);
}

const uris = Array.from({ length: 1000 }, (_, i) => `file:///w/backlog-${i}.js`);

/** A text large enough to fill the service's input pipe and the client's stream buffer. */
const PIPE_FILLER = `/*${'x'.repeat(4 * 1024 * 1024)}*/\n${SOUND}`;

describe('answers the service refuses', () => {
  test('typed calls that the service refuses reject with its error code and text', async (t) => {
    const { service } = await started(t);
    const unknown = await rejection(service.request('nope/such', {}));
    assert.ok(unknown instanceof client.ResponseError, String(unknown));
    assert.equal(unknown.code, -32601);
    assert.equal(unknown.message, 'method not found: nope/such');
    const noText = await rejection(service.parse({ uri: 'file:///w/a.js' }));
    assert.ok(noText instanceof client.ResponseError, String(noText));
    assert.equal(noText.code, -32602);
    assert.equal(noText.message, 'missing field `text`');
    // Neither left the client out of step: the next answer is the next request's.
    assert.equal((await service.parse({ uri: 'file:///w/a.js', text: SOUND })).findings.length, 1);
  });

  test('an answer with a null id settles the oldest waiting request', async (t) => {
    const fake = script(`exec "${process.execPath}" "${FAKE_SERVICE}" null-id-first`);
    const service = client.startService({ binary: fake });
    t.after(() => service.kill());
    const first = service.parse({ uri: 'file:///w/a.js', text: SOUND });
    const second = service.scan({});
    const error = await rejection(first);
    assert.ok(error instanceof client.ResponseError, String(error));
    assert.deepEqual([error.code, error.message], [-32700, 'lone leading surrogate in hex escape']);
    assert.deepEqual(await second, { echo: 'workspace/scan' });
  });

  test('a reply longer than the longest string rejects its request, and the requests after it get their answers', async (t) => {
    const fake = script(`exec "${process.execPath}" "${FAKE_SERVICE}" oversized-first`);
    const service = client.startService({ binary: fake, requestTimeoutMs: 0 });
    t.after(() => service.kill());
    const first = service.parse({ uri: 'file:///w/a.js', text: SOUND });
    const second = service.scan({});
    const error = await rejection(first);
    assert.ok(error instanceof client.ServiceError, String(error));
    assert.equal(error.reason, 'reply-too-large');
    assert.match(error.message, /^document\/parse: the reply of \d+ bytes is longer than the \d+ characters a string can hold here, so it was dropped unread; the service goes on$/);
    assert.deepEqual(await second, { echo: 'workspace/scan' });
    assert.equal(service.state, 'running');
  });

  test('the service answers an undecodable raw request with a null id; it and the requests around it get their own answers', async (t) => {
    const { service } = await started(t);
    const before = service.parse({ uri: 'file:///w/a.js', text: SOUND });
    const raw = testing.requestRaw(service, 'document/parse', { uri: 'file:///w/b.js', text: 'zzfx(1)\ud800' });
    const afterwards = service.parse({ uri: 'file:///w/c.js', text: `\n${SOUND}` });
    assert.equal((await before).findings[0].range.start.line, 0);
    const reply = await raw;
    assert.equal(reply.id, null);
    assert.equal(reply.error.code, -32700);
    assert.equal((await afterwards).findings[0].range.start.line, 1);
  });

  test('text the service cannot decode is refused before sending, naming the field', async (t) => {
    const { service, sent } = await started(t);
    /** Arrays nested `levels` deep; the request is the first level, its params the second. */
    const nested = (levels) => {
      let value = [];
      for (let i = 1; i < levels; i++) value = [value];
      return value;
    };
    const cases = [
      ['a lone high surrogate in a text', () => service.parse({ uri: 'file:///w/a.js', text: 'zzfx(1) // \ud83d' }),
        'document/parse: params.text holds a lone surrogate at index 11; it was not sent'],
      ['a lone low surrogate in a URI', () => service.parse({ uri: 'file:///w/\udc00.js', text: SOUND }),
        'document/parse: params.uri holds a lone surrogate at index 10; it was not sent'],
      ['a lone surrogate in a change', () => service.didChange({ uri: 'file:///w/a.js', text: '\ud800' }),
        'document/didChange: params.text holds a lone surrogate at index 0; it was not sent'],
      ['a lone surrogate in a list', () => service.scan({ candidates: ['a.js', 'b\udfff.js'] }),
        'workspace/scan: params.candidates[1] holds a lone surrogate at index 1; it was not sent'],
      ['a lone surrogate in a member name', () => service.request('workspace/scan', { '\ud800x': 1 }),
        'workspace/scan: params["\\ud800x"] has a name with a lone surrogate at index 0; it was not sent'],
      ['params nested one level beyond the service\'s 127', () => service.scan({ candidates: nested(126) }),
        'workspace/scan: params.candidates[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0] is nested 128 levels deep, beyond the 127 the service reads; it was not sent'],
    ];
    const sentBefore = sent.length;
    for (const [name, call, message] of cases) {
      const error = await rejection(call());
      assert.ok(error instanceof client.ServiceError, `${name}: ${error}`);
      assert.equal(error.reason, 'invalid-params', name);
      assert.equal(error.message, message, name);
    }
    assert.equal(sent.length, sentBefore, 'nothing was sent');
    // Well-formed pairs pass, and 127 levels reach the service, which answers with the request's id.
    assert.equal((await service.parse({ uri: 'file:///w/\ud83d\udd0a.js', text: `// \ud83d\udd0a\n${SOUND}` })).findings.length, 1);
    const deepest = await rejection(service.scan({ candidates: nested(125) }));
    assert.ok(deepest instanceof client.ResponseError, String(deepest));
    assert.equal(deepest.code, -32602);
  });
});

describe('time limits', () => {
  test('the default time limit rejects a request without an answer, and 0 turns it off for one request', async (t) => {
    const { service } = await started(t, { requestTimeoutMs: 100 });
    process.kill(service.pid, 'SIGSTOP');
    const limited = await rejection(service.parse({ uri: 'file:///w/a.js', text: SOUND }));
    assert.equal(limited.reason, 'timeout');
    assert.equal(limited.message, 'document/parse: no reply within 100 ms; the request was abandoned and the service goes on');
    const unlimited = service.parse({ uri: 'file:///w/b.js', text: `\n${SOUND}` }, { timeoutMs: 0 });
    // Long past the default limit of this client, and still waiting.
    await new Promise((resolve) => { setTimeout(resolve, 300); });
    assert.equal(await settled(unlimited), false);
    process.kill(service.pid, 'SIGCONT');
    assert.equal((await unlimited).findings[0].range.start.line, 1);
  });

  test('a backlog the service works through does not use up the time of the requests behind it', async (t) => {
    const { service } = await started(t, { storageUri: '/dev/null/cache', requestTimeoutMs: 2000 });
    const text = SOUND.repeat(20);
    // Several seconds of work in all, each answer well within the limit.
    const parses = uris.map((uri) => service.parse({ uri, text }));
    const outcomes = await Promise.allSettled(parses);
    assert.deepEqual(outcomes.filter((o) => o.status === 'rejected').map((o) => o.reason.message), []);
  });

  test('rawReplies keeps the newest 100', async (t) => {
    const { service } = await started(t);
    const ids = [];
    for (let i = 0; i < 150; i++) {
      const id = testing.rawId();
      ids.push(id);
      await testing.sendRaw(service, { jsonrpc: '2.0', id, method: 'workspace/scan', params: { candidates: [] } });
    }
    await service.scan({ candidates: [] }); // answered after all of them
    assert.deepEqual(testing.rawReplies(service).map((reply) => reply.id), ids.slice(50));
  });
});

describe('shutdown behind a backlog', () => {

  test('1,000 queued parses all resolve before the service stops, however long they take', async (t) => {
    // In memory, the cache writes no file per parse; 20 sounds a text keep the service busy for
    // seconds in all, far beyond the shutdown timeout, which counts only once the service reaches it.
    const { service } = await started(t, { storageUri: '/dev/null/cache' });
    const text = SOUND.repeat(20);
    const parses = uris.map((uri) => service.parse({ uri, text }));
    const exit = await service.shutdown({ timeoutMs: 2000 });
    const outcomes = await Promise.allSettled(parses);
    assert.deepEqual(outcomes.filter((o) => o.status === 'rejected').map((o) => o.reason.message), []);
    assert.ok(outcomes.every((o) => o.value.findings.length === 20));
    assert.deepEqual(exit, { code: 0, signal: null });
  });

  test('when the service cannot work through them, each rejects naming the shutdown timeout', async (t) => {
    const { service } = await started(t);
    process.kill(service.pid, 'SIGSTOP');
    const parses = uris.map((uri) => service.parse({ uri, text: SOUND }));
    assert.deepEqual(await service.shutdown({ timeoutMs: 300 }), { code: null, signal: 'SIGKILL' });
    const outcomes = await Promise.allSettled(parses);
    for (const outcome of outcomes) {
      assert.equal(outcome.status, 'rejected');
      assert.equal(outcome.reason.reason, 'exited');
      assert.match(outcome.reason.message,
        /^document\/parse: tessaly-service was killed by SIGKILL before replying: the client killed it when its shutdown timeout of 300 ms ran out$/);
    }
  });

  test('restart() after dispose() is refused and starts nothing', async (t) => {
    const { service } = await started(t);
    await service.dispose();
    const error = await rejection(service.restart());
    assert.equal(error.reason, 'disposed');
    assert.equal(error.message, 'restart: the client was disposed; start a new one instead');
    service.start();
    assert.equal(service.state, 'stopped');
    assert.equal((await rejection(service.scan({}))).reason, 'disposed');
  });
});

describe('cancellation', () => {
  test('every method takes a signal; an aborted one sends nothing', async (t) => {
    const { service, sent } = await started(t);
    const signal = AbortSignal.abort();
    const calls = {
      initialize: () => service.initialize({ workspaceRoot: 'file:///w', storageUri: scratch }, { signal }),
      scan: () => service.scan({}, { signal }),
      parse: () => service.parse({ uri: 'file:///w/a.js', text: SOUND }, { signal }),
      didChange: () => service.didChange({ uri: 'file:///w/a.js', text: SOUND }, { signal }),
      request: () => service.request('workspace/scan', {}, { signal }),
    };
    const sentBefore = sent.length;
    for (const [name, call] of Object.entries(calls)) {
      const method = { initialize: 'initialize', parse: 'document/parse', didChange: 'document/didChange' }[name] ?? 'workspace/scan';
      assertCancelled(await rejection(call()), method, 'before it was sent');
    }
    assert.equal(sent.length, sentBefore);
  });

  test('a request aborted before it is written is dropped at once', async (t) => {
    const { service, sent } = await started(t);
    process.kill(service.pid, 'SIGSTOP');
    const filler = service.parse({ uri: 'file:///w/filler.js', text: PIPE_FILLER });
    const controller = new AbortController();
    const dropped = service.parse({ uri: 'file:///w/dropped.js', text: SOUND }, { signal: controller.signal });
    const kept = service.scan({});
    controller.abort();
    // Rejected while the service is still stopped: nothing waited for an answer.
    assertCancelled(await rejection(dropped), 'document/parse', 'before it was sent');
    process.kill(service.pid, 'SIGCONT');
    assert.equal((await filler).findings.length, 1);
    assert.deepEqual(await kept, { matches: [] });
    assert.deepEqual(sent.map((m) => m.params?.uri).filter(Boolean), ['file:///w/filler.js']);
  });

  test('a request aborted after it is written settles as cancelled when its answer comes', async (t) => {
    const { service, parsesSent } = await started(t);
    process.kill(service.pid, 'SIGSTOP');
    const controller = new AbortController();
    const written = service.parse({ uri: 'file:///w/a.js', text: SOUND }, { signal: controller.signal });
    assert.equal(parsesSent().length, 1);
    controller.abort();
    assert.equal(await settled(written), false, 'it waits for the answer');
    process.kill(service.pid, 'SIGCONT');
    assertCancelled(await rejection(written), 'document/parse', 'after it was sent; the service\'s answer was dropped');
    // The dropped answer was that request's: the next one gets its own.
    assert.equal((await service.parse({ uri: 'file:///w/a.js', text: `\n\n${SOUND}` })).findings[0].range.start.line, 2);
  });
});

describe('newest only per document', () => {
  test('a burst of 50 parses of one URI makes 2 analyses, and every promise settles', async (t) => {
    const { service, parsesSent } = await started(t);
    const uri = 'file:///w/typing.js';
    // Edit i has its sound on line i, so each result shows which text was analysed.
    const burst = Array.from({ length: 50 }, (_, i) => service.parse({ uri, text: `${'\n'.repeat(i)}${SOUND}` }));
    const results = await Promise.all(burst);
    assert.deepEqual(parsesSent().map((m) => m.params.text.length), [SOUND.length, 49 + SOUND.length]);
    assert.deepEqual(results.map((r) => [r.findings[0].range.start.line, r.superseded ?? false]),
      [[0, false], ...Array.from({ length: 48 }, () => [49, true]), [49, false]]);
    // Another document is not held back by this one's flight.
    const other = await service.parse({ uri: 'file:///w/other.js', text: SOUND });
    assert.equal(other.superseded, undefined);
  });

  test('a waiting parse that is aborted gives its place back to the one it replaced', async (t) => {
    const { service, parsesSent } = await started(t);
    const uri = 'file:///w/a.js';
    const texts = [0, 1, 2].map((line) => `${'\n'.repeat(line)}${SOUND}`);
    const controller = new AbortController();
    const [first, second, third] = [
      service.parse({ uri, text: texts[0] }),
      service.parse({ uri, text: texts[1] }),
      service.parse({ uri, text: texts[2] }, { signal: controller.signal }),
    ];
    controller.abort();
    assertCancelled(await rejection(third), 'document/parse', 'before it was sent');
    assert.equal((await first).findings[0].range.start.line, 0);
    assert.equal((await second).findings[0].range.start.line, 1);
    assert.deepEqual(parsesSent().map((m) => m.params.text), texts.slice(0, 2));
  });

  test('changes of one URI waiting for the pipe collapse into the newest', async (t) => {
    const { service, sent } = await started(t);
    process.kill(service.pid, 'SIGSTOP');
    const filler = service.parse({ uri: 'file:///w/filler.js', text: PIPE_FILLER });
    const uri = 'file:///w/typing.js';
    const changes = Array.from({ length: 20 }, (_, i) => service.didChange({ uri, text: `${'\n'.repeat(i)}${SOUND}` }));
    process.kill(service.pid, 'SIGCONT');
    assert.deepEqual(await Promise.all(changes), Array(20).fill(undefined));
    await filler;
    const written = sent.filter((m) => m.method === 'document/didChange').map((m) => m.params.text);
    // The first went out with the filler's flush or waited; either way the last text is the one the service has.
    assert.ok(written.length <= 2, `${written.length} changes written`);
    assert.equal(written.at(-1), `${'\n'.repeat(19)}${SOUND}`);
  });
});

describe('the end of the process', () => {
  test('replies and stderr written after the exit, by a child holding the pipes, still arrive', async (t) => {
    const body = '{"jsonrpc":"2.0","id":1,"result":{"version":"from the child"}}';
    // The child waits until the parent is gone (and reaped), then answers the first request.
    const binary = script(`parent=$$
(
  while kill -0 "$parent" 2>/dev/null; do sleep 0.01; done
  printf 'Content-Length: ${body.length}\\r\\n\\r\\n%s' '${body}'
  echo "written after the exit" >&2
) &
exit 0`);
    const service = client.startService({ binary });
    t.after(() => service.kill());
    assert.deepEqual(await service.initialize({ workspaceRoot: 'file:///w', storageUri: scratch }), { version: 'from the child' });
    assert.deepEqual(await service.exited, { code: 0, signal: null });
    assert.deepEqual(service.stderrLines, ['written after the exit']);
  });
});
