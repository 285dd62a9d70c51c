// The package's ES module entry: the objects of the CommonJS entry, so that
// an extension that loads both gets one client, not two.

import client from './index.js';

export const {
  DEFAULT_BINARY,
  DEFAULT_SEED,
  ResponseError,
  ServiceError,
  TessalyClient,
  ZZFX_PARAM_NAMES,
  ZzfxRenderError,
  pathToUri,
  readZzfxParams,
  renderZzfx,
  renderZzfxm,
  startService,
  uriToPath,
} = client;
