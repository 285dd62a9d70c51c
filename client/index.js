'use strict';
// The package's CommonJS entry. index.mjs hands the same objects to ES
// modules, so both share one implementation and one state. A new module goes
// in lib/ as a .js file with its .d.ts beside it, and its exports are listed
// here, in index.mjs and in index.d.ts. Rendering lives in the render entry
// (render.js), the editor adapter in vscode.js, test seams in testing.js.

const { DEFAULT_BINARY, TessalyClient, WASM_IDLE_RESTART_BYTES, startService } = require('./lib/client.js');
const { SUPPORTED_PLATFORMS, WASM_PACKAGE, copyBinaryForTarget, platformOfVsceTarget, resolveBinary } = require('./lib/binary.js');
const { ResponseError, ServiceError } = require('./lib/errors.js');
const { pathToUri, uriToPath } = require('./lib/uri.js');

module.exports = {
  DEFAULT_BINARY,
  ResponseError,
  SUPPORTED_PLATFORMS,
  WASM_IDLE_RESTART_BYTES,
  WASM_PACKAGE,
  ServiceError,
  TessalyClient,
  copyBinaryForTarget,
  pathToUri,
  platformOfVsceTarget,
  resolveBinary,
  startService,
  uriToPath,
};
