'use strict';
// The package's render entry, `tessaly-service/render`: ZzFX calls and ZzFXM songs to sound,
// Wad and Tone.js synths to what a page renders, and the helpers that read a finding's
// range on its document text.
// It alone loads zzfx and wavefile, so a bundle of the core entry carries neither.

const {
  DEFAULT_SEED, MAX_SECONDS, ZZFX_PARAM_NAMES, ZzfxRenderError, checkZzfx, encodeWav, readZzfxParams, renderZzfx, zzfxLength,
} = require('./lib/render.js');
const { MAX_SONG_SECONDS, MAX_SONG_WORK, beatLength, checkZzfxm, encodeStereoWav, renderZzfxm } = require('./lib/render-song.js');
const { LinkedSourceError, linkedSource } = require('./lib/linked-source.js');
const { lineStarts, rangeProblem, squeeze, textOfRange } = require('./lib/source-text.js');
const { decodeEscapes } = require('./lib/string-escapes.js');
const { renderToneOffline } = require('./lib/tone-render.js');
const { MAX_TONE_SECONDS, ToneRenderError, readToneSettings } = require('./lib/tone-settings.js');
const { renderWadGraph } = require('./lib/wad-graph.js');
const { MAX_WAD_SECONDS, WadRenderError, noteFrequency, readWadSettings, wadDescription } = require('./lib/wad-settings.js');

module.exports = {
  DEFAULT_SEED,
  LinkedSourceError,
  MAX_SECONDS,
  MAX_SONG_SECONDS,
  MAX_SONG_WORK,
  MAX_TONE_SECONDS,
  MAX_WAD_SECONDS,
  ToneRenderError,
  WadRenderError,
  ZZFX_PARAM_NAMES,
  ZzfxRenderError,
  beatLength,
  checkZzfx,
  checkZzfxm,
  decodeEscapes,
  encodeStereoWav,
  encodeWav,
  lineStarts,
  linkedSource,
  noteFrequency,
  rangeProblem,
  readToneSettings,
  readWadSettings,
  readZzfxParams,
  renderZzfx,
  renderToneOffline,
  renderWadGraph,
  renderZzfxm,
  squeeze,
  textOfRange,
  wadDescription,
  zzfxLength,
};
