// The ES module form of `tessaly-service/render`: the CommonJS entry's objects.

import render from './render.js';

export const {
  DEFAULT_SEED, LinkedSourceError, MAX_SECONDS, MAX_SONG_SECONDS, MAX_SONG_WORK, MAX_TONE_SECONDS, MAX_WAD_SECONDS, ToneRenderError,
  WadRenderError, ZZFX_PARAM_NAMES, ZzfxRenderError, beatLength, checkZzfx, checkZzfxm, decodeEscapes, encodeStereoWav, encodeWav, lineStarts, linkedSource,
  noteFrequency, rangeProblem, readToneSettings, readWadSettings, readZzfxParams, renderToneOffline, renderWadGraph,
  renderZzfx, renderZzfxm, squeeze, textOfRange, wadDescription, zzfxLength,
} = render;
