'use strict';
// Turns a "zzfx.call" finding into sound with the zzfx package's own sample
// builder, and the samples into the bytes of a WAV file.

const { WaveFile } = require('wavefile');

const { ZZFX_PARAM_NAMES, ZzfxRenderError, readZzfxParams } = require('./zzfx-params.js');

/** The seed used when the caller gives none: the same finding always gives the same bytes. */
const DEFAULT_SEED = 0x5eed;

/** Sounds longer than this are refused rather than built: a typo like sustain 1e9 would take all memory. */
const MAX_SECONDS = 60;

let zzfx = null;

/**
 * The package's ZZFX object, loaded once. Loading the module creates an
 * AudioContext, which Node lacks; a bare stand-in is global only during the
 * synchronous require (the sample builder never touches it), so no other
 * code ever sees it. require() of an ES module is synchronous since Node
 * 20.19, and a bundler carries the literal require.
 */
function zzfxObject() {
  if (zzfx) return zzfx;
  const hadAudioContext = 'AudioContext' in globalThis;
  if (!hadAudioContext) globalThis.AudioContext = class AudioContextStandIn {};
  try {
    zzfx = require('zzfx').ZZFX;
  } finally {
    if (!hadAudioContext) delete globalThis.AudioContext;
  }
  return zzfx;
}

/** The package's ZZFX object (kept async for callers that await it). */
async function loadZzfx() {
  return zzfxObject();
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

/** Parameters that set the length, with ZzFX's defaults. */
const TIME_PARAMS = Object.freeze({ attack: 0, decay: 0, sustain: 0, release: 0.1, delay: 0 });

/**
 * Largest magnitude, in samples, of the five times taken together. Beyond
 * it the builder's 32-bit truncation of their sum wraps, or huge opposite
 * values cancel to a short length while the envelope spans years: the sound
 * means nothing, so it is refused.
 */
const MAX_TIME_SAMPLES = 2 ** 31 - 1;

/**
 * The number of samples the builder makes for `params`, computed as it
 * computes it: attack first (9 samples when it is 0), then decay, sustain,
 * release and delay, each scaled by the rate, summed in that order and
 * truncated to a 32-bit integer. Throws ZzfxRenderError for a sound longer
 * than `maxSeconds`, and for times too large in magnitude for that
 * arithmetic to mean anything.
 */
function zzfxLength(params, sampleRate, maxSeconds = MAX_SECONDS) {
  const at = (name) => params[ZZFX_PARAM_NAMES.indexOf(name)] ?? TIME_PARAMS[name];
  const attack = at('attack') * sampleRate || 9;
  const rest = ['decay', 'sustain', 'release', 'delay'].map((name) => at(name) * sampleRate);
  const sum = attack + rest[0] + rest[1] + rest[2] + rest[3];
  if (sum > maxSeconds * sampleRate) {
    const seconds = sum / sampleRate;
    const error = new ZzfxRenderError(`its parameters give a sound of ${seconds.toFixed(seconds < 100 ? 1 : 0)} s, longer than the ${maxSeconds} s rendered`);
    error.seconds = seconds; // so that a song can name the instrument whose notes are too long
    throw error;
  }
  const magnitude = [attack, ...rest].reduce((total, samples) => total + Math.abs(samples), 0);
  if (!(magnitude <= MAX_TIME_SAMPLES)) {
    throw new ZzfxRenderError('its attack, decay, sustain, release and delay are too large in magnitude to give a length');
  }
  const length = sum | 0;
  if (length < 1) throw new ZzfxRenderError('its parameters give a sound with no samples');
  return length;
}

/** Parameters that the builder truncates to 32-bit integers after scaling: repeat time by the rate, bit crush by 100. */
const INTEGER_SCALES = Object.freeze({ repeatTime: (sampleRate) => sampleRate, bitCrush: () => 100 });

/**
 * Refuses any parameter that is not a finite number (the reader gives none,
 * but a caller's list might), and any that the builder's 32-bit truncation
 * would wrap.
 */
function checkMagnitudes(params, sampleRate) {
  params.forEach((value, i) => {
    if (value !== undefined && !Number.isFinite(value)) {
      throw new ZzfxRenderError(`position ${i + 1} (${ZZFX_PARAM_NAMES[i] ?? 'unused'}) holds ${String(value)}, not a finite number`);
    }
  });
  for (const [name, scale] of Object.entries(INTEGER_SCALES)) {
    const i = ZZFX_PARAM_NAMES.indexOf(name);
    if (params[i] !== undefined && !(Math.abs(params[i] * scale(sampleRate)) <= MAX_TIME_SAMPLES)) {
      throw new ZzfxRenderError(`position ${i + 1} (${name}) holds ${params[i]}, too large in magnitude for ZzFX's arithmetic`);
    }
  }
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
 * A sound longer than MAX_SECONDS, or than `options.maxSeconds` (then the
 * error's `overAllowance` is true), is refused before a sample is built.
 * @param {{ seed?: number, maxSeconds?: number }} [options]
 * @returns {Promise<{ params: (number | undefined)[], sampleRate: number, samples: Float64Array, wav: Uint8Array }>}
 */
/**
 * What renderZzfx checks before it builds a sample, without building one: the
 * parameters as zzfx() reads them, that they are within its arithmetic, and the
 * sound's length in samples. Throws renderZzfx's ZzfxRenderError; thousands of
 * times cheaper than a render, so a lens can ask it.
 */
function checkZzfx(finding, text, options = {}) {
  const params = readZzfxParams(finding, text);
  const sampleRate = zzfxObject().sampleRate;
  checkMagnitudes(params, sampleRate);
  const length = zzfxLength(params, sampleRate);
  const seconds = length / sampleRate;
  const allowed = options.maxSeconds ?? MAX_SECONDS;
  if (seconds > allowed) {
    const error = new ZzfxRenderError(`its sound of ${seconds.toFixed(1)} s is longer than the ${allowed.toFixed(1)} s allowed`);
    error.overAllowance = true;
    throw error;
  }
  return { params, sampleRate, length };
}

async function renderZzfx(finding, text, options = {}) {
  const { params, sampleRate, length } = checkZzfx(finding, text, options);
  const builder = zzfxObject();
  const samples = Float64Array.from(withSeededRandom(options.seed ?? DEFAULT_SEED, () => builder.buildSamples(...params)));
  if (samples.length !== length) throw new ZzfxRenderError(`the builder gave ${samples.length} samples where ${length} were expected`);
  if (!samples.every(Number.isFinite)) throw new ZzfxRenderError('its parameters overflow ZzFX\'s arithmetic: some samples are not numbers');
  return { params, sampleRate, samples, wav: encodeWav(samples, sampleRate) };
}

module.exports = {
  DEFAULT_SEED,
  MAX_SECONDS,
  ZZFX_PARAM_NAMES,
  ZzfxRenderError,
  checkZzfx,
  encodeWav,
  loadZzfx,
  readZzfxParams,
  renderZzfx,
  seededRandom,
  withSeededRandom,
  zzfxLength,
};
