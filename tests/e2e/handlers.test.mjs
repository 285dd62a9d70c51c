// The working methods end to end: the real binary over pipes, driven through
// the Node client on vscode-jsonrpc. Whether an answer came from the cache is
// proved by tampering with the stored finding through the sqlite3 CLI: only a
// cache hit can return the tampered params.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { rawId, rawReplies, requestRaw, sendRaw } from '../../client/testing.mjs';
import { CACHE_FILE, INITIALIZED, quote, rows, scratch, start, tamperParams } from './helpers.mjs';

// zzfx(...[1,,220]) at the start of a document: one "zzfx.call" finding.
const SOUND = 'zzfx(...[1,,220])';
const TAMPERED = [4242];

function expectSound(finding, line = 0, byte = 0) {
  assert.deepEqual(Object.keys(finding), ['byteRange', 'id', 'kind', 'payload', 'range'], 'members sorted on the wire');
  assert.match(finding.id, /^[0-9a-f]{16}$/);
  assert.deepEqual({ ...finding, id: undefined }, {
    byteRange: { end: byte + 17, start: byte },
    id: undefined,
    kind: 'zzfx.call',
    payload: {
      argRange: { end: { character: 16, line }, start: { character: 5, line } },
      params: [1, 220],
    },
    range: { end: { character: 17, line }, start: { character: 0, line } },
  });
}

/** A workspace with one source file and a storage folder, both under a scratch folder. */
function workspace(t) {
  const dir = scratch(t);
  const root = join(dir, 'ws');
  mkdirSync(root);
  const file = join(root, 'sound.js');
  writeFileSync(file, SOUND);
  return { dir, root, rootUri: pathToFileURL(root).href, file, uri: pathToFileURL(file).href };
}

async function initialized(t, storage, root = '/nowhere') {
  const service = start(t);
  assert.deepEqual(await service.initialize({ workspaceRoot: root, storageUri: storage }), INITIALIZED);
  return service;
}

function cacheDir(dir) {
  return join(dir, 'cache');
}

/** Resolves once every message sent before it has been handled: the service answers in order. */
function barrier(service) {
  return service.scan({ candidates: [] });
}

describe('initialize', () => {
  test('opens the cache file in a storage directory created with its parents', async (t) => {
    const storage = join(scratch(t), 'a', 'b', 'c');
    const service = start(t);
    const result = await service.initialize({ workspaceRoot: 'file:///w', storageUri: storage });
    assert.deepEqual(result, INITIALIZED);
    assert.deepEqual(Object.keys(result), ['capabilities', 'version'], 'no "degraded" member, sorted members');
    assert.deepEqual(Object.keys(result.capabilities), ['incremental', 'parse', 'scan']);
    assert.ok(existsSync(join(storage, CACHE_FILE)));
    assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
    assert.deepEqual(service.stderrLines, []);
  });

  const unusable = [
    { name: 'a directory below a regular file', storage: (dir) => join(dir, 'file', 'cache') },
    { name: 'a regular file', storage: (dir) => join(dir, 'file') },
    { name: 'a path holding a NUL byte', storage: (dir) => join(dir, 'a\u0000b') },
  ];
  for (const { name, storage } of unusable) {
    test(`degrades to memory with one stderr line when the storage directory is ${name}`, async (t) => {
      const dir = scratch(t);
      writeFileSync(join(dir, 'file'), 'not a directory');
      const service = start(t);
      const result = await service.initialize({ workspaceRoot: 'file:///w', storageUri: storage(dir) });
      assert.deepEqual(result, { ...INITIALIZED, degraded: true });
      assert.deepEqual(Object.keys(result), ['capabilities', 'degraded', 'version']);
      // The memory cache works like the file: a repeated parse is answered the same.
      for (let i = 0; i < 2; i++) {
        const { findings } = await service.parse({ uri: 'file:///w/a.js', text: SOUND });
        expectSound(findings[0]);
      }
      assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
      assert.equal(service.stderrLines.length, 1, service.stderrLines.join('\n'));
      assert.match(service.stderrLines[0], /^tessaly-service: db error \(could not open on-disk cache\): ./);
    });
  }

  test('positional params are accepted for initialize, parse and didChange', async (t) => {
    const { dir, uri } = workspace(t);
    const storage = cacheDir(dir);
    const service = start(t);
    const init = await requestRaw(service, 'initialize', ['file:///w', storage]);
    assert.deepEqual(init.result, INITIALIZED);
    const parsed = await requestRaw(service, 'document/parse', [uri, SOUND]);
    expectSound(parsed.result.findings[0]);
    await sendRaw(service, { jsonrpc: '2.0', method: 'document/didChange', params: [uri, 'a\nb\n'] });
    await barrier(service);
    assert.equal(rows(join(storage, CACHE_FILE), 'SELECT count(*) AS n FROM line_hashes')[0].n, 2);
  });
});

describe('document/parse and document/didChange with the cache', () => {
  test('a second parse of the same text is served from the cache', async (t) => {
    const { dir, uri, file } = workspace(t);
    const storage = cacheDir(dir);
    const service = await initialized(t, storage);
    const first = await service.parse({ uri, text: SOUND });
    assert.equal(first.uri, uri);
    expectSound(first.findings[0]);
    assert.equal(first.findings.length, 1);

    tamperParams(join(storage, CACHE_FILE), file, TAMPERED);
    const second = await service.parse({ uri, text: SOUND });
    assert.deepEqual(second.findings, [{ ...first.findings[0], payload: { ...first.findings[0].payload, params: TAMPERED } }]);
  });

  test('a changed text is analysed afresh and replaces the stored findings', async (t) => {
    const { dir, uri, file } = workspace(t);
    const db = join(cacheDir(dir), CACHE_FILE);
    const service = await initialized(t, cacheDir(dir));
    await service.parse({ uri, text: SOUND });
    tamperParams(db, file, TAMPERED);

    const moved = await service.parse({ uri, text: `\n${SOUND}` });
    assert.equal(moved.findings.length, 1);
    expectSound(moved.findings[0], 1, 1);
    const stored = rows(db, `SELECT json FROM findings WHERE file_path = ${quote(file)}`);
    assert.equal(stored.length, 1, 'the old finding is gone');
    assert.equal(JSON.parse(stored[0].json).byteRange.start, 1);

    // Back to the first text: analysed again, so the tampered params are gone too.
    expectSound((await service.parse({ uri, text: SOUND })).findings[0]);
  });

  test('a text without audio code caches its empty result', async (t) => {
    const { dir, uri, file } = workspace(t);
    const db = join(cacheDir(dir), CACHE_FILE);
    const service = await initialized(t, cacheDir(dir));
    assert.deepEqual(await service.parse({ uri, text: 'let quiet = 1;' }), { findings: [], uri });
    assert.deepEqual(rows(db, `SELECT has_findings, size FROM files WHERE path = ${quote(file)}`), [{ has_findings: 1, size: 14 }]);
  });

  test('didChange sent with an id gets no answer and still updates the cache', async (t) => {
    const { dir, uri, file } = workspace(t);
    const db = join(cacheDir(dir), CACHE_FILE);
    const service = await initialized(t, cacheDir(dir));
    await sendRaw(service, { jsonrpc: '2.0', id: rawId(), method: 'document/didChange', params: { uri, text: `${SOUND}\r\n\nx` } });
    await barrier(service);
    assert.deepEqual(rawReplies(service), []);
    assert.deepEqual(rows(db, `SELECT line FROM line_hashes WHERE file_path = ${quote(file)} ORDER BY line`),
      [{ line: 0 }, { line: 1 }, { line: 2 }]);
    assert.deepEqual(rows(db, `SELECT has_findings FROM files WHERE path = ${quote(file)}`), [{ has_findings: 1 }]);
  });

  test('a parse after didChange of the same text is served from the cache', async (t) => {
    const { dir, uri, file } = workspace(t);
    const db = join(cacheDir(dir), CACHE_FILE);
    const service = await initialized(t, cacheDir(dir));
    await service.didChange({ uri, text: SOUND });
    await barrier(service);
    tamperParams(db, file, TAMPERED);
    const { findings } = await service.parse({ uri, text: SOUND });
    assert.deepEqual(findings.map((f) => f.payload.params), [TAMPERED]);
  });

  test('a second initialize moves the cache; the first one stays on disk', async (t) => {
    const { dir, uri, file } = workspace(t);
    const [first, second] = [join(dir, 'first'), join(dir, 'second')];
    const service = await initialized(t, first);
    await service.parse({ uri, text: SOUND });
    tamperParams(join(first, CACHE_FILE), file, TAMPERED);

    assert.deepEqual(await service.initialize({ workspaceRoot: 'file:///w', storageUri: second }), INITIALIZED);
    expectSound((await service.parse({ uri, text: SOUND })).findings[0]);
    assert.equal(rows(join(second, CACHE_FILE), 'SELECT count(*) AS n FROM findings')[0].n, 1);

    assert.deepEqual(await service.initialize({ workspaceRoot: 'file:///w', storageUri: first }), INITIALIZED);
    const { findings } = await service.parse({ uri, text: SOUND });
    assert.deepEqual(findings.map((f) => f.payload.params), [TAMPERED]);
  });

  test('a restarted service reuses the cache on disk', async (t) => {
    const { dir, uri, file } = workspace(t);
    const cache = cacheDir(dir);
    const before = await initialized(t, cache);
    expectSound((await before.parse({ uri, text: SOUND })).findings[0]);
    assert.deepEqual(await before.shutdown(), { code: 0, signal: null });

    tamperParams(join(cache, CACHE_FILE), file, TAMPERED);
    const after = await initialized(t, cache);
    const { findings } = await after.parse({ uri, text: SOUND });
    assert.deepEqual(findings.map((f) => f.payload.params), [TAMPERED]);
  });

  test('a uri that is not file:// is a plain cache key', async (t) => {
    const dir = scratch(t);
    const db = join(cacheDir(dir), CACHE_FILE);
    const service = await initialized(t, cacheDir(dir));
    for (const uri of ['untitled:Untitled-1', 'notes/todo.js', 'FILE:///upper/case.js']) {
      const result = await service.parse({ uri, text: SOUND });
      assert.equal(result.uri, uri);
      expectSound(result.findings[0]);
      assert.deepEqual(rows(db, `SELECT mtime, size, has_candidate FROM files WHERE path = ${quote(uri)}`),
        [{ mtime: 0, size: 17, has_candidate: 1 }], uri);
      tamperParams(db, uri, TAMPERED);
      const again = await service.parse({ uri, text: SOUND });
      assert.deepEqual(again.findings.map((f) => f.payload.params), [TAMPERED], uri);
    }
  });

  test('the stored modification time is the file\'s, in whole seconds, through symlinks, 0 when unknown', async (t) => {
    const dir = scratch(t);
    const db = join(cacheDir(dir), CACHE_FILE);
    const dated = join(dir, 'dated.js');
    writeFileSync(dated, '');
    utimesSync(dated, 1700000000.9, 1700000000.9);
    symlinkSync(dated, join(dir, 'link.js'));
    const ancient = join(dir, 'ancient.js');
    writeFileSync(ancient, '');
    execFileSync('touch', ['-d', '@-5.5', ancient]); // utimesSync would take a negative time as now
    const cases = [
      { name: 'dated.js', mtime: 1700000000 },
      { name: 'link.js', mtime: 1700000000 },
      { name: 'ancient.js', mtime: 0 },
      { name: 'missing.js', mtime: 0 },
    ];
    const service = await initialized(t, cacheDir(dir));
    for (const { name, mtime } of cases) {
      const path = join(dir, name);
      await service.parse({ uri: pathToFileURL(path).href, text: 'play("a.wav")' });
      assert.deepEqual(rows(db, `SELECT mtime FROM files WHERE path = ${quote(path)}`), [{ mtime }], name);
    }
  });
});

describe('params of the wrong shape', () => {
  const U = 'file:///w/bad.js';
  // A storage directory that a wrongly applied initialize would create.
  const S = join(tmpdir(), 'tessaly-e2e-must-not-exist');
  const requests = [
    ['initialize', undefined, 'invalid type: null, expected struct InitializeParams'],
    ['initialize', null, 'invalid type: null, expected struct InitializeParams'],
    ['initialize', 42, 'invalid type: integer `42`, expected struct InitializeParams'],
    ['initialize', 'root', 'invalid type: string "root", expected struct InitializeParams'],
    ['initialize', true, 'invalid type: boolean `true`, expected struct InitializeParams'],
    ['initialize', {}, 'missing field `workspaceRoot`'],
    ['initialize', { workspaceRoot: 'file:///x' }, 'missing field `storageUri`'],
    ['initialize', { workspaceRoot: 42, storageUri: S }, 'invalid type: integer `42`, expected a string'],
    ['initialize', { workspaceRoot: 'file:///x', storageUri: null }, 'invalid type: null, expected a string'],
    ['initialize', { workspaceRoot: 'file:///x', storageUri: ['/tmp'] }, 'invalid type: sequence, expected a string'],
    ['initialize', ['file:///x'], 'invalid length 1, expected struct InitializeParams with 2 elements'],
    ['initialize', ['file:///x', S, 'extra'], 'invalid length 3, expected fewer elements in array'],
    ['workspace/scan', undefined, 'invalid type: null, expected struct ScanParams'],
    ['workspace/scan', { maxFiles: -1 }, 'invalid value: integer `-1`, expected usize'],
    ['workspace/scan', { maxFiles: 2.5 }, 'invalid type: floating point `2.5`, expected usize'],
    ['workspace/scan', { candidates: 'a.js' }, 'invalid type: string "a.js", expected a sequence'],
    ['workspace/scan', { candidates: ['a.js', 7] }, 'invalid type: integer `7`, expected a string'],
    ['workspace/scan', { include: {} }, 'invalid type: map, expected a string'],
    ['document/parse', undefined, 'invalid type: null, expected struct ParseParams'],
    ['document/parse', { uri: U }, 'missing field `text`'],
    ['document/parse', { text: SOUND }, 'missing field `uri`'],
    ['document/parse', { uri: U, text: 42 }, 'invalid type: integer `42`, expected a string'],
    ['document/parse', { uri: U, text: null }, 'invalid type: null, expected a string'],
    ['document/parse', [U], 'invalid length 1, expected struct ParseParams with 2 elements'],
  ];
  const didChanges = [undefined, null, 'text', { uri: U }, { uri: U, text: 42 }, { uri: 7, text: SOUND }, [U], [U, SOUND, 'x']];

  /** A service with root and cache set, a cached (tampered) finding, and a way to see all three are unchanged. */
  async function settled(t) {
    const { dir, root, rootUri, uri, file } = workspace(t);
    const db = join(cacheDir(dir), CACHE_FILE);
    const service = await initialized(t, cacheDir(dir), rootUri);
    await service.parse({ uri, text: SOUND });
    tamperParams(db, file, TAMPERED);
    async function assertUnchanged() {
      const { matches } = await service.scan({});
      assert.deepEqual(matches.map((m) => m.uri), [uri], 'the workspace root is unchanged');
      const { findings } = await service.parse({ uri, text: SOUND });
      assert.deepEqual(findings.map((f) => f.payload.params), [TAMPERED], 'the cache is unchanged');
      assert.deepEqual(rows(db, `SELECT path FROM files WHERE path = '/w/bad.js'
                                 UNION ALL SELECT file_path FROM line_hashes WHERE file_path = '/w/bad.js'`), [],
        'nothing stored for the bad params');
      assert.equal(existsSync(S), false, 'no storage directory made from bad params');
    }
    return { service, root, assertUnchanged };
  }

  test('requests get -32602 with the exact text and change nothing', async (t) => {
    const { service, assertUnchanged } = await settled(t);
    for (const [method, params, message] of requests) {
      const reply = await requestRaw(service, method, params);
      assert.deepEqual(reply.error, { code: -32602, message }, `${method} ${JSON.stringify(params)}`);
      assert.equal('result' in reply, false);
    }
    assert.equal(rawReplies(service).length, requests.length, 'one reply per request, nothing else');
    await assertUnchanged();
  });

  test('notifications with such params, and didChange with or without an id, get no answer and change nothing', async (t) => {
    const { service, assertUnchanged } = await settled(t);
    const send = (method, params, id) => sendRaw(service, { jsonrpc: '2.0', ...(id ? { id } : {}), method, params });
    for (const [method, params] of requests) await send(method, params);
    for (const params of didChanges) {
      await send('document/didChange', params);
      await send('document/didChange', params, rawId());
    }
    await barrier(service);
    assert.deepEqual(rawReplies(service), []);
    await assertUnchanged();
  });
});
