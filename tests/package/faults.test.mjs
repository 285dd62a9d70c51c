// Faults an extension meets, driven through the installed package: replies
// racing a shutdown, a binary that cannot start or dies at once, calls after
// the end, a request that gets no answer in time, a crash and a restart,
// messages above the limit, file names that look like percent escapes.

import assert from 'node:assert/strict';
import { chmodSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PACKAGE_VERSION, useInstalledPackage } from './consumer.mjs';

const SOUND = 'zzfx(...[1,,220]);\n';

const installed = useInstalledPackage('tessaly-faults-');
let client;
let testing;
let scratch;
before(() => {
  ({ scratch } = installed);
  client = installed.load();
  testing = installed.load('testing');
});

let folders = 0;
/** A fresh folder with the given files (name to text). */
function folder(files = {}) {
  const dir = join(scratch, `f${folders++}`);
  mkdirSync(dir);
  for (const [name, text] of Object.entries(files)) writeFileSync(join(dir, name), text);
  return dir;
}

/** A shell script as the service binary. */
function script(body) {
  const file = join(folder(), 'service.sh');
  writeFileSync(file, `#!/bin/sh\n${body}\n`);
  chmodSync(file, 0o755);
  return file;
}

/** Starts the bundled service, killed when the test ends; initialized on `workspace` unless it is null. */
async function started(t, workspace, options = {}) {
  const service = client.startService(options);
  t.after(() => service.kill());
  if (workspace !== null) {
    await service.initialize({ workspaceRoot: client.pathToUri(workspace), storageUri: join(workspace, '.cache') });
  }
  return service;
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

describe('fault table', () => {
  test('every reply written before the exit resolves its request: scan and parse racing shutdown, 30 rounds', async (t) => {
    const workspace = folder({ 'a.js': SOUND, 'b.ts': 'let quiet = 1;\n' });
    const uri = client.pathToUri(join(workspace, 'a.js'));
    const outcomes = { resolved: 0, rejected: [] };
    for (let round = 0; round < 30; round++) {
      const service = await started(t, workspace);
      const replies = [service.scan({}), service.parse({ uri, text: SOUND })].map((reply) => reply.then(
        (result) => { outcomes.resolved++; return result; },
        (error) => { outcomes.rejected.push(error.message); }));
      assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
      const [scan, parse] = await Promise.all(replies);
      assert.equal(scan?.matches.length, 2);
      assert.equal(parse?.findings[0].kind, 'zzfx.call');
    }
    assert.deepEqual(outcomes, { resolved: 60, rejected: [] });
  });

  describe('a start that fails names its cause', () => {
    const cases = [
      ['a missing binary', () => join(folder(), 'missing'), 'spawn-failed', /could not be started: spawn .*missing ENOENT$/, 'ENOENT'],
      ['a binary without execute permission', () => {
        const file = join(folder(), 'plain');
        writeFileSync(file, '#!/bin/sh\n');
        return file;
      }, 'spawn-failed', /could not be started: spawn .*plain EACCES$/, 'EACCES'],
      ['a binary that exits at once', () => script('echo "cannot open the thing" >&2\nexit 3'), 'exited',
        /tessaly-service exited with code 3 before replying; its last stderr lines:\n {2}cannot open the thing$/, undefined],
      ['a binary killed by a signal', () => script('echo "about to go" >&2\nkill -9 $$'), 'exited',
        /tessaly-service was killed by SIGKILL before replying; its last stderr lines:\n {2}about to go$/, undefined],
    ];
    for (const [name, binary, reason, message, code] of cases) {
      test(name, async (t) => {
        const service = client.startService({ binary: binary() });
        t.after(() => service.kill());
        const error = await rejection(service.initialize({ workspaceRoot: 'file:///w', storageUri: folder() }));
        assert.ok(error instanceof client.ServiceError, String(error));
        assert.equal(error.reason, reason);
        assert.equal(error.method, 'initialize');
        assert.match(error.message, message);
        assert.equal(error.code, code);
        assert.equal(service.state, 'stopped');
      });
    }
  });

  test('calls after the end reject, and do not throw', async (t) => {
    const ends = [
      ['shutdown', (service) => service.shutdown(), /tessaly-service is not running: it exited with code 0$/],
      ['a crash', (service) => service.kill('SIGKILL'), /tessaly-service is not running: it was killed by SIGKILL$/],
    ];
    for (const [end, stop, message] of ends) {
      const service = await started(t, folder());
      await stop(service);
      const calls = {
        initialize: () => service.initialize({ workspaceRoot: 'file:///w', storageUri: folder() }),
        scan: () => service.scan({}),
        parse: () => service.parse({ uri: 'file:///w/a.js', text: SOUND }),
        didChange: () => service.didChange({ uri: 'file:///w/a.js', text: SOUND }),
        requestRaw: () => testing.requestRaw(service, 'workspace/scan', {}),
      };
      for (const [name, call] of Object.entries(calls)) {
        let promise;
        assert.doesNotThrow(() => { promise = call(); }, `${name} after ${end}`);
        const error = await rejection(promise);
        assert.equal(error.reason, 'not-running', `${name} after ${end}`);
        assert.match(error.message, message, `${name} after ${end}`);
      }
    }
  });

  test('a request without a reply in time rejects, and the service answers the next one', async (t) => {
    const workspace = folder({ 'a.js': SOUND });
    const service = await started(t, workspace);
    const uri = client.pathToUri(join(workspace, 'a.js'));
    // A stopped process cannot answer, however long the wait.
    process.kill(service.pid, 'SIGSTOP');
    const error = await rejection(service.parse({ uri, text: SOUND }, { timeoutMs: 50 }));
    assert.equal(error.reason, 'timeout');
    assert.match(error.message, /^document\/parse: no reply within 50 ms; the request was abandoned and the service goes on$/);
    process.kill(service.pid, 'SIGCONT');
    assert.equal(service.state, 'running');
    // The late reply to the abandoned request is dropped; the next request gets its own.
    const { findings } = await service.parse({ uri, text: `\n${SOUND}` });
    assert.deepEqual(findings.map((f) => f.range.start), [{ line: 1, character: 0 }]);
    assert.equal((await service.scan({})).matches.length, 1);
  });

  test('restart() after kill -9 brings the service back, initialized as before', async (t) => {
    const workspace = folder({ 'a.js': SOUND });
    const service = await started(t, workspace);
    const exits = [];
    const states = [];
    service.onExit((exit) => exits.push(exit));
    service.onDidChangeState(({ oldState, newState }) => states.push(`${oldState}>${newState}`));
    const crashed = service.pid;
    const pending = service.scan({});
    process.kill(crashed, 'SIGKILL');
    const error = await rejection(pending);
    assert.equal(error.reason, 'exited');
    assert.match(error.message, /^workspace\/scan: tessaly-service was killed by SIGKILL before replying$/);
    assert.deepEqual(exits, [{ code: null, signal: 'SIGKILL', requested: false }]);
    assert.equal(service.state, 'stopped');

    const init = await service.restart();
    assert.equal(init.version, PACKAGE_VERSION);
    assert.notEqual(service.pid, crashed);
    assert.equal(service.state, 'running');
    assert.deepEqual(states, ['running>stopped', 'stopped>starting', 'starting>running']);
    // The scan walks the workspace of the repeated initialize.
    assert.deepEqual((await service.scan({})).matches.map((m) => client.uriToPath(m.uri)), [join(workspace, 'a.js')]);
    assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
    assert.deepEqual(exits.at(-1), { code: 0, signal: null, requested: true });
  });

  test('a message above 64 MiB is refused before it is sent, and the service goes on', async (t) => {
    const service = await started(t, folder());
    const text = 'x'.repeat(64 * 1024 * 1024);
    const error = await rejection(service.parse({ uri: 'file:///w/big.js', text }));
    assert.equal(error.reason, 'too-large');
    assert.match(error.message, /^document\/parse: the message is \d+ bytes, above the service's 67108864-byte limit; it was not sent$/);
    assert.equal((await rejection(service.didChange({ uri: 'file:///w/big.js', text }))).reason, 'too-large');
    assert.deepEqual((await service.parse({ uri: 'file:///w/small.js', text: SOUND })).findings.length, 1);
  });

  test('file names that read as escapes or URL syntax survive scan, uriToPath and parse', async (t) => {
    const names = ['100%25 done.js', '100% done.js', 'a#b.js', 'what?.js', '%E2%82%AC.js'];
    // Each file holds a different number of sounds, so findings show which file was read.
    const files = Object.fromEntries(names.map((name, i) => [name, SOUND.repeat(i + 1)]));
    const workspace = folder(files);
    const service = await started(t, workspace);
    const { matches } = await service.scan({});
    assert.deepEqual(matches.map((m) => client.uriToPath(m.uri)).sort(), names.map((n) => join(workspace, n)).sort());
    for (const match of matches) {
      const path = client.uriToPath(match.uri);
      assert.equal(client.pathToUri(path), match.uri);
      const text = readFileSync(path, 'utf8');
      assert.equal(text, files[path.slice(workspace.length + 1)]);
      const { findings } = await service.parse({ uri: match.uri, text });
      assert.equal(findings.length, text.split('\n').length - 1, path);
    }
    assert.equal(matches.find((m) => m.uri.endsWith('100%2525 done.js'))?.uri, `${client.pathToUri(workspace)}/100%2525 done.js`);
  });
});

describe('lifecycle', () => {
  test('the trace gives each message on the wire as one line', async (t) => {
    const lines = [];
    const service = await started(t, null, { trace: (line) => lines.push(line) });
    await service.scan({ candidates: [] });
    await service.shutdown();
    assert.deepEqual(lines, [
      'send {"jsonrpc":"2.0","id":1,"method":"workspace/scan","params":{"candidates":[]}}',
      'recv {"jsonrpc":"2.0","id":1,"result":{"matches":[]}}',
      'send {"jsonrpc":"2.0","id":2,"method":"shutdown"}',
      'recv {"jsonrpc":"2.0","id":2,"result":null}',
    ]);
  });

  test('stderr is kept as a bounded tail, long lines split', async (t) => {
    const service = client.startService({
      binary: script('i=0; while [ $i -lt 300 ]; do echo "line $i" >&2; i=$((i+1)); done; head -c 10000 /dev/zero | tr "\\0" x >&2'),
      stderrTailLines: 50,
    });
    t.after(() => service.kill());
    await service.exited;
    assert.equal(service.stderrLines.length, 50);
    assert.deepEqual(service.stderrLines.slice(0, 3), ['line 253', 'line 254', 'line 255']);
    assert.deepEqual(service.stderrLines.slice(-3).map((line) => line.length), [4096, 4096, 10000 - 2 * 4096]);
  });
});
