// A project of a user of the npm package: an empty folder outside the
// repository into which the tarballs of scripts/package.sh are installed with
// npm, and the ways to run code there without the repository's node_modules.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const repoModules = resolve(process.env.TESSALY_NODE_MODULES ?? join(repo, 'node_modules'));
const manifest = JSON.parse(readFileSync(join(repo, 'client/package.json'), 'utf8'));
const lock = JSON.parse(readFileSync(join(repo, 'package-lock.json'), 'utf8'));

export const PACKAGE_NAME = manifest.name;
export const PACKAGE_VERSION = manifest.version;
export const TARBALL = join(repo, 'dist', `${manifest.name}-${manifest.version}.tgz`);
/** The binary packages, by target, as the main package lists them. */
export const PLATFORM_PACKAGES = Object.fromEntries(Object.keys(manifest.optionalDependencies ?? {})
  .map((name) => [name.slice(name.indexOf('/') + 1), name]));
/** The tarball of a target's binary package, such as dist/tessaly-service-linux-arm64-0.1.0.tgz. */
export function platformTarball(target) {
  return join(repo, 'dist', `${manifest.name}-${target}-${manifest.version}.tgz`);
}
const REBUILD = 'run scripts/package.sh (scripts/test.sh does)';

/** The version of a package that the repository pins in package-lock.json. */
function pinned(name) {
  const entry = lock.packages[`node_modules/${name}`];
  assert.ok(entry, `${name} is not pinned in package-lock.json`);
  return entry.version;
}

/** The environment of a user's shell: none of the test runner's module paths. */
function userEnv(extra = {}) {
  const env = { ...process.env, ...extra };
  delete env.NODE_PATH;
  delete env.NODE_OPTIONS;
  delete env.TESSALY_SERVICE_BIN;
  return env;
}

/** Files of a folder, relative to it, recursively. */
function listFiles(folder) {
  return readdirSync(folder, { recursive: true }).filter((name) => statSync(join(folder, name)).isFile());
}

/**
 * Installs the main tarball into a fresh folder under the system temp folder
 * with `npm install`, beside @types/node for the TypeScript checks, and returns
 * that folder; `removeConsumer` removes it. Its optional dependencies, the binary
 * packages, resolve to their tarballs in dist/ (through "overrides", as if from the
 * registry), and npm installs the one whose os and cpu match: this machine's, or
 * those of `npmFlags` such as ['--os=darwin', '--cpu=arm64'], npm's way to install
 * for another platform.
 */
export function installConsumer({ npmFlags = [] } = {}) {
  assert.ok(existsSync(TARBALL), `no package at ${TARBALL}: ${REBUILD}`);
  const overrides = {};
  for (const [target, name] of Object.entries(PLATFORM_PACKAGES)) {
    assert.ok(existsSync(platformTarball(target)), `no package at ${platformTarball(target)}: ${REBUILD}`);
    overrides[name] = `file:${platformTarball(target)}`;
  }
  const dir = mkdtempSync(join(tmpdir(), 'tessaly-consumer-'));
  // Node looks for packages in node_modules of every parent folder: none may be there.
  for (let parent = dirname(dir); ; parent = dirname(parent)) {
    assert.ok(!existsSync(join(parent, 'node_modules')), `${parent}/node_modules would be in reach of the consumer`);
    if (parent === dirname(parent)) break;
  }
  writeFileSync(join(dir, 'package.json'), JSON.stringify({
    name: 'consumer', version: '1.0.0', private: true,
    dependencies: { [PACKAGE_NAME]: `file:${TARBALL}`, '@types/node': pinned('@types/node') },
    overrides,
  }));
  execFileSync('npm', ['install', '--no-audit', '--no-fund', '--ignore-scripts', '--prefer-offline', '--loglevel=error',
    ...npmFlags], { cwd: dir, env: userEnv(), stdio: ['ignore', 'ignore', 'inherit'] });

  // The tarball must hold today's client: a stale one would test yesterday's code.
  const installed = join(dir, 'node_modules', PACKAGE_NAME);
  for (const file of listFiles(installed)) {
    const source = join(repo, 'client', file);
    if (file === 'package.json' || file === 'README.md') continue;
    assert.ok(existsSync(source), `${file} is packed but not in client/: ${REBUILD}`);
    assert.ok(readFileSync(source).equals(readFileSync(join(installed, file))), `${file} differs from client/: ${REBUILD}`);
  }
  return dir;
}

export function removeConsumer(dir) {
  if (dir) rmSync(dir, { recursive: true, force: true });
}

/** Runs a command in the consumer folder as a user would; returns its status, stdout and stderr. */
export function run(dir, command, args, options = {}) {
  const result = spawnSync(command, args, {
    cwd: options.cwd ?? dir, env: userEnv(options.env), encoding: 'utf8', timeout: 300_000,
  });
  if (result.error) throw result.error;
  return { status: result.status, stdout: result.stdout, stderr: result.stderr };
}

/** Runs a command that must succeed; returns its stdout. */
export function runOk(dir, command, args, options = {}) {
  const result = run(dir, command, args, options);
  assert.equal(result.status, 0, `${[command, ...args].join(' ')} failed:\n${result.stdout}\n${result.stderr}`);
  return result.stdout;
}

/** The repository's pinned TypeScript compiler and esbuild, run on the consumer's files. */
export const TSC = join(repoModules, 'typescript/bin/tsc');
export const ESBUILD = join(repoModules, 'esbuild/bin/esbuild');

/** The path of a file inside the installed package. */
export function installedFile(dir, ...parts) {
  return join(dir, 'node_modules', PACKAGE_NAME, ...parts);
}

/** The folder of an installed binary package, such as node_modules/@tessaly-service/linux-x64. */
export function installedPlatform(dir, target) {
  return join(dir, 'node_modules', PLATFORM_PACKAGES[target]);
}

/** This machine's target, such as linux-x64. */
export const HOST_TARGET = `${process.platform}-${process.arch}`;

/**
 * Installs the packed package once for a test file (node:test's before/after),
 * with a scratch folder beside it. The returned object fills in before the first
 * test: `consumer` (the install), `scratch`, and `load(entry)`, which requires an
 * entry of the installed package ('' for the main one, 'testing', 'vscode', ...).
 */
export function useInstalledPackage(scratchPrefix) {
  const fixture = { consumer: undefined, scratch: undefined, load: undefined };
  before(() => {
    fixture.consumer = installConsumer();
    const require = createRequire(join(fixture.consumer, 'index.js'));
    fixture.load = (entry = '') => require(entry ? `${PACKAGE_NAME}/${entry}` : PACKAGE_NAME);
    fixture.scratch = mkdtempSync(join(tmpdir(), scratchPrefix));
  });
  after(() => {
    removeConsumer(fixture.consumer);
    rmSync(fixture.scratch, { recursive: true, force: true });
  });
  return fixture;
}
