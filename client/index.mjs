// The package's ES module entry: the objects of the CommonJS entry, so that
// an extension that loads both gets one client, not two.

import client from './index.js';

export const {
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
} = client;
