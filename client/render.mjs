// The ES module form of `tessaly-service/render`: the CommonJS entry's objects.

import render from './render.js';

export const {
  DEFAULT_SEED, MAX_SECONDS, MAX_SONG_SECONDS, MAX_SONG_WORK, ZZFX_PARAM_NAMES, ZzfxRenderError, beatLength,
  encodeStereoWav, encodeWav, lineStarts, rangeProblem, readZzfxParams, renderZzfx, renderZzfxm, squeeze,
  textOfRange, zzfxLength,
} = render;
