'use strict';
// The package's render entry, `tessaly-service/render`: ZzFX calls to sound.
// It alone loads zzfx and wavefile, so a bundle of the core entry carries neither.

const { DEFAULT_SEED, ZZFX_PARAM_NAMES, ZzfxRenderError, readZzfxParams, renderZzfx } = require('./lib/render.js');

module.exports = { DEFAULT_SEED, ZZFX_PARAM_NAMES, ZzfxRenderError, readZzfxParams, renderZzfx };
