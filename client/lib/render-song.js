'use strict';
// Turns a "zzfxm.song" finding into sound with the ZzFXM renderer that the
// littlejsengine package ships (plugins/zzfxm.js), each note built by the
// zzfx package's sample builder, and the two channels into a stereo WAV file.

const { existsSync, readFileSync } = process.getBuiltinModule?.('node:fs') ?? require('node:fs');
const { createRequire } = process.getBuiltinModule?.('node:module') ?? require('node:module');
const { dirname, join } = process.getBuiltinModule?.('node:path') ?? require('node:path');
const vm = process.getBuiltinModule?.('node:vm') ?? require('node:vm');

const { DEFAULT_SEED, MAX_SECONDS, loadZzfx, withSeededRandom, zzfxLength } = require('./render.js');
const { ZZFX_PARAM_NAMES, ZzfxRenderError } = require('./zzfx-params.js');
const { readZzfxmSong } = require('./zzfxm-song.js');

/** Songs longer than this are refused before they are built. */
const MAX_SONG_SECONDS = 300;

/**
 * Samples that building one song may cost, counted as zzfxM() spends them:
 * each channel's beats, and each distinct note's samples. Bounds the time of a
 * song with many channels or notes, which its length alone does not.
 */
const MAX_SONG_WORK = 16 * MAX_SONG_SECONDS * 44100;

/** Channel passes over the sequence that building one song may take. */
const MAX_SONG_STEPS = 1 << 20;

/** The sample rate that zzfxM() is given and that the WAV file has. */
const SONG_SAMPLE_RATE = 44100;

let zzfxmLoad = null;

/**
 * Where zzfxm.js is read from, for code running from the file `here`: a
 * `zzfxm.js` beside it, which a bundle that carries no node_modules (the
 * editor extension) ships there, else littlejsengine's plugins/zzfxm.js.
 */
function zzfxmFile(here) {
  const beside = join(dirname(here), 'zzfxm.js');
  if (existsSync(beside)) return beside;
  const root = dirname(createRequire(here).resolve('littlejsengine/package.json'));
  return join(root, 'plugins', 'zzfxm.js');
}

/**
 * zzfxM() of littlejsengine's plugin, evaluated as data in a context of its
 * own that holds only what it uses: `zzfxG`, the zzfx package's sample
 * builder, and the sample rate. `Sound` is a bare stand-in for the engine
 * class that the file's player class extends and never constructs here.
 */
function loadZzfxm() {
  zzfxmLoad ??= (async () => {
    const zzfx = await loadZzfx();
    const file = zzfxmFile(typeof __filename === 'string' ? __filename : join(process.cwd(), 'render-song.js'));
    const context = vm.createContext({
      zzfxG: (...params) => zzfx.buildSamples(...params),
      audioDefaultSampleRate: SONG_SAMPLE_RATE,
      Sound: class SoundStandIn {},
    });
    vm.runInContext(readFileSync(file, 'utf8'), context, { filename: file });
    if (typeof context.zzfxM !== 'function') throw new Error(`${file} does not define zzfxM`);
    return { zzfxM: context.zzfxM, version: require('littlejsengine/package.json').version };
  })();
  return zzfxmLoad;
}

/** The samples of one note of instrument `index`, as the builder counts them; a length it refuses names the instrument. */
function noteLength(params, index) {
  try {
    return zzfxLength(params ?? [], SONG_SAMPLE_RATE);
  } catch (error) {
    if (!(error instanceof ZzfxRenderError)) throw error;
    if (error.seconds !== undefined) {
      throw new ZzfxRenderError(`instruments[${index}] gives notes of ${error.seconds.toFixed(0)} s, longer than the ${MAX_SECONDS} s rendered`);
    }
    throw new ZzfxRenderError(`instruments[${index}]: ${error.message}`);
  }
}

// --- the song's shape ----------------------------------------------------------------

const isInteger = (value) => Number.isInteger(value) && value >= 0;

/**
 * Refuses what zzfxM() cannot read, naming where it sits; returns the checked song.
 * Declared names make arrays that several places share (a channel in many patterns,
 * a pattern many times over): each array is checked once, where it first appears,
 * so the check costs what the source holds, not what it expands to.
 */
function checkShape({ instruments, patterns, sequence, bpm }) {
  const bad = (where, message) => { throw new ZzfxRenderError(`${where} ${message}`); };
  if (!Array.isArray(instruments)) bad('instruments', 'is not an array');
  if (!Array.isArray(patterns)) bad('patterns', 'is not an array');
  if (!Array.isArray(sequence) || sequence.length === 0) bad('sequence', 'is not an array of pattern numbers');
  if (bpm !== undefined && typeof bpm !== 'number') bad('BPM', 'is not a number');
  sequence.forEach((p, s) => {
    if (!isInteger(p) || !Array.isArray(patterns[p])) bad(`sequence[${s}]`, `is ${p}, which names no pattern`);
  });
  // One set per role: an array may be shared in one role and misused in another.
  const seenAs = { pattern: new Set(), channel: new Set(), instrument: new Set() };
  const firstTime = (role, array) => !seenAs[role].has(array) && seenAs[role].add(array);
  patterns.forEach((pattern, p) => {
    if (!Array.isArray(pattern)) bad(`patterns[${p}]`, 'is not an array of channels');
    if (!firstTime('pattern', pattern)) return;
    if (!Array.isArray(pattern[0])) bad(`patterns[${p}][0]`, 'is not a channel: the first channel sets the pattern\'s length');
    pattern.forEach((channel, c) => {
      if (channel === undefined) return;
      if (!Array.isArray(channel)) bad(`patterns[${p}][${c}]`, 'is not an array');
      if (!firstTime('channel', channel)) return;
      const nested = channel.findIndex((value) => value !== undefined && typeof value !== 'number');
      if (nested >= 0) bad(`patterns[${p}][${c}][${nested}]`, 'is not a number');
      const plays = channel.some((note, i) => i >= 2 && (note | 0) !== 0);
      const instrument = channel[0] || 0;
      if (plays && !(isInteger(instrument) && Array.isArray(instruments[instrument]))) {
        bad(`patterns[${p}][${c}][0]`, `is ${instrument}, which names no instrument`);
      }
    });
  });
  instruments.forEach((instrument, i) => {
    if (!Array.isArray(instrument) || !firstTime('instrument', instrument)) return;
    const nested = instrument.findIndex((value) => value !== undefined && typeof value !== 'number');
    if (nested >= 0) bad(`instruments[${i}][${nested}]`, 'is not a number');
  });
}

/** Samples per beat (a pattern row), computed as zzfxM() computes it. */
function beatLength(bpm = 125) {
  return (SONG_SAMPLE_RATE / bpm * 60) >> 2;
}

/**
 * The length of the song in samples and the work of building it, from the
 * sequence, the patterns' lengths and the BPM alone, by following zzfxM()'s
 * offsets: each sequence entry moves on by its pattern's first channel's rows,
 * and each channel writes one beat per row after its first, plus one at the end.
 */
function songSize({ instruments, patterns, sequence, bpm }) {
  const beat = beatLength(bpm);
  const channels = sequence.reduce((most, p) => Math.max(most, patterns[p].length), 0);
  // zzfxM() walks the sequence once per channel, and once more.
  if ((channels + 1) * sequence.length > MAX_SONG_STEPS) {
    throw new ZzfxRenderError(`its ${channels} channels and ${sequence.length} sequence entries take more work to build than one song is given`);
  }
  let length = 0;
  let work = 0;
  for (let c = 0; c <= channels; c++) {
    let started = false;
    let offset = 0;
    sequence.forEach((p, s) => {
      const channel = patterns[p][c] || [0, 0, 0];
      const next = offset + (patterns[p][0].length - 2 - (started ? 0 : 1)) * beat;
      const rows = channel.length + (s === sequence.length - 1 ? 1 : 0) - 2;
      if (rows > 0) {
        const beats = started ? rows : rows - 1;
        work += beats * Math.max(0, beat);
        length = Math.max(length, offset + beats * beat);
        started = true;
      }
      offset = next;
    });
  }
  // Each distinct note of an instrument is built once, as long as the instrument's sound.
  const notes = new Set();
  // Each pattern and channel once, however many places share it.
  const channelsPlayed = new Set();
  for (const pattern of new Set(sequence.map((p) => patterns[p]))) {
    for (const channel of pattern) {
      if (channelsPlayed.has(channel)) continue;
      channelsPlayed.add(channel);
      for (let i = 2; channel && i < channel.length; i++) {
        const instrument = channel[0] || 0;
        const note = channel[i] | 0;
        if (note <= 0 || notes.has(`${instrument},${note}`)) continue;
        notes.add(`${instrument},${note}`);
        const seconds = noteLength(instruments[instrument], instrument) / SONG_SAMPLE_RATE;
        if (!(seconds <= MAX_SECONDS)) {
          throw new ZzfxRenderError(`instruments[${instrument}] gives notes of ${seconds.toFixed(0)} s, longer than the ${MAX_SECONDS} s rendered`);
        }
        work += seconds * SONG_SAMPLE_RATE;
      }
    }
  }
  return { length: Math.max(0, length), work };
}

// --- the sound -------------------------------------------------------------------------

/** One channel of zzfxM()'s output as floats: holes and values that are not finite become silence. */
function channelSamples(values, length) {
  const samples = new Float64Array(length);
  for (let i = 0; i < length && i < values.length; i++) {
    const value = values[i];
    samples[i] = Number.isFinite(value) ? value : 0;
  }
  return samples;
}

/**
 * The bytes of a stereo 16-bit PCM WAV file of two channels of float samples
 * (±1 full scale, clipped beyond), written straight into one buffer: a song of
 * minutes has tens of millions of samples, which a general WAV writer would
 * hold as plain arrays several times over.
 */
function encodeStereoWav(left, right, sampleRate) {
  // Self-contained (no Buffer, nothing from this module) so that pages can run its source too.
  const frames = Math.min(left.length, right.length);
  const bytes = new Uint8Array(44 + frames * 4);
  const view = new DataView(bytes.buffer);
  const text = (at, s) => { for (let i = 0; i < s.length; i++) bytes[at + i] = s.charCodeAt(i); };
  text(0, 'RIFF');
  view.setUint32(4, 36 + frames * 4, true);
  text(8, 'WAVEfmt ');
  view.setUint32(16, 16, true); // the size of the format chunk
  view.setUint16(20, 1, true); // PCM
  view.setUint16(22, 2, true); // channels
  view.setUint32(24, sampleRate, true);
  view.setUint32(28, sampleRate * 4, true); // bytes per second
  view.setUint16(32, 4, true); // bytes per frame
  view.setUint16(34, 16, true); // bits per sample
  text(36, 'data');
  view.setUint32(40, frames * 4, true);
  const pcm = (v) => Math.round(Math.max(-1, Math.min(1, v)) * 32767) || 0;
  for (let i = 0; i < frames; i++) {
    view.setInt16(44 + i * 4, pcm(left[i]), true);
    view.setInt16(46 + i * 4, pcm(right[i]), true);
  }
  return bytes;
}

/**
 * Renders a "zzfxm.song" finding of the document `text` (the full text it was
 * found in) with littlejsengine's ZzFXM renderer and the zzfx package.
 *
 * The song is read from the source at the finding's argument range, or at
 * its variable's initializer; never evaluated. Songs longer than
 * MAX_SONG_SECONDS, or that would cost more than MAX_SONG_WORK samples to
 * build, are refused before they are built. The same finding, text and seed
 * give the same bytes. Rejects with a ZzfxRenderError naming what cannot be read.
 * `maxSeconds` lowers the length limit (a caller's budget); a song refused by
 * it only is marked `overAllowance`.
 * @param {import('./protocol.js').Finding} finding
 * @param {string} text
 * @param {{ seed?: number, maxSeconds?: number }} [options]
 */
/**
 * What renderZzfxm checks before it builds a note, without building one: the song
 * read from its arrays, its shape, and its length in samples within the song's
 * limits. Throws renderZzfxm's ZzfxRenderError.
 */
function checkZzfxm(finding, text, options = {}) {
  const song = readZzfxmSong(finding, text);
  checkShape(song);
  const { length, work } = songSize(song);
  const seconds = length / SONG_SAMPLE_RATE;
  if (length < 1) throw new ZzfxRenderError('its sequence gives a song with no samples');
  if (seconds > MAX_SONG_SECONDS) {
    throw new ZzfxRenderError(`its sequence gives a song of ${seconds.toFixed(0)} s, longer than the ${MAX_SONG_SECONDS} s rendered`);
  }
  if (work > MAX_SONG_WORK) throw new ZzfxRenderError('its channels and notes take more work to build than one song is given');
  if (options.maxSeconds !== undefined && seconds > options.maxSeconds) {
    const error = new ZzfxRenderError(`its sequence gives a song of ${seconds.toFixed(1)} s, more than the ${options.maxSeconds.toFixed(1)} s allowed`);
    error.overAllowance = true;
    throw error;
  }
  return { song, length };
}

async function renderZzfxm(finding, text, options = {}) {
  const { song, length } = checkZzfxm(finding, text, options);
  const { zzfxM } = await loadZzfxm();
  // zzfxG() reads no parameter past the last; a long instrument would only overflow the stack.
  const instruments = song.instruments.map((instrument) => instrument?.slice(0, ZZFX_PARAM_NAMES.length));
  const [left, right] = withSeededRandom(options.seed ?? DEFAULT_SEED,
    () => zzfxM(instruments, song.patterns, song.sequence, song.bpm));
  const channels = [channelSamples(left, length), channelSamples(right, length)];
  return {
    song,
    sampleRate: SONG_SAMPLE_RATE,
    channels,
    wav: encodeStereoWav(channels[0], channels[1], SONG_SAMPLE_RATE),
  };
}

module.exports = {
  MAX_SONG_SECONDS,
  MAX_SONG_WORK,
  beatLength,
  checkZzfxm,
  encodeStereoWav,
  loadZzfxm,
  renderZzfxm,
  zzfxmFile,
  songSize,
};
