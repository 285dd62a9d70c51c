'use strict';
// A "wad.synth" finding's settings, read from its source as data and made into
// the description that wad-graph.js renders: the sound Wad (web-audio-daw 4.13.4)
// plays for them, with the defaults its code uses where its README says other
// things (a hold of 3.14159 s; vibrato speed 1 and magnitude 5; tremolo attack 1;
// a filter frequency or q of 0 read as 600 or 1). What cannot be rendered
// faithfully is refused with a reason: reverb, tuna effects, the microphone, 3-D
// panning, a hold of -1 (forever), a compressor, sprites, and any setting this
// does not know. A source that names an audio file is that file.

const { readSourceData } = require('./source-data.js');
const { lineStarts } = require('./source-text.js');

class WadRenderError extends Error {
  constructor(message) {
    super(message);
    this.name = 'WadRenderError';
  }
}

const OSCILLATORS = new Set(['sine', 'square', 'sawtooth', 'triangle']);
const FILTER_TYPES = new Set(['lowpass', 'highpass', 'bandpass', 'lowshelf', 'highshelf', 'peaking', 'notch', 'allpass']);
const AUDIO_FILE = /\.(wav|mp3|ogg|webm|m4a|aac|flac)(?:[?#].*)?$/i;
/** The longest sound rendered, in seconds. */
const MAX_WAD_SECONDS = 30;
const KNOWN = new Set(['source', 'volume', 'pitch', 'detune', 'env', 'filter', 'panning', 'delay', 'vibrato', 'tremolo']);
const REFUSED = {
  reverb: 'it has reverb, whose impulse Wad fetches from the network',
  tuna: 'it has tuna effects, which are not played here',
  compressor: 'it has a compressor, which is not played here',
  sprite: 'it plays sprites of a file, which are not played here',
  mic: 'it records the microphone',
};

/** Frequencies of note names, as Wad's table holds them: equal temperament from A4 = 440 Hz, to six digits. */
function noteFrequency(name) {
  const match = /^([A-G])([#b]?)(\d)$/.exec(name);
  if (!match) return undefined;
  const base = { C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2 }[match[1]];
  const semitones = base + (match[2] === '#' ? 1 : match[2] === 'b' ? -1 : 0) + 12 * (Number(match[3]) - 4);
  const frequency = Number((440 * 2 ** (semitones / 12)).toPrecision(6));
  return frequency >= 27.5 && frequency <= 4186.01 ? frequency : undefined;
}

const isNumber = (value) => typeof value === 'number' && Number.isFinite(value);

function number(value, fallback, what, { min = -Infinity, max = Infinity } = {}) {
  if (value === undefined) return fallback;
  if (!isNumber(value)) throw new WadRenderError(`${what} is not a number`);
  if (value < min || value > max) throw new WadRenderError(`${what} is ${value}, outside ${min} to ${max}`);
  return value;
}

function plainObject(value, what) {
  if (value === undefined) return undefined;
  if (value === null || typeof value !== 'object' || Array.isArray(value)) throw new WadRenderError(`${what} is not an object of settings`);
  return value;
}

function onlyKeys(object, keys, what) {
  for (const key of Object.keys(object)) {
    if (!keys.includes(key)) throw new WadRenderError(`${what}.${key} is a setting that is not played here`);
  }
}

function envelope(env) {
  const value = plainObject(env, 'env') ?? {};
  onlyKeys(value, ['attack', 'decay', 'sustain', 'hold', 'release'], 'env');
  if (value.hold === -1) throw new WadRenderError('its hold of -1 sustains it until it is stopped');
  const time = (key, fallback) => number(value[key], fallback, `env.${key}`, { min: 0, max: MAX_WAD_SECONDS });
  return {
    attack: time('attack', 0), decay: time('decay', 0), sustain: number(value.sustain, 1, 'env.sustain', { min: 0, max: 10 }),
    hold: time('hold', 3.14159), release: time('release', 0),
  };
}

function filters(filter) {
  if (filter === undefined || filter === null || filter === false) return [];
  const list = Array.isArray(filter) ? filter : [filter];
  return list.map((item, i) => {
    const what = Array.isArray(filter) ? `filter[${i}]` : 'filter';
    const value = plainObject(item, what);
    onlyKeys(value, ['type', 'frequency', 'q', 'env'], what);
    const type = value.type || 'lowpass';
    if (!FILTER_TYPES.has(type)) throw new WadRenderError(`${what}.type "${type}" is not a filter type`);
    const env = plainObject(value.env, `${what}.env`);
    if (env) onlyKeys(env, ['attack', 'frequency'], `${what}.env`);
    if (i > 0 && Array.isArray(filter) && Boolean(list[0]?.env) !== Boolean(value.env)) {
      throw new WadRenderError('only some of its filters have an envelope, which Wad does not play');
    }
    return {
      type,
      // Wad reads both with ||: a 0 is its default.
      frequency: number(value.frequency || 600, 600, `${what}.frequency`, { min: 0, max: 96000 }),
      q: number(value.q || 1, 1, `${what}.q`, { min: 0, max: 1000 }),
      env: env && { attack: number(env.attack, 0, `${what}.env.attack`, { min: 0, max: MAX_WAD_SECONDS }),
        frequency: number(env.frequency, 0, `${what}.env.frequency`, { min: 0, max: 96000 }) },
    };
  });
}

function lfo(value, what, defaults) {
  const settings = plainObject(value, what);
  if (!settings) return undefined;
  onlyKeys(settings, ['shape', 'speed', 'magnitude', 'attack'], what);
  const shape = settings.shape ?? 'sine';
  if (!OSCILLATORS.has(shape)) throw new WadRenderError(`${what}.shape "${shape}" is not a wave`);
  return {
    shape,
    speed: number(settings.speed, defaults.speed, `${what}.speed`, { min: 0, max: 1000 }),
    magnitude: number(settings.magnitude, defaults.magnitude, `${what}.magnitude`, { min: -10000, max: 10000 }),
    attack: number(settings.attack, defaults.attack, `${what}.attack`, { min: 0, max: MAX_WAD_SECONDS }),
  };
}

/**
 * The description of the sound of Wad settings `settings` (plain data):
 * `{ source, frequency, volume, detune, env, filters, pan, delay, vibrato, tremolo, seconds }`,
 * or `{ file }` for a Wad that plays an audio file. Throws WadRenderError.
 */
function wadDescription(settings) {
  const value = plainObject(settings, 'its argument');
  if (!value) throw new WadRenderError('it has no settings');
  for (const [key, why] of Object.entries(REFUSED)) if (key in value) throw new WadRenderError(why);
  for (const key of Object.keys(value)) {
    if (!KNOWN.has(key)) throw new WadRenderError(`${key} is a setting that is not played here`);
  }
  const { source } = value;
  if (source === 'mic') throw new WadRenderError(REFUSED.mic);
  if (typeof source !== 'string') throw new WadRenderError('its source is not a string');
  if (!OSCILLATORS.has(source) && source !== 'noise') {
    if (/^[A-Za-z][A-Za-z\d+.-]*:|^\/\//.test(source)) throw new WadRenderError('its source is a URL, which is never fetched');
    if (AUDIO_FILE.test(source)) return { file: source };
    throw new WadRenderError(`its source "${source}" is neither a wave, noise nor an audio file`);
  }
  let frequency = 440;
  if (value.pitch !== undefined) {
    frequency = typeof value.pitch === 'string' ? noteFrequency(value.pitch) : value.pitch;
    if (!isNumber(frequency) || frequency <= 0 || frequency > 96000) throw new WadRenderError(`its pitch ${JSON.stringify(value.pitch)} is not a note or a frequency`);
  }
  if (value.panning !== undefined && !isNumber(value.panning)) throw new WadRenderError('its panning is 3-D, which is not played here');
  const delaySettings = plainObject(value.delay, 'delay');
  if (delaySettings) onlyKeys(delaySettings, ['delayTime', 'maxDelayTime', 'feedback', 'wet'], 'delay');
  const delay = delaySettings && {
    delayTime: number(delaySettings.delayTime, 0.5, 'delay.delayTime', { min: 0, max: 10 }),
    maxDelayTime: number(delaySettings.maxDelayTime, 2, 'delay.maxDelayTime', { min: 0, max: 180 }),
    feedback: number(delaySettings.feedback, 0.25, 'delay.feedback', { min: 0, max: 0.95 }),
    wet: number(delaySettings.wet, 0.25, 'delay.wet', { min: 0, max: 10 }),
  };
  const env = envelope(value.env);
  let seconds = env.attack + env.decay + env.hold + env.release;
  // A delay's echoes die away below a thousandth.
  if (delay && delay.delayTime > 0 && delay.feedback > 0) seconds += delay.delayTime * Math.ceil(Math.log(1e-3) / Math.log(delay.feedback));
  else if (delay) seconds += delay.delayTime;
  if (seconds > MAX_WAD_SECONDS) throw new WadRenderError(`it lasts ${seconds.toFixed(2)} s, longer than ${MAX_WAD_SECONDS} s`);
  if (seconds <= 0) throw new WadRenderError('it lasts no time');
  return {
    source,
    frequency,
    volume: number(value.volume, 1, 'volume', { min: 0, max: 100 }),
    detune: number(value.detune || 0, 0, 'detune', { min: -100000, max: 100000 }),
    env,
    filters: filters(value.filter),
    pan: number(value.panning, 0, 'panning', { min: -1, max: 1 }),
    delay,
    vibrato: lfo(value.vibrato, 'vibrato', { speed: 1, magnitude: 5, attack: 0 }),
    tremolo: lfo(value.tremolo, 'tremolo', { speed: 1, magnitude: 5, attack: 1 }),
    seconds,
  };
}

/**
 * The description of a "wad.synth" finding of `text` (see wadDescription): its
 * settings are read from the constructor's argument, or from the initializer of
 * the name it passes. Throws WadRenderError with the reason it cannot be played.
 */
function readWadSettings(finding, text) {
  const p = finding.payload ?? {};
  if (!p.argRange) throw new WadRenderError('its settings are not in the source');
  const starts = lineStarts(text);
  const offset = (pos) => starts[pos.line] + pos.character;
  let data;
  try {
    data = readSourceData(text, offset(p.argRange.start), offset(p.argRange.end));
  } catch (error) {
    throw new WadRenderError(`its settings are not data: ${error.message}`);
  }
  return wadDescription(data);
}

module.exports = { MAX_WAD_SECONDS, WadRenderError, noteFrequency, readWadSettings, wadDescription };
