// The glue between the client and VS Code: crash supervision, log lines,
// the version check and URI conversion.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { checkVersion, logOptions, superviseService, toRange, toVscodeUri } from '../../extension/src/service-adapter.mjs';

/** A client whose exits are fired by hand and whose restarts are counted. */
function fakeClient() {
  const listeners = new Set();
  return {
    restarts: 0,
    onExit(fn) { listeners.add(fn); return { dispose: () => listeners.delete(fn) }; },
    exit(event) { for (const fn of [...listeners]) fn(event); },
    restart() { this.restarts++; return Promise.resolve(undefined); },
  };
}

describe('superviseService', () => {
  const crash = { code: null, signal: 'SIGKILL', requested: false };

  test('restarts after each of 4 crashes within 3 minutes, then gives up on the 5th', () => {
    let now = 0;
    const client = fakeClient();
    const attempts = [];
    const gaveUp = [];
    superviseService(client, { now: () => now, onRestarting: (n) => attempts.push(n), onGaveUp: (e) => gaveUp.push(e) });
    for (let i = 0; i < 4; i++) { now += 10000; client.exit(crash); }
    assert.deepEqual(attempts, [1, 2, 3, 4]);
    assert.equal(client.restarts, 4);
    now += 10000;
    client.exit(crash);
    assert.equal(client.restarts, 4);
    assert.deepEqual(gaveUp, [crash]);
    client.exit(crash);
    assert.equal(gaveUp.length, 1, 'gives up once');
  });

  test('crashes older than the window do not count, and requested exits are no crashes', () => {
    let now = 0;
    const client = fakeClient();
    const gaveUp = [];
    superviseService(client, { now: () => now, onGaveUp: (e) => gaveUp.push(e) });
    for (let i = 0; i < 20; i++) {
      now += 61000; // 3 crashes in any 3 minutes
      client.exit(crash);
      client.exit({ code: 0, signal: null, requested: true });
    }
    assert.equal(gaveUp.length, 0);
    assert.equal(client.restarts, 20);
  });

  test('a disposed supervisor restarts nothing', () => {
    const client = fakeClient();
    superviseService(client).dispose();
    client.exit(crash);
    assert.equal(client.restarts, 0);
  });
});

describe('logOptions', () => {
  test('the trace names each request and gives a reply its duration; stderr goes to info or warn', () => {
    const lines = [];
    const channel = { info: (l) => lines.push(`info ${l}`), warn: (l) => lines.push(`warn ${l}`), trace: (l) => lines.push(`trace ${l}`) };
    let now = 100;
    const options = logOptions(channel, () => now);
    options.trace('send {"jsonrpc":"2.0","id":7,"method":"document/parse","params":{"uri":"file:///a.js","text":"x"}}');
    now = 112;
    options.trace('recv {"jsonrpc":"2.0","id":7,"result":{"findings":[]}}');
    options.trace('send {"jsonrpc":"2.0","method":"document/didChange","params":{}}');
    options.onStderr('cache: opened /tmp/x');
    options.onStderr('warning: the cache is degraded');
    assert.deepEqual(lines, [
      'trace send #7 document/parse {"jsonrpc":"2.0","id":7,"method":"document/parse","params":{"uri":"file:///a.js","text":"x"}}',
      'trace recv #7 document/parse 12 ms {"jsonrpc":"2.0","id":7,"result":{"findings":[]}}',
      'trace send document/didChange {"jsonrpc":"2.0","method":"document/didChange","params":{}}',
      'info cache: opened /tmp/x',
      'warn warning: the cache is degraded',
    ]);
  });
});

describe('versions and URIs', () => {
  test('checkVersion names both versions when they differ', () => {
    assert.equal(checkVersion({ version: '0.1.0' }, '0.1.0'), undefined);
    const message = checkVersion({ version: '0.2.0' }, '0.1.0');
    assert.ok(message.includes('0.2.0') && message.includes('0.1.0'), message);
  });

  test('toVscodeUri reads the path as the service wrote it: "#", "?", "%41", spaces and line feeds survive', () => {
    const vscode = {
      Uri: { file: (path) => ({ scheme: 'file', fsPath: path }) },
      Range: class { constructor(...a) { this.a = a; } },
    };
    const cases = [
      ['file:///w/a#b.js', '/w/a#b.js'],
      ['file:///w/a?b.js', '/w/a?b.js'],
      ['file:///w/%2541.js', '/w/%41.js'],
      ['file:///w/a b.js', '/w/a b.js'],
      ['file:///w/ü\n.js', '/w/ü\n.js'],
    ];
    for (const [uri, path] of cases) assert.equal(toVscodeUri(vscode, uri).fsPath, path, uri);
    assert.deepEqual(toRange(vscode, { start: { line: 1, character: 2 }, end: { line: 3, character: 4 } }).a, [1, 2, 3, 4]);
  });
});
