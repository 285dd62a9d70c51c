// Types of the tessaly-service client, for the CommonJS entry; index.d.mts
// gives the same to ES modules.

export type * from './lib/protocol.js';
export * from './lib/client.js';
export {
  ResolvedBinary, SUPPORTED_PLATFORMS, copyBinaryForTarget, platformOfVsceTarget, resolveBinary,
} from './lib/binary.js';
export * from './lib/errors.js';
export * from './lib/uri.js';
export {
  DEFAULT_SEED, RenderOptions, RenderedSound, ZZFX_PARAM_NAMES, ZzfxRenderError, readZzfxParams, renderZzfx,
} from './lib/render.js';
