// The ES module form of `tessaly-service/render`: the CommonJS entry's objects.

import render from './render.js';

export const { DEFAULT_SEED, ZZFX_PARAM_NAMES, ZzfxRenderError, readZzfxParams, renderZzfx } = render;
