'use strict';
// Turns a "zzfx.call" finding into sound with the zzfx package's own sample
// builder, and the samples into the bytes of a WAV file.

// Node's modules come through process.getBuiltinModule where Node has it: an ES
// module bundle of this file has no require() for them.
const { createRequire } = process.getBuiltinModule?.('node:module') ?? require('node:module');
const { pathToFileURL } = process.getBuiltinModule?.('node:url') ?? require('node:url');
const { WaveFile } = require('wavefile');

const { ZZFX_PARAM_NAMES, ZzfxRenderError, readZzfxParams } = require('./zzfx-params.js');

/** The seed used when the caller gives none: the same finding always gives the same bytes. */
const DEFAULT_SEED = 0x5eed;

/** Sounds longer than this are refused rather than built: a typo like sustain 1e9 would take all memory. */
const MAX_SECONDS = 60;

let zzfxLoad = null;

/** The zzfx package, an ES module. A literal import() lets bundlers carry it. */
async function importZzfx() {
  try {
    return await import('zzfx');
  } catch (error) {
    if (error?.code !== 'ERR_MODULE_NOT_FOUND') throw error;
    // import() does not search NODE_PATH; require does. (A bundle never gets here: it holds zzfx.)
    return import(pathToFileURL(createRequire(__filename).resolve('zzfx')).href);
  }
}

/**
 * The package's ZZFX object. Loading it creates an AudioContext, which Node
 * lacks; a bare stand-in is there only while the module loads, since the
 * sample builder never touches it.
 */
function loadZzfx() {
  zzfxLoad ??= (async () => {
    const hadAudioContext = 'AudioContext' in globalThis;
    if (!hadAudioContext) globalThis.AudioContext = class AudioContextStandIn {};
    try {
      return (await importZzfx()).ZZFX;
    } finally {
      if (!hadAudioContext) delete globalThis.AudioContext;
    }
  })();
  return zzfxLoad;
}

/** A small deterministic generator of numbers in [0, 1) (mulberry32). */
function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/**
 * Runs `build` with Math.random drawn from `seededRandom(seed)`. ZzFX
 * randomises the pitch of every sound it builds; the builder is synchronous,
 * so no other code can see the swapped generator.
 */
function withSeededRandom(seed, build) {
  const original = Math.random;
  Math.random = seededRandom(seed);
  try {
    return build();
  } finally {
    Math.random = original;
  }
}

/** Samples that the builder would produce for `params`, counted the way it counts them. */
function expectedLength(params, sampleRate) {
  const at = (name, fallback) => params[ZZFX_PARAM_NAMES.indexOf(name)] ?? fallback;
  const attack = at('attack', 0) * sampleRate || 9;
  const seconds = [at('decay', 0), at('sustain', 0), at('release', 0.1), at('delay', 0)];
  return attack + seconds.reduce((sum, s) => sum + s * sampleRate, 0);
}

/** The bytes of a mono 16-bit PCM WAV file of `samples` (floats, full scale ±1, clipped beyond). */
function encodeWav(samples, sampleRate) {
  const pcm = new Int16Array(samples.length);
  for (let i = 0; i < samples.length; i++) pcm[i] = Math.round(Math.max(-1, Math.min(1, samples[i])) * 32767);
  const wav = new WaveFile();
  wav.fromScratch(1, sampleRate, '16', pcm);
  return wav.toBuffer();
}

/**
 * Renders a "zzfx.call" finding of the document `text` (the full text it was
 * found in) with the zzfx package.
 *
 * The parameter list is read from the source at the finding's argument range,
 * or at its variable's initializer, not from `payload.params`. The result is
 * the same for the same finding, text and seed. Rejects with a ZzfxRenderError
 * whose message names the expression that cannot be read, or says why the
 * sound cannot be built.
 * @param {import('./protocol.js').Finding} finding
 * @param {string} text
 * @param {{ seed?: number }} [options]
 * @returns {Promise<{ params: (number | undefined)[], sampleRate: number, samples: Float64Array, wav: Uint8Array }>}
 */
async function renderZzfx(finding, text, options = {}) {
  const params = readZzfxParams(finding, text);
  const zzfx = await loadZzfx();
  const sampleRate = zzfx.sampleRate;
  const length = expectedLength(params, sampleRate);
  if (!(length >= 1)) throw new ZzfxRenderError('its parameters give a sound with no samples');
  if (length > MAX_SECONDS * sampleRate) {
    throw new ZzfxRenderError(`its parameters give a sound of ${(length / sampleRate).toFixed(0)} s, longer than the ${MAX_SECONDS} s rendered`);
  }
  // zzfx() ignores arguments past its last parameter; passing a long list would overflow the stack.
  const used = params.slice(0, ZZFX_PARAM_NAMES.length);
  const samples = Float64Array.from(withSeededRandom(options.seed ?? DEFAULT_SEED, () => zzfx.buildSamples(...used)));
  if (samples.length === 0) throw new ZzfxRenderError('its parameters give a sound with no samples');
  return { params, sampleRate, samples, wav: encodeWav(samples, sampleRate) };
}

module.exports = {
  DEFAULT_SEED,
  MAX_SECONDS,
  ZZFX_PARAM_NAMES,
  ZzfxRenderError,
  encodeWav,
  expectedLength,
  loadZzfx,
  readZzfxParams,
  renderZzfx,
  seededRandom,
  withSeededRandom,
};
