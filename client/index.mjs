// The package's ES module entry: the objects of the CommonJS entry, so that
// an extension that loads both gets one client, not two.

import client from './index.js';

export const {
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
} = client;
