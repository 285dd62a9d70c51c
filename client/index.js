'use strict';
// The package's CommonJS entry. index.mjs hands the same objects to ES
// modules, so both share one implementation and one state. A new module goes
// in lib/ as a .js file with its .d.ts beside it, and its exports are listed
// here, in index.mjs and in index.d.ts.

const { DEFAULT_BINARY, TessalyClient, startService } = require('./lib/client.js');
const { SUPPORTED_PLATFORMS, copyBinaryForTarget, platformOfVsceTarget, resolveBinary } = require('./lib/binary.js');
const { ResponseError, ServiceError } = require('./lib/errors.js');
const { pathToUri, uriToPath } = require('./lib/uri.js');
const { DEFAULT_SEED, ZZFX_PARAM_NAMES, ZzfxRenderError, readZzfxParams, renderZzfx } = require('./lib/render.js');

module.exports = {
  DEFAULT_BINARY,
  DEFAULT_SEED,
  ResponseError,
  SUPPORTED_PLATFORMS,
  ServiceError,
  TessalyClient,
  ZZFX_PARAM_NAMES,
  ZzfxRenderError,
  copyBinaryForTarget,
  pathToUri,
  platformOfVsceTarget,
  readZzfxParams,
  renderZzfx,
  resolveBinary,
  startService,
  uriToPath,
};
