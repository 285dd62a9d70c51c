// Rendering ZzFXM songs found by the service: renderZzfxm must give exactly
// the samples that littlejsengine's zzfxM() gives for the song written by hand
// as arrays, with the same seed; songs it cannot read or should not build
// must say why, before any work in proportion to their length.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';

import { startService } from '../../client/index.mjs';
import { DEFAULT_SEED, renderZzfxm } from '../../client/render.mjs';
import { seededRandom } from '../../client/lib/render.js';
import { SERVICE_BIN } from './helpers.mjs';

const require = createRequire(import.meta.url);

/** zzfxM() of the plugin file, loaded here on its own, each note built by the zzfx package. */
async function referenceZzfxm() {
  globalThis.AudioContext ??= class {}; // the zzfx package makes one at load; building never uses it
  const { ZZFX } = await import(pathToFileURL(require.resolve('zzfx')).href);
  const file = join(dirname(require.resolve('littlejsengine/package.json')), 'plugins/zzfxm.js');
  const context = vm.createContext({ zzfxG: (...p) => ZZFX.buildSamples(...p), audioDefaultSampleRate: 44100, Sound: class {} });
  vm.runInContext(readFileSync(file, 'utf8'), context);
  return context.zzfxM;
}

/** The left and right samples zzfxM() gives for the song's arrays while Math.random is the seeded generator. */
async function built(song, seed) {
  const zzfxM = await referenceZzfxm();
  const original = Math.random;
  Math.random = seededRandom(seed);
  try {
    return zzfxM(...song).map((channel) => Float64Array.from(channel, (v) => v || 0));
  } finally {
    Math.random = original;
  }
}

// One service for every test of this file: the songs only need their findings.
let service;
let storage;
before(async () => {
  storage = mkdtempSync(join(tmpdir(), 'tessaly-song-'));
  service = startService({ binary: SERVICE_BIN });
  await service.initialize({ workspaceRoot: 'file:///w', storageUri: storage });
});
after(async () => {
  await service.shutdown();
  rmSync(storage, { recursive: true, force: true });
});

/** The text's first "zzfxm.song" finding, as the service reports it. */
async function songFinding(text, name = 'music.ts') {
  const { findings } = await service.parse({ uri: `file:///w/${name}`, text });
  const finding = findings.find((f) => f.kind === 'zzfxm.song');
  assert.ok(finding, `no zzfxm.song in ${text}`);
  return finding;
}

/* eslint-disable no-sparse-arrays */
const RENDERED = [
  {
    label: 'inline arguments',
    text: 'zzfxM([[, 0, 400], [, 0, 200]], [[[0, -1, 1, 0, 9, 1], [1, 1, 0, 12, 17, -1]]], [0, 0], 120);',
    song: [[[, 0, 400], [, 0, 200]], [[[0, -1, 1, 0, 9, 1], [1, 1, 0, 12, 17, -1]]], [0, 0], 120],
  },
  {
    label: 'a spread variable whose instruments are another variable',
    text: [
      'const instruments = [',
      '  [.5, 0, 400, , , , 1],          // soft lead',
      '  [2, 0, 80, , .05, .2, 2, 3],    // bass',
      '];',
      'export const theme = [instruments, [[',
      '  [0, -1, 13, , 15, , 17, , 20, , 17, , 15],',
      '  [1, 1, 1, , , 1, 1, , , 1, , 1, ],',
      ']], [0, 0, 0], 110];',
      'play(zzfxM(...theme));',
    ].join('\n'),
    song: [[[.5, 0, 400, , , , 1], [2, 0, 80, , .05, .2, 2, 3]],
      [[[0, -1, 13, , 15, , 17, , 20, , 17, , 15], [1, 1, 1, , , 1, 1, , , 1, , 1]]], [0, 0, 0], 110],
  },
  {
    label: 'a spread array literal with the tracker\'s metadata after the BPM, and the default BPM',
    text: 'zzfxm(...[[[1, 0, 300, , .2]], [[[0, 0, 12, , -1, 24.5, 12]]], [0, 0], undefined, { title: "x" }])',
    song: [[[1, 0, 300, , .2]], [[[0, 0, 12, , -1, 24.5, 12]]], [0, 0], undefined],
  },
  {
    label: 'patterns with channels of their own lengths, signs, comments and as const',
    text: [
      'const bass = [2, 0, 80, , .05, .2, 2] as const;',
      'const song = [[bass, [.4, 0, 600, /* short */ .01, , .1]], [',
      '  [[0, -.5, 1, 5, 8, , 3], [1, +.5, 13, , 20]],',
      '  [[1, 0, 20, - -8, 3]],',
      '], [0, 1, 0], 90] as const;',
      'zzfxM(...song);',
    ].join('\n'),
    song: [[[2, 0, 80, , .05, .2, 2], [.4, 0, 600, .01, , .1]],
      [[[0, -.5, 1, 5, 8, , 3], [1, .5, 13, , 20]], [[1, 0, 20, 8, 3]]], [0, 1, 0], 90],
  },
  {
    label: 'a second channel that outlasts the first, and a pattern with no rows',
    text: 'zzfxM([[1, 0, 330, , .1]], [[[0, 0, 1], [0, .3, 8, 1, , 3, 1]], [[0, 0]]], [0, 1, 0], 200)',
    song: [[[1, 0, 330, , .1]], [[[0, 0, 1], [0, .3, 8, 1, , 3, 1]], [[0, 0]]], [0, 1, 0], 200],
    outlasts: true, // the song runs past the rows of its first channels
  },
  {
    label: 'instruments that are another declared name',
    text: 'const other = [[1, 0, 330, , .1]];\nconst ins = other;\nzzfxM(ins, [[[0, 0, 1, 5]]], [0]);',
    song: [[[1, 0, 330, , .1]], [[[0, 0, 1, 5]]], [0]],
  },
];

const UNRENDERABLE = [
  { label: 'a call in a note', text: 'zzfxM([[1]], [[[0, 0, note(3), 4]]], [0])', error: /^`note\(3\)` at patterns\[0\]\[0\]\[2\] \(line 1\) is not a number literal, an array literal or a declared name$/ },
  { label: 'a name declared nowhere', text: 'zzfxM(ins, [[[0, 0, 1]]], [0])', error: /^`ins` at instruments \(line 1\) is not declared with a value in this file$/ },
  { label: 'a name declared twice', text: 'let a = [[1]];\nif (x) { let a = [[2]]; }\nzzfxM(a, [[[0, 0, 1]]], [0])', error: /^`a` at instruments \(line 3\) is declared more than once in this file$/ },
  { label: 'a value that refers to itself', text: 'const a = [[1], a];\nzzfxM(a, [[[0, 0, 1]]], [0])', error: /^`a` at instruments\[1\] \(line 1\) refers to its own value$/ },
  { label: 'a string', text: "zzfxM([[1]], [[[0, 0, 1]]], [0], '120')", error: /^`'120'` at BPM \(line 1\) is not a number literal/ },
  { label: 'a spread inside a pattern', text: 'zzfxM([[1]], [[[0, 0, ...notes]]], [0])', error: /^`\.\.\.notes` at patterns\[0\]\[0\]\[2\] \(line 1\) spreads inside an array$/ },
  { label: 'a sequence entry that names no pattern', text: 'zzfxM([[1]], [[[0, 0, 1]]], [0, 2])', error: /^sequence\[1\] is 2, which names no pattern$/ },
  { label: 'a note of an instrument that is not there', text: 'zzfxM([[1]], [[[3, 0, 1]]], [0])', error: /^patterns\[0\]\[0\]\[0\] is 3, which names no instrument$/ },
  { label: 'a nested array in a channel', text: 'zzfxM([[1]], [[[0, 0, [1]]]], [0])', error: /^patterns\[0\]\[0\]\[2\] is not a number$/ },
  {
    label: 'a song of more than five minutes (1,201 rows at 60 BPM)',
    text: `zzfxM([[1]], [[[0, 0${', 1'.repeat(1201)}]]], [0], 60)`,
    error: /^its sequence gives a song of 300 s, longer than the 300 s rendered$/,
  },
  { label: 'notes too long to build', text: 'zzfxM([[1, 0, 220, 0, 1e7]], [[[0, 0, 1]]], [0])', error: /^instruments\[0\] gives notes of 10000000 s, longer than the 60 s rendered$/ },
  {
    label: 'many channels over a long sequence',
    text: `zzfxM([[1]], [[${'[0, 0, 1], '.repeat(3000)}]], [${'0, '.repeat(400)}])`,
    error: /^its 3000 channels and 400 sequence entries take more work to build than one song is given$/,
  },
  {
    label: 'arrays nested a hundred thousand deep, read without recursion',
    text: `zzfxM(${'['.repeat(100_000)}${']'.repeat(100_000)}, [[[0, 0, 1]]], [0])`,
    error: /^instruments\[0\]\[0\] is not a number$/,
  },
  { label: 'a song at 0 BPM', text: 'zzfxM([[1]], [[[0, 0, 1]]], [0], 0)', error: /^its sequence gives a song with no samples$/ },
  // A declaration's initializer ends at its `;`: the message quotes only it.
  { label: 'instruments that are another name, declared nowhere', text: 'const ins = other;\nconst pat = [[[0, 0, 1]]];\nzzfxM(ins, pat, [0])', error: /^`other` at instruments \(line 1\) is not declared with a value in this file$/ },
  { label: 'instruments made by a call', text: 'const ins = make();\nconst pat = [[[0, 0, 1]]];\nzzfxM(ins, pat, [0])', error: /^`make\(\)` at instruments \(line 1\) is not a number literal, an array literal or a declared name$/ },
  { label: 'a string holding a comma', text: "zzfxM([[1]], [[[0, 0, 1]]], [0], '1,2')", error: /^`'1,2'` at BPM \(line 1\) is not a number literal/ },
  { label: 'a member of a name', text: 'const a = [[1]];\nzzfxM(a.b, [[[0, 0, 1]]], [0])', error: /^`a\.b` at instruments \(line 2\) is not a number literal, an array literal or a declared name$/ },
];

/** Samples per row at `bpm`, and the rows that the sequence plays: the first channel of each pattern, less its two settings. */
function songSamples([, patterns, sequence, bpm = 125]) {
  const rows = sequence.reduce((sum, p) => sum + patterns[p][0].length - 2, 0);
  return rows * Math.trunc(44100 * 60 / bpm / 4);
}

describe('renderZzfxm', () => {
  for (const row of RENDERED) {
    test(`gives zzfxM()'s samples for ${row.label}`, async () => {
      const finding = await songFinding(row.text);
      for (const seed of [DEFAULT_SEED, 7]) {
        const rendered = await renderZzfxm(finding, row.text, { seed });
        const [left, right] = await built(row.song, seed);
        if (!row.outlasts) assert.equal(rendered.channels[0].length, songSamples(row.song), 'the sequence\'s rows at its BPM');
        assert.deepEqual(rendered.channels, [left, right], `seed ${seed}`);
        assert.ok(left.some((v) => Math.abs(v) > 0.05), 'not silent');
      }
    });
  }

  for (const row of UNRENDERABLE) {
    test(`refuses ${row.label}`, async () => {
      const finding = await songFinding(row.text);
      await assert.rejects(renderZzfxm(finding, row.text), (error) => {
        assert.equal(error.name, 'ZzfxRenderError');
        assert.match(error.message, row.error);
        return true;
      });
    });
  }

  test('a song renders to the same bytes twice; the seed changes them', async () => {
    const text = 'zzfxM([[1, , 300, , .2]], [[[0, 0, 1, 5, 8]]], [0, 0])'; // ZzFX's default randomness, .05
    const finding = await songFinding(text);
    const random = Math.random;
    const first = Buffer.from((await renderZzfxm(finding, text)).wav);
    assert.equal(Math.random, random, 'Math.random is put back');
    assert.ok(first.equals((await renderZzfxm(finding, text)).wav));
    assert.ok(first.equals((await renderZzfxm(finding, text, { seed: DEFAULT_SEED })).wav));
    assert.ok(!first.equals((await renderZzfxm(finding, text, { seed: 99 })).wav));
  });

  test('writes stereo 16-bit PCM at 44.1 kHz, left and right interleaved', async () => {
    const { text } = RENDERED[0];
    const { channels, wav } = await renderZzfxm(await songFinding(text), text);
    const view = new DataView(wav.buffer, wav.byteOffset, wav.byteLength);
    assert.deepEqual([view.getUint16(20, true), view.getUint16(22, true), view.getUint32(24, true), view.getUint16(32, true), view.getUint16(34, true)],
      [1, 2, 44100, 4, 16], 'PCM, stereo, rate, block align, bits');
    assert.equal(view.getUint32(40, true), channels[0].length * 4);
    const i = channels[0].findIndex((s, k) => Math.abs(s) > 0.01 && Math.abs(channels[1][k] - s) > 0.01);
    assert.ok(i > 0, 'the channels are panned apart');
    assert.deepEqual([view.getInt16(44 + 4 * i, true), view.getInt16(46 + 4 * i, true)],
      [Math.round(channels[0][i] * 32767), Math.round(channels[1][i] * 32767)]);
  });

  test('refuses a song whose source is larger than is read for one, before reading it', async () => {
    const text = `zzfxM([[1]], [[[0, 0${', 1'.repeat(600_000)}]]], [0])`;
    const finding = { kind: 'zzfxm.song', payload: { argRange: { start: { line: 0, character: 6 }, end: { line: 0, character: text.length - 1 } } } };
    await assert.rejects(renderZzfxm(finding, text), { name: 'ZzfxRenderError', message: /source is longer than the 1048576 characters read for one song$/ });
  });

  // A channel named in every pattern and a pattern named in every place of the patterns:
  // 180 KB of source that expands to 8 * 10^12 notes. Checked array by array, it is
  // answered at once; walked as it expands, it would hold the process for hours.
  test('a song whose arrays name each other is checked in the size of its source', async () => {
    const k = 20000;
    const text = [
      `const c = [0, 0${', 1'.repeat(k)}];`,
      `const p = [${Array(k).fill('c').join(', ')}];`,
      `const pats = [${Array(k).fill('p').join(', ')}];`,
      'zzfxM([[1, 0, 200, , .01]], pats, [0], 120);',
    ].join('\n');
    const finding = await songFinding(text);
    await assert.rejects(renderZzfxm(finding, text), { name: 'ZzfxRenderError', message: /^its sequence gives a song of 2500 s, longer than the 300 s rendered$/ });
    // A shared channel that names no instrument is refused where it first appears.
    const bad = text.replace('const c = [0, 0', 'const c = [3, 0');
    await assert.rejects(renderZzfxm(await songFinding(bad), bad), { name: 'ZzfxRenderError', message: 'patterns[0][0][0] is 3, which names no instrument' });
  });

  test('refuses findings of other kinds', async () => {
    const call = { kind: 'zzfx.call', payload: { argRange: { start: { line: 0, character: 5 }, end: { line: 0, character: 6 } }, params: [1] } };
    await assert.rejects(renderZzfxm(call, 'zzfx(1)'), { name: 'ZzfxRenderError', message: 'a "zzfx.call" finding is not a ZzFXM song' });
  });
});

test('zzfxm.js is read from beside the running file when a bundle carries it, else from littlejsengine', async () => {
  const { zzfxmFile } = require('../../client/lib/render-song.js');
  const packaged = join(dirname(require.resolve('littlejsengine/package.json')), 'plugins', 'zzfxm.js');
  const here = join(dirname(new URL(import.meta.url).pathname), '..', '..', 'client', 'lib', 'render-song.js');
  assert.equal(zzfxmFile(here), packaged);
  const dist = mkdtempSync(join(tmpdir(), 'zzfxm-beside-'));
  try {
    // A bundle installed with no node_modules above it: only the copy beside it can be found.
    // A fresh process without NODE_PATH (which the test runner may set) looks as such a bundle does.
    const env = { ...process.env };
    delete env.NODE_PATH;
    const lone = spawnSync(process.execPath, ['-e', `require(${JSON.stringify(here)}).zzfxmFile(${JSON.stringify(join(dist, 'extension.js'))})`],
      { env, encoding: 'utf8' });
    assert.notEqual(lone.status, 0);
    assert.match(lone.stderr, /littlejsengine/);
    const { writeFileSync } = await import('node:fs');
    writeFileSync(join(dist, 'zzfxm.js'), '');
    assert.equal(zzfxmFile(join(dist, 'extension.js')), join(dist, 'zzfxm.js'));
  } finally {
    rmSync(dist, { recursive: true, force: true });
  }
});
