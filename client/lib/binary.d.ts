// Where the service binary is: in the package of the running platform,
// @tessaly-service/<platform>-<arch>, which npm installs beside this one.

/** Platforms with a binary package, as `${process.platform}-${process.arch}`: "linux-x64", "linux-arm64", "win32-x64". */
export declare const SUPPORTED_PLATFORMS: readonly string[];

/**
 * The binary of the running platform, from its installed package: the native
 * one, else the WebAssembly package's launcher (a Node script). Undefined when
 * neither package is installed, and inside a bundle (which usually ships without
 * node_modules): then give `binary` to startService.
 */
export declare const DEFAULT_BINARY: string | undefined;

/** The package of the service as WebAssembly, "@tessaly-service/wasm32-wasi", installed on every platform. */
export declare const WASM_PACKAGE: string;

export interface ResolvedBinary {
  /**
   * The binary's path, when a package with one is installed: the platform's own
   * binary, else the WebAssembly package's launcher, a Node script.
   */
  binary: string | undefined;
  /** Which one `binary` is: "native", or "wasm" (run it with Node); absent when there is none. */
  runtime?: 'native' | 'wasm';
  /** The platform looked for, such as "linux-arm64". */
  platform: string;
  /** When there is no binary: why, and what to do. */
  problem?: string;
}

/**
 * Finds the service for a platform, by default the running one
 * (`process.platform`, `process.arch`): its native binary package, else (unless
 * `webAssembly` is false) the WebAssembly package. `paths` are the folders the
 * packages are looked up from, as require.resolve takes them; by default this package's own.
 */
export declare function resolveBinary(options?: { platform?: string; arch?: string; paths?: string[]; webAssembly?: boolean }): ResolvedBinary;

/** The binary package of a platform, such as "@tessaly-service/linux-arm64". */
export declare function binaryPackage(platform: string): string;

/**
 * The platform whose binary a `vsce package --target` needs ("alpine-arm64"
 * takes "linux-arm64": the Linux binaries are static), or undefined for a
 * text that is not such a target.
 */
export declare function platformOfVsceTarget(target: string): string | undefined;

/**
 * Copies the binary for a `vsce package --target` into `folder`, executable,
 * and returns the copy's absolute path (`folder/tessaly-service`, `.exe` for win32
 * targets). The target's package is looked up from `paths` (default: the
 * working folder, then this package). npm installs only the running platform's
 * package; for another target install its package first
 * (`npm install --no-save --os=linux --cpu=arm64`). Throws an Error naming what is missing.
 */
export declare function copyBinaryForTarget(target: string, folder: string, options?: { paths?: string[] }): string;
