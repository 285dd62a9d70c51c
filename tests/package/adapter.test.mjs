// The VS Code adapter, `tessaly-service/vscode`, from the installed package:
// loaded where no `vscode` module exists, driven with a small stand-in of the
// editor's API, against the bundled service.

import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { PACKAGE_VERSION, useInstalledPackage } from './consumer.mjs';

const installed = useInstalledPackage('tessaly-adapter-');
let client;
let adapter;
let scratch;
before(() => {
  ({ scratch } = installed);
  client = installed.load();
  adapter = installed.load('vscode');
});

/** A LogOutputChannel that keeps what each level was given. */
function fakeChannel() {
  const lines = { info: [], warn: [], trace: [] };
  return { lines, info: (l) => lines.info.push(l), warn: (l) => lines.warn.push(l), trace: (l) => lines.trace.push(l) };
}

/** The parts of the `vscode` module the helpers use. */
const fakeVscode = {
  Uri: { file: (path) => ({ scheme: 'file', fsPath: path }) },
  Range: class Range {
    constructor(startLine, startCharacter, endLine, endCharacter) {
      Object.assign(this, { startLine, startCharacter, endLine, endCharacter });
    }
  },
};

/** Resolves once `client` is in `state`. */
function reaches(service, state) {
  if (service.state === state) return Promise.resolve();
  return new Promise((resolve) => {
    const subscription = service.onDidChangeState(({ newState }) => {
      if (newState === state) {
        subscription.dispose();
        resolve();
      }
    });
  });
}

describe('the adapter', () => {
  test('loads without vscode', () => {
    assert.throws(() => createRequire(join(installed.consumer, 'index.js')).resolve('vscode'), { code: 'MODULE_NOT_FOUND' });
    assert.equal(adapter.PACKAGE_VERSION, PACKAGE_VERSION);
  });

  test('logOptions traces each message with time, id, method and duration; stderr by level', async (t) => {
    const channel = fakeChannel();
    let clock = Date.UTC(2026, 0, 1, 12, 0, 1, 250);
    const options = adapter.logOptions(channel, { now: () => { clock += 7; return clock; } });
    const service = client.startService(options);
    t.after(() => service.kill());
    await service.scan({ candidates: [] });
    await service.didChange({ uri: 'file:///w/a.js', text: '' });
    await service.shutdown();
    assert.deepEqual(channel.lines.trace, [
      '12:00:01.257 send #1 workspace/scan {"jsonrpc":"2.0","id":1,"method":"workspace/scan","params":{"candidates":[]}}',
      '12:00:01.264 recv #1 workspace/scan 7 ms {"jsonrpc":"2.0","id":1,"result":{"matches":[]}}',
      '12:00:01.271 send document/didChange {"jsonrpc":"2.0","method":"document/didChange","params":{"uri":"file:///w/a.js","text":""}}',
      '12:00:01.278 send #2 shutdown {"jsonrpc":"2.0","id":2,"method":"shutdown"}',
      '12:00:01.285 recv #2 shutdown 7 ms {"jsonrpc":"2.0","id":2,"result":null}',
    ]);
    options.onStderr('tessaly-service: cache folder /x cannot be used; keeping the cache in memory');
    options.onStderr('some wrapper said this');
    assert.deepEqual(channel.lines.warn, ['tessaly-service: cache folder /x cannot be used; keeping the cache in memory']);
    assert.deepEqual(channel.lines.info, ['some wrapper said this']);
  });

  test('superviseService restarts after crashes, up to maxCrashes within the window, then gives up', async (t) => {
    const workspace = join(scratch, 'supervised');
    mkdirSync(workspace);
    writeFileSync(join(workspace, 'a.js'), 'zzfx(1);\n');
    const service = client.startService();
    t.after(() => service.kill());
    await service.initialize({ workspaceRoot: client.pathToUri(workspace), storageUri: join(workspace, '.cache') });
    assert.equal(adapter.checkVersion(service.initializeResult), undefined);
    let now = 0;
    const events = [];
    const supervisor = adapter.superviseService(service, {
      maxCrashes: 2, windowMs: 1000, now: () => now,
      onRestarting: (attempt) => events.push(`restarting ${attempt}`),
      onGaveUp: (exit) => events.push(`gave up after ${exit.signal}`),
    });
    t.after(() => supervisor.dispose());
    const crash = async () => {
      const running = reaches(service, 'stopped').then(() => reaches(service, 'running'));
      process.kill(service.pid, 'SIGKILL');
      await running;
      // Restarted and initialized as before: the scan walks the same workspace.
      assert.equal((await service.scan({})).matches.length, 1);
    };
    await crash();
    now = 500;
    await crash();
    // A crash after the window has passed the first one counts as the second in the window, not the third.
    now = 1200;
    await crash();
    now = 1300;
    const stopped = reaches(service, 'stopped');
    process.kill(service.pid, 'SIGKILL');
    await stopped;
    assert.deepEqual(events, ['restarting 1', 'restarting 2', 'restarting 2', 'gave up after SIGKILL']);
    assert.equal(service.state, 'stopped');
    // A requested stop is no crash.
    await service.restart();
    await service.shutdown();
    assert.equal(events.length, 4);
  });

  test('checkVersion accepts the package\'s version and names both otherwise', () => {
    const cases = [
      [{ version: PACKAGE_VERSION }, undefined, undefined],
      [{ version: '0.0.9' }, undefined, `tessaly-service binary version 0.0.9 does not match the client's version ${PACKAGE_VERSION}`],
      [{ version: '2.0.0' }, '2.0.0', undefined],
      [{}, '1.0.0', 'tessaly-service binary of an unknown version does not match the client\'s version 1.0.0'],
    ];
    for (const [result, expected, message] of cases) assert.equal(adapter.checkVersion(result, expected), message);
  });

  test('toVscodeUri keeps names with #, ? and %; toRange copies the positions', () => {
    const names = ['a#b.js', 'what?.js', '100%25 done.js', '100% done.js', 'é €.js'];
    for (const name of names) {
      const path = `/w/${name}`;
      assert.deepEqual(adapter.toVscodeUri(fakeVscode, client.pathToUri(path)), { scheme: 'file', fsPath: path });
    }
    const range = adapter.toRange(fakeVscode, { start: { line: 2, character: 4 }, end: { line: 3, character: 1 } });
    assert.ok(range instanceof fakeVscode.Range);
    assert.deepEqual({ ...range }, { startLine: 2, startCharacter: 4, endLine: 3, endCharacter: 1 });
  });
});
