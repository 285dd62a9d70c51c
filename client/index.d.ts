// Types of the tessaly-service client, for the CommonJS entry; index.d.mts
// gives the same to ES modules. Rendering has its own entry, `tessaly-service/render`.

export type * from './lib/protocol.js';
export * from './lib/client.js';
export {
  ResolvedBinary, SUPPORTED_PLATFORMS, WASM_PACKAGE, copyBinaryForTarget, platformOfVsceTarget, resolveBinary,
} from './lib/binary.js';
export * from './lib/errors.js';
export * from './lib/uri.js';
