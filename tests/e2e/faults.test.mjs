// Faults an editor extension's service meets in the field: killed mid-write,
// two processes on one cache, a cache it may not write, a cache file deleted
// or ruined between runs, and a document as large as a message may be.
// Correct answers are those of a fresh service with an in-memory cache on the
// same input.

import assert from 'node:assert/strict';
import { chmodSync, existsSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { rawId, requestMessage } from '../../client/testing.mjs';
import {
  CACHE_FILE, INITIALIZED, peakRssKiB, quote, rows, rssKiB, scratch, sqlite, start, tamperParams, unprivileged,
} from './helpers.mjs';

const MiB = 1024 * 1024;
const BODY_LIMIT = 64 * MiB;

/** Source text number i: a ZzFX call, an audio file and a Tone synth, so every file has findings. */
function sourceText(i) {
  return [
    `// sound bank ${i}`,
    `const bank${i} = [${i % 3}, .05, ${200 + i}, , .1];`,
    `export function play${i}() { zzfx(...bank${i}); zzfx(${i}, 0, ${i * 2.5}); }`,
    `export const clip${i} = new Audio('sfx/clip-${i}.wav');`,
    `new Tone.Synth().toDestination().triggerAttackRelease('C${i % 8}', '8n');`,
    '',
  ].join('\n');
}

/** A workspace of `count` source files in a few folders, and a storage directory beside it. */
function workspace(t, count) {
  const dir = scratch(t);
  const root = join(dir, 'ws');
  const files = [];
  for (let i = 0; i < count; i++) {
    const folder = join(root, `part${i % 7}`);
    mkdirSync(folder, { recursive: true });
    const path = join(folder, `bank${i}.js`);
    const text = sourceText(i);
    writeFileSync(path, text);
    files.push({ path, uri: pathToFileURL(path).href, text });
  }
  const cache = join(dir, 'cache');
  return { dir, root, rootUri: pathToFileURL(root).href, files, cache, db: join(cache, CACHE_FILE) };
}

/** What a fresh service answers from its in-memory cache: the scan of every file and its findings. */
async function reference(t, ws) {
  const service = start(t);
  const { matches } = await service.scan({ candidates: ws.files.map((f) => f.uri) });
  const findings = new Map();
  for (const file of ws.files) findings.set(file.uri, (await service.parse({ uri: file.uri, text: file.text })).findings);
  await service.shutdown();
  return { matches: byUri(matches), findings };
}

function byUri(matches) {
  return [...matches].sort((a, b) => (a.uri < b.uri ? -1 : 1));
}

async function until(condition, what) {
  for (let i = 0; i < 2000; i++) {
    if (await condition()) return;
    await sleep(5);
  }
  throw new Error(`gave up waiting for ${what}`);
}

/** Rows the CLI can read now; 0 while the service holds a write lock. */
function countRows(db, table) {
  try {
    return Number(sqlite(db, `SELECT count(*) FROM ${table}`));
  } catch {
    return 0;
  }
}

function assertIntact(db) {
  assert.equal(sqlite(db, 'PRAGMA integrity_check'), 'ok');
}

/** Every workspace file whose row says it has findings has exactly the correct ones stored, in order. */
function assertStoredFindingsCorrect(db, ws, expected) {
  const fresh = new Set(rows(db, 'SELECT path FROM files WHERE has_findings = 1').map((r) => r.path));
  const checked = ws.files.filter((file) => fresh.has(file.path));
  for (const file of checked) {
    const stored = rows(db, `SELECT id FROM findings WHERE file_path = ${quote(file.path)} ORDER BY rowid`).map((r) => r.id);
    assert.deepEqual(stored, expected.findings.get(file.uri).map((f) => f.id), file.path);
  }
  return checked.length;
}

/** The scan of the workspace and the parses of every `step`-th file are answered as a fresh service would. */
async function assertAnswersCorrect(service, ws, expected, step = 1) {
  assert.deepEqual(byUri((await service.scan({})).matches), expected.matches);
  for (const file of ws.files.filter((_, i) => i % step === 0)) {
    const { findings } = await service.parse({ uri: file.uri, text: file.text });
    assert.deepEqual(findings, expected.findings.get(file.uri), file.path);
  }
}

/** Only the cache's own diagnostics may appear on stderr. */
function assertOnlyDbErrors(service) {
  for (const line of service.stderrLines) assert.match(line, /^tessaly-service: db error \(/);
}

describe('killed with SIGKILL, then restarted on the same cache', () => {
  test('during a scan', async (t) => {
    // A scan stores its rows in groups of 1000 files, with a pause between groups: with
    // 2500 files, a kill as soon as the first group is visible lands before the last one.
    const ws = workspace(t, 2500);
    const expected = await reference(t, ws);
    let midScan = false;
    for (let attempt = 1; attempt <= 5 && !midScan; attempt++) {
      rmSync(ws.cache, { recursive: true, force: true });
      const victim = start(t);
      assert.deepEqual(await victim.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache }), INITIALIZED);
      let answered = false;
      victim.scan({}).then(() => { answered = true; }, () => {});
      await until(() => answered || countRows(ws.db, 'files') > 0, 'the first group of rows');
      await victim.kill();
      const stored = countRows(ws.db, 'files');
      midScan = !answered && stored > 0 && stored < ws.files.length;
      t.diagnostic(`attempt ${attempt}: ${midScan ? `killed with ${stored} of ${ws.files.length} rows stored` : 'the kill came after the scan'}`);
    }
    assert.ok(midScan, 'no kill landed in the middle of the scan');

    const after = start(t);
    assert.deepEqual(await after.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache }), INITIALIZED);
    await assertAnswersCorrect(after, ws, expected, 20);
    assert.deepEqual(await after.shutdown(), { code: 0, signal: null });
    assertIntact(ws.db);
    assert.equal(countRows(ws.db, 'files'), ws.files.length);
    assertStoredFindingsCorrect(ws.db, ws, expected);
  });

  test('during parses', async (t) => {
    const ws = workspace(t, 150);
    const expected = await reference(t, ws);
    const victim = start(t);
    assert.deepEqual(await victim.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache }), INITIALIZED);
    let answered = 0;
    for (const file of ws.files) victim.parse({ uri: file.uri, text: file.text }).then(() => { answered++; }, () => {});
    await until(() => answered >= 20, 'the first parses to be answered');
    await victim.kill();
    t.diagnostic(`killed after ${answered} of ${ws.files.length} parses were answered`);

    const after = start(t);
    assert.deepEqual(await after.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache }), INITIALIZED);
    // Recovery happens on the service's first read; then every stored row must be whole.
    await after.parse({ uri: 'untitled:probe', text: '' });
    assertIntact(ws.db);
    const stored = assertStoredFindingsCorrect(ws.db, ws, expected);
    assert.ok(stored >= 20, `${stored} files kept their findings`);
    await assertAnswersCorrect(after, ws, expected);
    assert.deepEqual(await after.shutdown(), { code: 0, signal: null });
  });
});

test('two services on one storage directory at once both answer correctly', async (t) => {
  const ws = workspace(t, 120);
  const expected = await reference(t, ws);
  const services = [start(t), start(t)];
  for (const s of services) {
    assert.deepEqual(await s.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache }), INITIALIZED);
  }
  // Both work at once, over the same files, in opposite orders.
  const work = services.map(async (service, n) => {
    const files = n === 0 ? ws.files : [...ws.files].reverse();
    const answers = await Promise.all([
      service.scan({}),
      ...files.map((file) => service.parse({ uri: file.uri, text: file.text })),
      service.scan({}),
    ]);
    assert.deepEqual(byUri(answers[0].matches), expected.matches);
    assert.deepEqual(byUri(answers.at(-1).matches), expected.matches);
    answers.slice(1, -1).forEach((answer, i) => assert.deepEqual(answer.findings, expected.findings.get(files[i].uri)));
  });
  await Promise.all(work);
  // And again, now that the other has filled the cache.
  for (const s of services) await assertAnswersCorrect(s, ws, expected);
  for (const s of services) {
    assert.deepEqual(await s.shutdown(), { code: 0, signal: null });
    assertOnlyDbErrors(s);
  }
  assertIntact(ws.db);
  assertStoredFindingsCorrect(ws.db, ws, expected);
});

// Run as root, these cases start the service as nobody; Wine runs a prefix only for
// the user who owns it, so under Wine they cannot start the service at all.
const wineAsRoot = process.env.TESSALY_UNDER_WINE === '1' && process.getuid?.() === 0
  && 'Wine refuses a prefix owned by another user, so the service cannot run as nobody under Wine';

describe('a storage directory the service may not write', { skip: wineAsRoot }, () => {
  const wrapper = unprivileged();
  // When the tests run as root the service runs as nobody, who may read the scratch folders but not write them.
  // scripts/setup.sh installs setpriv for that: without it these tests fail rather than pass untested.
  const startUnprivileged = (t) => {
    assert.equal(wrapper?.unavailable, undefined, wrapper?.unavailable);
    return start(t, wrapper ?? {});
  };
  const readable = (path) => chmodSync(path, 0o755);
  function lockDown(dir, file) {
    if (file) chmodSync(file, 0o444);
    chmodSync(dir, 0o555);
  }

  test('an empty read-only directory degrades to memory', async (t) => {
    const ws = workspace(t, 3);
    const expected = await reference(t, ws);
    readable(ws.dir);
    mkdirSync(ws.cache);
    lockDown(ws.cache);
    const service = startUnprivileged(t);
    const result = await service.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache });
    assert.deepEqual(result, { ...INITIALIZED, degraded: true });
    await assertAnswersCorrect(service, ws, expected);
    assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
    assert.equal(service.stderrLines.length, 1, service.stderrLines.join('\n'));
    assert.match(service.stderrLines[0], /^tessaly-service: db error \(could not open on-disk cache\): ./);
    assert.equal(existsSync(ws.db), false);
  });

  test('an existing cache in a read-only directory is not used: memory, degraded', async (t) => {
    const ws = workspace(t, 3);
    const expected = await reference(t, ws);
    const [cached, other] = ws.files;
    const writer = start(t);
    await writer.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache });
    await writer.parse({ uri: cached.uri, text: cached.text });
    await writer.shutdown();
    tamperParams(ws.db, cached.path, [4242]);
    const before = readFileSync(ws.db);
    readable(ws.dir);
    lockDown(ws.cache, ws.db);

    // A cache that refuses every write is no cache: the same fallback as a file that cannot be opened.
    const service = startUnprivileged(t);
    assert.deepEqual(await service.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache }),
      { ...INITIALIZED, degraded: true });
    assert.deepEqual((await service.parse({ uri: cached.uri, text: cached.text })).findings,
      expected.findings.get(cached.uri), 'the stored findings are not read');
    assert.deepEqual((await service.parse({ uri: other.uri, text: other.text })).findings, expected.findings.get(other.uri));
    assert.deepEqual(byUri((await service.scan({})).matches), expected.matches);
    assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
    assert.equal(service.stderrLines.length, 1, service.stderrLines.join('\n'));
    assert.equal(service.stderrLines[0],
      `tessaly-service: db error (could not open on-disk cache): attempt to write a readonly database: ${ws.db}`);
    assert.deepEqual(readFileSync(ws.db), before, 'the file is untouched');
  });
});

describe('the cache file changed between runs', () => {
  const garbage = Buffer.from(Array.from({ length: 8192 }, (_, i) => (i * 131 + 7) % 256));
  const cases = [
    { name: 'deleted', damage: (db) => rmSync(db), degraded: false },
    { name: 'emptied', damage: (db) => writeFileSync(db, ''), degraded: false },
    { name: 'replaced by garbage', damage: (db) => writeFileSync(db, garbage), degraded: true },
    {
      name: 'replaced by garbage behind an SQLite header',
      damage: (db) => writeFileSync(db, Buffer.concat([Buffer.from('SQLite format 3\0'), garbage])),
      degraded: 'either',
    },
    { name: 'cut short', damage: (db) => writeFileSync(db, readFileSync(db).subarray(0, 6000)), degraded: 'either' },
  ];
  for (const { name, damage, degraded } of cases) {
    test(name, async (t) => {
      const ws = workspace(t, 4);
      const expected = await reference(t, ws);
      const first = start(t);
      await first.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache });
      await assertAnswersCorrect(first, ws, expected);
      assert.deepEqual(await first.shutdown(), { code: 0, signal: null });

      damage(ws.db);
      const damaged = existsSync(ws.db) ? readFileSync(ws.db) : null;
      const second = start(t);
      const result = await second.initialize({ workspaceRoot: ws.rootUri, storageUri: ws.cache });
      if (degraded !== 'either') {
        assert.deepEqual(result, degraded ? { ...INITIALIZED, degraded: true } : INITIALIZED);
      }
      await assertAnswersCorrect(second, ws, expected);
      await assertAnswersCorrect(second, ws, expected); // now from whichever cache it uses
      assert.deepEqual(await second.shutdown(), { code: 0, signal: null });
      assertOnlyDbErrors(second);
      if (result.degraded) assert.deepEqual(readFileSync(ws.db), damaged, 'an unusable file is left as it was');
      if (degraded === true) {
        assert.equal(second.stderrLines.length, 1);
        assert.match(second.stderrLines[0],
          /^tessaly-service: db error \(on-disk cache unusable \(schema init failed\), falling back to in-memory\): ./);
      }
      if (degraded === false) {
        assert.deepEqual(second.stderrLines, []);
        assertIntact(ws.db);
      }
    });
  }
});

/** Plain functions, about `bytes` of them, each with a ZzFX call unless `sounds` is false. */
function functions(bytes, { sounds = true } = {}) {
  const out = [];
  let size = 0;
  for (let i = 0; size < bytes; i++) {
    const call = sounds ? `zzfx(${i % 10}, a, b)` : `log(${i % 10}, a, b)`;
    const f = `function play${i}(a, b) {\n  ${call};\n  return a + b;\n}\n`;
    out.push(f);
    size += f.length;
  }
  return out.join('');
}

describe('pathological texts', () => {
  // One stray parenthesis in front of a large file: each later token makes error
  // recovery rebuild an ERROR node holding everything skipped so far.
  test('a stray parenthesis in front of 1.2 MB of functions is answered, and always the same way', async (t) => {
    const service = start(t);
    const text = `x = (\n${functions(1_200_000)}`;
    const first = await service.parse({ uri: 'file:///w/stray-paren-1.js', text });
    // The parse runs out of its work budget: the text counts as unparsable.
    assert.deepEqual(first.findings, []);
    const again = await service.parse({ uri: 'file:///w/stray-paren-2.js', text });
    assert.deepEqual(again.findings, []);
    // The same functions without the parenthesis are parsed in full.
    const valid = await service.parse({ uri: 'file:///w/valid.js', text: functions(1_200_000) });
    assert.ok(valid.findings.length > 10_000, `${valid.findings.length} findings`);
    assert.ok(valid.findings.every((f) => f.kind === 'zzfx.call'));
    assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
  });
});

// Closed output and endless headers are covered by the transport's own process tests.
describe('memory stays bounded', () => {
  test('a text that fills the 64 MiB body limit is answered', async (t) => {
    const service = start(t);
    await service.parse({ uri: 'warm-up.js', text: 'zzfx(1)' });
    const baseline = peakRssKiB(service.pid) / 1024;
    const id = rawId();
    const uri = 'file:///big/song.js';
    const message = (filler) => ({
      jsonrpc: '2.0', id, method: 'document/parse', params: { uri, text: `/*${'x'.repeat(filler)}*/\nzzfx(...[1,,220])` },
    });
    const filler = BODY_LIMIT - Buffer.byteLength(JSON.stringify(message(0)));
    const request = message(filler);
    assert.equal(Buffer.byteLength(JSON.stringify(request)), BODY_LIMIT);

    const reply = await requestMessage(service, request);
    const peak = peakRssKiB(service.pid) / 1024;
    t.diagnostic(`peak RSS ${peak.toFixed(0)} MiB after a ${BODY_LIMIT / MiB} MiB body (${baseline.toFixed(0)} MiB before)`);
    assert.equal(reply.result.uri, uri);
    assert.deepEqual(reply.result.findings.map((f) => [f.kind, f.range.start, f.byteRange.start]),
      [['zzfx.call', { character: 0, line: 1 }, filler + 5]]);
    // The body, its decoded text and a working copy or two: a small multiple of the body, not more.
    assert.ok(peak - baseline < 4 * BODY_LIMIT / MiB, `peak RSS grew by ${(peak - baseline).toFixed(0)} MiB`);
    assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
  });

  // The sanitizers' allocator holds freed blocks back on purpose, to catch late uses.
  const sanitized = process.env.TESSALY_SANITIZED === '1' && 'the sanitizers keep freed memory';
  // Each finding of a variable repeats the document's URI: under a 4 KB path, 0.5 MB of
  // `zzfx(a)` would answer 250 MiB and store 768 MiB. The request's allowance counts them.
  test('findings that repeat a long URI are bounded by the text, answer and cache included', async (t) => {
    const storage = scratch(t);
    const service = start(t);
    await service.initialize({ workspaceRoot: 'file:///w', storageUri: storage });
    const uri = `file:///w/${Array.from({ length: 15 }, (_, i) => `${i}`.repeat(250)).join('/')}/a.js`;
    const text = `let a;\n${'zzfx(a)\n'.repeat(65536)}`;
    const { findings } = await service.parse({ uri, text });
    assert.deepEqual(findings, []);
    const allowed = text.length * 100 + 192 * MiB;
    assert.deepEqual(service.stderrLines,
      [`tessaly-service: no findings for a text of ${text.length} bytes: its findings and their answer would hold more than ${allowed} bytes`]);
    const peak = peakRssKiB(service.pid) * 1024;
    assert.ok(peak < allowed, `peak RSS ${(peak / MiB).toFixed(0)} MiB, above the ${(allowed / MiB).toFixed(0)} MiB allowed`);
    assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
    assert.ok(statSync(join(storage, CACHE_FILE)).size < MiB, 'the cache stores no finding of it');
  });

  // 32 updates with 32,768 findings each: one run takes them all, and holds what it must
  // store for a few of them at a time, not for all 32 until its end.
  test('a run of many large updates holds about what they hold one at a time', { skip: sanitized }, async (t) => {
    const text = (i) => `// ${i}\n${'zzfx(1)\n'.repeat(32768)}`;
    const peakOf = async (together) => {
      const service = start(t);
      await service.initialize({ workspaceRoot: 'file:///w', storageUri: scratch(t) });
      await service.scan({ candidates: [] });
      // Stopped, the service finds every update waiting when it goes on: one run takes them all.
      if (together) process.kill(service.pid, 'SIGSTOP');
      for (let i = 0; i < 32; i++) {
        const sent = service.didChange({ uri: `file:///w/f${i}.js`, text: text(i) });
        if (!together) {
          await sent;
          await service.scan({ candidates: [] });
        }
      }
      const last = service.parse({ uri: 'file:///w/f31.js', text: text(31) });
      if (together) process.kill(service.pid, 'SIGCONT');
      assert.equal((await last).findings.length, 32768);
      const peak = peakRssKiB(service.pid) / 1024;
      assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
      return peak;
    };
    const alone = await peakOf(false);
    const together = await peakOf(true);
    t.diagnostic(`peak RSS ${alone.toFixed(0)} MiB one update at a time, ${together.toFixed(0)} MiB in one run`);
    assert.ok(together < 3 * alone, `a run of 32 updates peaked at ${together.toFixed(0)} MiB, against ${alone.toFixed(0)} MiB one at a time`);
  });

  test('memory that a large document used goes back to the system', { skip: sanitized }, async (t) => {
    const service = start(t);
    await service.parse({ uri: 'file:///w/warm-up.js', text: 'zzfx(1)' });
    const idle = rssKiB(service.pid) / 1024;
    // About 9 MB of code, as large as the largest file in the benchmark corpus. It has
    // one finding only: the in-memory cache keeps what it stores, and that is not the point here.
    const text = `${functions(9_000_000, { sounds: false })}zzfx(1)\n`;
    const { findings } = await service.parse({ uri: 'file:///w/large.js', text });
    assert.equal(findings.length, 1);
    const peak = peakRssKiB(service.pid) / 1024;
    await service.parse({ uri: 'file:///w/small.js', text: 'zzfx(2)' });
    const after = rssKiB(service.pid) / 1024;
    t.diagnostic(`RSS ${idle.toFixed(0)} MiB idle, ${peak.toFixed(0)} MiB at the peak, ${after.toFixed(0)} MiB after`);
    assert.ok(peak - idle > 100, 'the document should have needed memory');
    assert.ok(after - idle < 30, `RSS after the large document is ${(after - idle).toFixed(0)} MiB above idle`);
    assert.deepEqual(await service.shutdown(), { code: 0, signal: null });
  });
});
