// Where the service binary is: in the package of the running platform,
// @tessaly-service/<platform>-<arch>, which npm installs beside this one.

/** Platforms with a binary package, as `${process.platform}-${process.arch}`: "linux-x64", "linux-arm64", "win32-x64". */
export declare const SUPPORTED_PLATFORMS: readonly string[];

/**
 * The binary of the running platform, from its installed package. Undefined on
 * a platform without one, when the package was not installed, and inside a
 * bundle (which usually ships without node_modules): then give `binary` to startService.
 */
export declare const DEFAULT_BINARY: string | undefined;

export interface ResolvedBinary {
  /** The binary's path, when its package is installed. */
  binary: string | undefined;
  /** The platform looked for, such as "linux-arm64". */
  platform: string;
  /** When there is no binary: why, and what to do. */
  problem?: string;
}

/**
 * Finds the binary of a platform, by default the running one
 * (`process.platform`, `process.arch`). `paths` are the folders its package is
 * looked up from, as require.resolve takes them; by default this package's own.
 */
export declare function resolveBinary(options?: { platform?: string; arch?: string; paths?: string[] }): ResolvedBinary;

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
