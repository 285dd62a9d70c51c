// Rendering ZzFX calls found by the service: renderZzfx must give exactly the
// samples that the zzfx package's own builder gives for the positional list
// written by hand, with the same seed; calls it cannot read must say which
// expression stops them.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { DEFAULT_SEED, renderZzfx } from '../../client/render.mjs';
import { describe as describeFinding, sourceFile } from 'tessaly-report/describe';
import { seededRandom, zzfxLength } from '../../client/lib/render.js';
import { MAX_SOURCE } from '../../client/lib/zzfx-params.js';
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

/**
 * A finding for the first call in `text` that is a one-line zzfx(...), made
 * by hand the way the service makes it: the call's range and the range
 * between its parentheses.
 */
function handMade(text, line = 0) {
  const lineText = text.split('\n')[line];
  const start = lineText.indexOf('zzfx(');
  const open = start + 4;
  const close = lineText.lastIndexOf(')');
  const at = (character) => ({ line, character });
  return {
    kind: 'zzfx.call',
    range: { start: at(start), end: at(close + 1) },
    payload: { params: [], argRange: { start: at(open + 1), end: at(close) } },
  };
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

  test('a list longer than ZzFX\'s parameters renders like its first 21; an argument text past MAX_SOURCE is refused unread', async (t) => {
    const long = `zzfx(...[1, 0, 330, , .05${', 0'.repeat(2_000)}])`;
    const sound = await renderZzfx(handMade(long), long);
    assert.equal(sound.params.length, 21, 'zzfx() reads 21 positions');
    assert.deepEqual(sound.samples, await built([1, 0, 330, , .05, ...Array(16).fill(0)], DEFAULT_SEED));
    const huge = `zzfx(...[1, 0, 330, , .05${', 0'.repeat(1_000_000)}])`;
    await assert.rejects(renderZzfx(handMade(huge), huge),
      { name: 'ZzfxRenderError', message: `its argument range holds ${huge.length - 6} characters, more than the ${MAX_SOURCE} read for one sound` });
    const declared = `const s = [1${', 0'.repeat(10_000)}];\nzzfx(...s);`;
    const finding = await zzfxFinding(t, declared);
    await assert.rejects(renderZzfx(finding, declared), { name: 'ZzfxRenderError', message: /^the declaration range of `s` holds 30003 characters, more than the 16384/ });
  });

  test('refuses findings of other kinds', async () => {
    const song = { kind: 'zzfxm.song', payload: { argRange: { start: { line: 0, character: 6 }, end: { line: 0, character: 8 } } } };
    await assert.rejects(renderZzfx(song, 'zzfxm([])'), { name: 'ZzfxRenderError', message: 'a "zzfxm.song" finding is not a zzfx call' });
  });
});

// The five times as positions 4 (attack), 5 (sustain), 6 (release), 17 (delay) and 19 (decay).
const timed = ([attack, sustain, release, delay, decay]) => [1, 0, 220, attack, sustain, release, , , , , , , , , , , delay, , decay];

describe('the length of a sound', () => {
  // Opposite and fractional times, where the order of the sum and the 32-bit truncation decide the count.
  const LENGTHS = [
    [, , , , ],
    [.5, , -.3, .2, ],
    [, .1, .2, , .05],
    [1.2345678, .3333333, .1111111, .0000226757, .77777],
    [-.2, .3, .1, , ],
    [.0001, , 0, , ],
    [30, -29.5, , , ],
    [, 59.8, , , ],
    // 122,597 samples with the attack added first, as the builder adds it; 122,598 with it added last.
    [.3208624, .6821847, .4784056, .5636343, .734913],
  ];
  for (const times of LENGTHS) {
    test(`is counted as the builder counts it for attack, sustain, release, delay, decay = ${times.map(String).join(', ')}`, async () => {
      const zzfx = await packageZzfx();
      const params = timed(times);
      assert.equal(zzfxLength(params, 44100), zzfx.buildSamples(...params).length);
    });
  }

  const REFUSED = [
    { label: 'huge opposite attack and release (the 32-bit sum wraps)', times: [97391.6, , -97391.6, , ], error: /too large in magnitude/ },
    { label: 'huge opposite release and delay', times: [, , 4e4, -4e4, ], error: /too large in magnitude/ },
    { label: '2^100 against -2^100', times: [2 ** 100, , -(2 ** 100), , ], error: /too large in magnitude/ },
    { label: 'a sum over 60 s', times: [20, 20, 20.1, , ], error: /^its parameters give a sound of 60\.1 s, longer than the 60 s rendered$/ },
    { label: 'a sum of 1e300 s', times: [, 1e300, , , ], error: /longer than the 60 s rendered$/ },
    { label: 'a sum below one sample', times: [-1, , , , ], error: /^its parameters give a sound with no samples$/ },
  ];
  for (const row of REFUSED) {
    test(`refuses ${row.label} before building`, async () => {
      const params = timed(row.times).map((value) => (value === undefined ? undefined : Number(value)));
      const text = `zzfx(...[${params.map((value) => (value === undefined ? '' : String(value))).join(',')}])`;
      assert.throws(() => zzfxLength(params, 44100), { name: 'ZzfxRenderError', message: row.error });
      await assert.rejects(renderZzfx(handMade(text), text), { name: 'ZzfxRenderError', message: row.error });
    });
  }

  const OVERFLOWS = [
    { label: 'a repeat time that wraps its 32-bit truncation', text: 'zzfx(...[1, 0, 220, , .1, , , , , , , , 1e6])', error: /^position 13 \(repeatTime\) holds 1000000, too large in magnitude for ZzFX's arithmetic$/ },
    { label: 'a bit crush that wraps its 32-bit truncation', text: 'zzfx(...[1, 0, 220, , .1, , , , , , , , , , , 1e8])', error: /^position 16 \(bitCrush\) holds 100000000, too large in magnitude/ },
    { label: 'a shape curve whose power overflows', text: 'zzfx(...[1, 0, 220, , .01, , , -1e300])', error: /^its parameters overflow ZzFX's arithmetic: some samples are not numbers$/ },
  ];
  for (const row of OVERFLOWS) {
    test(`refuses ${row.label}`, async () => {
      await assert.rejects(renderZzfx(handMade(row.text), row.text), { name: 'ZzfxRenderError', message: row.error });
    });
  }

  test('a caller\'s allowance refuses a longer sound with overAllowance set, and builds one that fits', async () => {
    const text = 'zzfx(1, 0, 220, 0, 1.5)';
    await assert.rejects(renderZzfx(handMade(text), text, { maxSeconds: 1 }), (error) => {
      assert.equal(error.name, 'ZzfxRenderError');
      assert.equal(error.overAllowance, true);
      return true;
    });
    assert.equal((await renderZzfx(handMade(text), text, { maxSeconds: 2 })).samples.length, zzfxLength([1, 0, 220, 0, 1.5], 44100));
  });
});

describe('a finding that does not fit the text', () => {
  const text = 'const s = [1, , 330];\nzzfx(...s);\nzzfx(1, 0, 440);\n';
  const call = handMade(text, 2);
  const range = (a, b, c, d) => ({ start: { line: a, character: b }, end: { line: c, character: d } });
  const withArgs = (argRange) => ({ ...call, payload: { ...call.payload, argRange } });
  const CASES = [
    { label: 'an argument range past the end of the text', finding: withArgs(range(2, 5, 9, 0)), error: /^its argument range lies past the end of its line or of the text: the finding is stale/ },
    { label: 'an argument range past the end of its line', finding: withArgs(range(2, 5, 2, 40)), error: /^its argument range lies past the end/ },
    { label: 'a reversed argument range', finding: withArgs(range(2, 14, 2, 5)), error: /^its argument range ends before it starts/ },
    { label: 'an argument range of negative or fractional positions', finding: withArgs(range(2, -1, 2, 1.5)), error: /^its argument range is not a range of lines and characters/ },
    { label: 'no argument range', finding: withArgs(undefined), error: /^its argument range is missing/ },
    { label: 'no payload', finding: { kind: 'zzfx.call', range: call.range }, error: /^the finding has no payload$/ },
    { label: 'no range', finding: { ...call, range: undefined }, error: /^its range is missing/ },
    { label: 'no finding at all', finding: null, error: /^no finding was given$/ },
    { label: 'an argument range that is not between a call\'s parentheses', finding: withArgs(range(2, 8, 2, 14)), error: /^its argument range is not between the parentheses of a call in this text/ },
    {
      label: 'a declaration range past the end of the text',
      finding: { ...handMade(text, 1), payload: { params: [], argRange: range(1, 5, 1, 9), varRef: { name: 's', defUri: 'file:///w/sound.js', defRange: range(0, 10, 7, 0) } } },
      error: /^the declaration range of `s` lies past the end of its line or of the text: the finding is stale/,
    },
    {
      label: 'a reversed declaration range',
      finding: { ...handMade(text, 1), payload: { params: [], argRange: range(1, 5, 1, 9), varRef: { name: 's', defUri: 'file:///w/sound.js', defRange: range(0, 20, 0, 10) } } },
      error: /^the declaration range of `s` ends before it starts/,
    },
  ];
  for (const row of CASES) {
    test(`is refused with a reason: ${row.label}`, async () => {
      await assert.rejects(renderZzfx(row.finding, text), (error) => {
        assert.equal(error.name, 'ZzfxRenderError', error.stack);
        assert.match(error.message, row.error);
        return true;
      });
    });
  }

  test('a finding rendered against another text is refused, not played as ZzFX\'s default sound', async (t) => {
    const finding = await zzfxFinding(t, 'zzfx(1, 0, 440);');
    assert.equal((await renderZzfx(finding, 'zzfx(1, 0, 440);')).params.length, 3);
    for (const other of ['let a = b;', 'x = [1, 2, 3];  ', '', '(1, 0, 440)']) {
      await assert.rejects(renderZzfx(finding, other), { name: 'ZzfxRenderError' }, JSON.stringify(other));
    }
  });
});

test('rendering never leaves Math.random swapped or an AudioContext global across a turn of the event loop', async () => {
  // A fresh process, so that zzfx is loaded by the render itself.
  const script = `
    import { renderZzfx } from ${JSON.stringify(pathToFileURL('client/render.mjs').href)};
    const random = Math.random;
    const seen = [];
    const look = () => {
      if ('AudioContext' in globalThis) seen.push('AudioContext');
      if (Math.random !== random) seen.push('Math.random');
    };
    const text = 'zzfx(1, .5, 440)';
    const finding = { kind: 'zzfx.call', range: { start: { line: 0, character: 0 }, end: { line: 0, character: 16 } },
      payload: { params: [], argRange: { start: { line: 0, character: 5 }, end: { line: 0, character: 15 } } } };
    const timer = setInterval(look, 0);
    const pending = [renderZzfx(finding, text), renderZzfx(finding, text, { seed: 3 })];
    look();
    queueMicrotask(look);
    setImmediate(look);
    const sounds = await Promise.all(pending);
    clearInterval(timer);
    console.log(JSON.stringify({ seen: [...new Set(seen)], samples: sounds.map((s) => s.samples.length) }));
  `;
  const run = spawnSync(process.execPath, ['--input-type=module', '-e', script], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  assert.equal(run.stderr, '', 'no warning');
  const { seen, samples } = JSON.parse(run.stdout);
  assert.deepEqual(seen, []);
  assert.ok(samples.every((n) => n > 0));
});

describe('the one-line description of a ZzFX call', () => {
  const CASES = [
    { text: 'zzfx(1,0,330 /* note */)', line: /^params volume 1, randomness 0, frequency 330$/ },
    { text: 'zzfx(...[,,925,.04])', line: /^params frequency 925, attack 0\.04$/ },
    { text: 'zzfx()', line: /^params all defaults$/ },
    { text: 'const hit = [2, , 160];\nzzfx(...hit);', line: /^params from hit \(declared on line 1\): volume 2, frequency 160$/ },
    { text: 'zzfx(1, .05, 880 + combo * 40, .01)', line: /^not renderable: zzfx\(1, \.05, 880 \+ combo \* 40, \.01\)$/ },
    { text: 'function f() {\n  const t = [1];\n  zzfx(...t);\n}', line: /^not renderable: zzfx\(\.\.\.t\); t \(no top-level declaration found\)$/ },
  ];
  for (const row of CASES) {
    test(`names the parameters the renderer reads, or shows the source: ${row.text.replaceAll('\n', ' ')}`, async (t) => {
      const finding = await zzfxFinding(t, row.text);
      assert.match(describeFinding(sourceFile(row.text), finding), row.line);
    });
  }
});
