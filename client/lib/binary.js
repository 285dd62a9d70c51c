'use strict';
// Where the service binary is. This package carries none: each supported
// platform's binary comes in its own package, @tessaly-service/<platform>-<arch>,
// an optional dependency that npm installs only where that package's os and cpu
// fields match. So the package installs everywhere, and only a start on a
// platform without a binary fails, saying so.

// See client.js for why Node's modules are not simply required.
const fs = process.getBuiltinModule?.('node:fs') ?? require('node:fs');
const path = process.getBuiltinModule?.('node:path') ?? require('node:path');

/** Platforms with a binary package, as `${process.platform}-${process.arch}`. */
const SUPPORTED_PLATFORMS = Object.freeze(['linux-x64', 'linux-arm64', 'win32-x64']);

/**
 * The package of the service as WebAssembly, for every platform without a native
 * binary: npm installs it everywhere (it names no os or cpu). Its binary is a Node
 * script, the launcher, that runs the module under node:wasi.
 */
const WASM_PACKAGE = '@tessaly-service/wasm32-wasi';
const WASM_LAUNCHER = 'bin/tessaly-service';

/** The binary package of a platform, such as "@tessaly-service/linux-arm64". */
function binaryPackage(platform) {
  return `@tessaly-service/${platform}`;
}

/** Where a binary package keeps its binary, relative to the package folder. */
function binaryPathInPackage(platform) {
  return platform.startsWith('win32-') ? 'bin/tessaly-service.exe' : 'bin/tessaly-service';
}

/**
 * The folder of an installed package, looked up from `paths` as require() would,
 * or undefined. A bundle keeps no require() of its own (ES module) or looks from
 * the bundle's folder, where node_modules is usually left out.
 */
function packageFolder(name, paths) {
  if (typeof require !== 'function' || typeof require.resolve !== 'function') return undefined;
  try {
    const manifest = require.resolve(`${name}/package.json`, paths ? { paths } : undefined);
    return path.dirname(manifest);
  } catch {
    return undefined;
  }
}

/**
 * Finds the service for a platform: `${platform}-${arch}`, by default the running
 * one. Returns `{ binary, platform, runtime: 'native' }` when that platform's
 * binary package is installed, else `{ binary, platform, runtime: 'wasm' }` when
 * the WebAssembly package is (`binary` is then its launcher, a Node script), else
 * `{ binary: undefined, platform, problem }` where `problem` says what was looked
 * for and what to do. `paths` are the folders to look up the packages from
 * (default: this package's own); `webAssembly: false` looks for the native binary only.
 */
function resolveBinary({ platform = process.platform, arch = process.arch, paths, webAssembly = true } = {}) {
  const target = `${platform}-${arch}`;
  const supported = SUPPORTED_PLATFORMS.includes(target);
  const name = binaryPackage(target);
  const folder = supported ? packageFolder(name, paths) : undefined;
  if (folder !== undefined) return { binary: path.join(folder, binaryPathInPackage(target)), platform: target, runtime: 'native' };
  const wasmFolder = webAssembly ? packageFolder(WASM_PACKAGE, paths) : undefined;
  if (wasmFolder !== undefined) return { binary: path.join(wasmFolder, WASM_LAUNCHER), platform: target, runtime: 'wasm' };
  const wasmToo = `${WASM_PACKAGE}, which runs the service as WebAssembly on every platform,`;
  if (!supported && !webAssembly) {
    return {
      binary: undefined,
      platform: target,
      problem: `tessaly-service has no binary for ${target}; the supported platforms are ${SUPPORTED_PLATFORMS.join(', ')}; `
        + 'elsewhere give the path of a service built for this platform as the binary option',
    };
  }
  if (!supported) {
    return {
      binary: undefined,
      platform: target,
      problem: `tessaly-service has no native binary for ${target} (the native platforms are ${SUPPORTED_PLATFORMS.join(', ')}), `
        + `and ${wasmToo} is not installed (npm installs it with tessaly-service unless optional dependencies are left out), `
        + 'or this client is bundled; install it, or give the path of a service built for this platform as the binary option',
    };
  }
  return {
    binary: undefined,
    platform: target,
    problem: `the package ${name}, which holds the binary for ${target}, is not installed`
      + (webAssembly ? `, nor is ${wasmToo.slice(0, -1)}` : '')
      + ' (npm installs it with tessaly-service unless optional dependencies are left out), or this client is bundled; '
      + 'install it, or give the path of the binary as the binary option',
  };
}

/** The service of the running platform, from its installed package (native, else the WebAssembly launcher); undefined when there is none. */
const DEFAULT_BINARY = resolveBinary().binary;

/**
 * The platform whose binary a `vsce package --target` needs: the target itself
 * for linux-*, darwin-* and win32-*, and the Linux binary of the same CPU for
 * alpine-* (the Linux binaries are statically linked, so they run on musl systems too).
 */
function platformOfVsceTarget(target) {
  const match = /^(linux|alpine|darwin|win32)-([a-z0-9]+)$/.exec(target);
  if (!match) return undefined;
  const [, os, cpu] = match;
  return `${os === 'alpine' ? 'linux' : os}-${cpu}`;
}

/** The working folder, then this package's own (unknown inside an ES module bundle). */
function defaultLookupPaths() {
  return typeof __dirname === 'string' ? [process.cwd(), __dirname] : [process.cwd()];
}

/**
 * Copies the binary for a `vsce package --target` into `folder` (as
 * `tessaly-service`, `.exe` on Windows), executable, and returns its absolute path. The
 * binary package is looked up from `paths` (default: the working folder, then
 * this package). npm installs only the running platform's package; for another
 * one, install it first with `npm install --no-save --os=<os> --cpu=<cpu>`.
 * Throws an Error saying what is missing.
 */
function copyBinaryForTarget(target, folder, { paths = defaultLookupPaths() } = {}) {
  const platform = platformOfVsceTarget(target);
  if (platform === undefined) throw new Error(`"${target}" is not a vsce package target such as linux-x64`);
  const [os, cpu] = platform.split('-');
  const found = resolveBinary({ platform: os, arch: cpu, paths, webAssembly: false });
  if (!found.binary) throw new Error(`no binary for the target ${target}: ${found.problem}`);
  if (!fs.statSync(found.binary, { throwIfNoEntry: false })?.isFile()) {
    throw new Error(`no binary for the target ${target}: ${found.binary} is missing`);
  }
  fs.mkdirSync(folder, { recursive: true });
  const copy = path.resolve(folder, path.basename(found.binary));
  // Written beside it under a new name, then renamed over it: a link at `copy` is
  // replaced, and the file it names, wherever that is, is never written.
  const staged = `${copy}.${process.pid}-${Date.now()}.partial`;
  try {
    fs.copyFileSync(found.binary, staged, fs.constants.COPYFILE_EXCL);
    fs.chmodSync(staged, 0o755);
    fs.renameSync(staged, copy);
  } catch (error) {
    fs.rmSync(staged, { force: true });
    throw error;
  }
  return copy;
}

module.exports = {
  DEFAULT_BINARY, SUPPORTED_PLATFORMS, WASM_PACKAGE, binaryPackage, binaryPathInPackage, copyBinaryForTarget, platformOfVsceTarget,
  resolveBinary,
};
