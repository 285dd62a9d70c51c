// Rendering ZzFX calls found by the service: renderZzfx must give exactly the
// samples that the zzfx package's own builder gives for the positional list
// written by hand, with the same seed; calls it cannot read must say which
// expression stops them.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { DEFAULT_SEED, renderZzfx } from '../../client/render.mjs';
import { seededRandom } from '../../client/lib/render.js';
import { scratch, start } from './helpers.mjs';

const require = createRequire(import.meta.url);

/** The zzfx package's ZZFX object, loaded here on its own. */
async function packageZzfx() {
  globalThis.AudioContext ??= class {}; // the package makes one at load; building never uses it
  return (await import(pathToFileURL(require.resolve('zzfx')).href)).ZZFX;
}

/** What the package builds for `params` while Math.random is the seeded generator. */
async function built(params, seed) {
  const zzfx = await packageZzfx();
  const original = Math.random;
  Math.random = seededRandom(seed);
  try {
    return Float64Array.from(zzfx.buildSamples(...params));
  } finally {
    Math.random = original;
  }
}

/** The text's first "zzfx.call" finding, as the service reports it. */
async function zzfxFinding(t, text, name = 'sound.ts') {
  const service = start(t);
  await service.initialize({ workspaceRoot: 'file:///w', storageUri: scratch(t) });
  const { findings } = await service.parse({ uri: `file:///w/${name}`, text });
  await service.shutdown();
  const finding = findings.find((f) => f.kind === 'zzfx.call');
  assert.ok(finding, `no zzfx.call in ${text}`);
  return finding;
}

/* eslint-disable no-sparse-arrays */
const RENDERED = [
  { label: 'inline arguments', text: 'zzfx(1, .05, 880, .01, .1, .2);', params: [1, .05, 880, .01, .1, .2] },
  {
    label: 'a spread array with holes',
    text: 'zzfx(...[, , 1675, , .06, .24, 1, 1.82, , , 837, .06]);',
    params: [, , 1675, , .06, .24, 1, 1.82, , , 837, .06],
  },
  {
    label: 'a call through a declared variable',
    text: 'const hit = [2, .1, 160, .02, .1, .4, 4, 2.3, , , , , , 1.1, , .6, .1, .4, .2];\nfunction f() {\n  zzfx(...hit);\n}\n',
    params: [2, .1, 160, .02, .1, .4, 4, 2.3, , , , , , 1.1, , .6, .1, .4, .2],
  },
  {
    label: 'negative and exponent literals',
    text: 'zzfx(...[1.2, , 5.5e1, .1, .5, .9, 2, .4, -0.5, -1E-2, , , , , , 2e-1])',
    params: [1.2, , 55, .1, .5, .9, 2, .4, -0.5, -0.01, , , , , , 0.2],
  },
  {
    label: 'undefined, a comment, double signs and a trailing comma',
    text: 'zzfx(1, undefined, 440, /* attack */ .01, - -0.2, +0.3,)',
    params: [1, undefined, 440, .01, 0.2, 0.3],
  },
  {
    label: 'a variable declared after the use, exported, as const',
    text: 'play(() => zzfx(...later));\nexport const later = [.5, , 300, , , .2] as const;\n',
    params: [.5, , 300, , , .2],
  },
  { label: 'a variable passed whole is the first parameter', text: 'const loud = 1.5;\nzzfx(loud);', params: [1.5] },
  { label: 'no arguments at all', text: 'zzfx()', params: [] },
];

const UNRENDERABLE = [
  { label: 'a name in a position', text: 'zzfx(1, .05, 880 + combo * 40, .01)', error: /^`880 \+ combo \* 40` at position 3 \(frequency\) is not a number literal$/ },
  { label: 'a name in a spread array', text: 'zzfx(...[volume, , 220])', error: /^`volume` at position 1 \(volume\) is not a number literal$/ },
  { label: 'an infinite literal', text: 'zzfx(...[1, , 1e400])', error: /^`1e400` at position 3 \(frequency\) is too large to be a finite number$/ },
  { label: 'a missing declaration', text: 'function pause() {\n  const tick = [.4, , 1800];\n  zzfx(...tick);\n}', error: /^`tick` has no top-level declaration in this file/ },
  { label: 'a declaration without a value', text: 'let later;\nzzfx(...later);', error: /^`later` is declared without a value$/ },
  { label: 'a variable that holds no array', text: 'const s = make();\nzzfx(...s);', error: /^`s` holds `make\(\)`, not an array literal$/ },
  { label: 'a spread of a call', text: 'zzfx(...sounds.get("hit"), 1)', error: /^`\.\.\.sounds\.get\("hit"\)` at position 1 \(volume\) spreads something other than an array literal$/ },
  { label: 'a string', text: "zzfx(1, '0.5')", error: /^`'0\.5'` at position 2 \(randomness\) is not a number literal$/ },
  { label: 'a hexadecimal that is a BigInt', text: 'zzfx(1, 0, 0x10n)', error: /^`0x10n` at position 3 \(frequency\) is a BigInt literal, not a number$/ },
  { label: 'a sound too long to build', text: 'zzfx(1, 0, 220, 0, 1e7)', error: /^its parameters give a sound of 10000000 s, longer than the 60 s rendered$/ },
];

describe('renderZzfx', () => {
  for (const row of RENDERED) {
    test(`gives the package's samples for ${row.label}`, async (t) => {
      const finding = await zzfxFinding(t, row.text);
      for (const seed of [DEFAULT_SEED, 7]) {
        const sound = await renderZzfx(finding, row.text, { seed });
        assert.deepEqual(sound.params, Array.from(row.params), "holes read as undefined");
        assert.deepEqual(sound.samples, await built(row.params, seed), `seed ${seed}`);
        assert.equal(sound.sampleRate, 44100);
      }
    });
  }

  for (const row of UNRENDERABLE) {
    test(`refuses ${row.label}`, async (t) => {
      const finding = await zzfxFinding(t, row.text);
      await assert.rejects(renderZzfx(finding, row.text), (error) => {
        assert.equal(error.name, 'ZzfxRenderError');
        assert.match(error.message, row.error);
        return true;
      });
    });
  }

  test('seeds the randomness for the render only, and defaults the seed', async (t) => {
    const text = 'zzfx(...[1, .5, 440])'; // randomness .5: seeds give clearly different pitches
    const finding = await zzfxFinding(t, text);
    const random = Math.random;
    const first = await renderZzfx(finding, text);
    assert.equal(Math.random, random, 'Math.random is put back');
    assert.deepEqual((await renderZzfx(finding, text)).wav, first.wav);
    assert.deepEqual((await renderZzfx(finding, text, { seed: DEFAULT_SEED })).samples, first.samples);
    assert.notDeepEqual((await renderZzfx(finding, text, { seed: 99 })).samples, first.samples);
  });

  test('writes mono 16-bit PCM at 44.1 kHz, clipped at full scale', async (t) => {
    const text = 'zzfx(...[8, 0, 220, , .05, 0])'; // volume 8 x the package's .3 goes past full scale
    const finding = await zzfxFinding(t, text);
    const { samples, wav } = await renderZzfx(finding, text);
    const view = new DataView(wav.buffer, wav.byteOffset, wav.byteLength);
    const ascii = (at, n) => String.fromCharCode(...wav.subarray(at, at + n));
    assert.deepEqual([ascii(0, 4), ascii(8, 4), ascii(12, 4), ascii(36, 4)], ['RIFF', 'WAVE', 'fmt ', 'data']);
    assert.deepEqual([view.getUint16(20, true), view.getUint16(22, true), view.getUint32(24, true), view.getUint16(32, true), view.getUint16(34, true)],
      [1, 1, 44100, 2, 16], 'PCM, mono, rate, block align, bits');
    assert.equal(view.getUint32(40, true), samples.length * 2);
    const pcm = Array.from({ length: samples.length }, (_, i) => view.getInt16(44 + 2 * i, true));
    assert.equal(Math.max(...pcm), 32767);
    assert.equal(Math.min(...pcm), -32767, 'negative overflow clips instead of wrapping');
    const i = samples.findIndex((s) => Math.abs(s) > 0.01 && Math.abs(s) < 0.9);
    assert.equal(pcm[i], Math.round(samples[i] * 32767));
  });

  test('a list far longer than ZzFX\'s parameters renders like its first ones', async () => {
    const text = `zzfx(...[1, 0, 330, , .05${', 0'.repeat(300_000)}])`;
    const finding = { kind: 'zzfx.call', payload: { argRange: { start: { line: 0, character: 5 }, end: { line: 0, character: text.length - 1 } } } };
    const sound = await renderZzfx(finding, text);
    assert.equal(sound.params.length, 300_005);
    assert.deepEqual(sound.samples, await built([1, 0, 330, , .05, ...Array(16).fill(0)], DEFAULT_SEED));
  });

  test('refuses findings of other kinds', async () => {
    const song = { kind: 'zzfxm.song', payload: { argRange: { start: { line: 0, character: 6 }, end: { line: 0, character: 8 } } } };
    await assert.rejects(renderZzfx(song, 'zzfxm([])'), { name: 'ZzfxRenderError', message: 'a "zzfxm.song" finding is not a zzfx call' });
  });
});
