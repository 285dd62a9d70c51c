// The package on other platforms, simulated: npm installs for another os and
// cpu when given --os/--cpu, and a preloaded module makes Node report another
// process.platform/arch to the client. The main package must install
// everywhere, with the WebAssembly package; a platform without a native binary
// runs the WebAssembly service through a plain startService(), answering as the
// native binary does, and fails at start, saying what to do, once that package
// is gone too; the linux-arm64 binary package holds a static arm64 binary that works (run
// here under qemu-user); the win32-x64 one holds the Windows .exe, which the
// client picks on Windows; and the copy helper picks the binary of a vsce target.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  chmodSync, existsSync, lstatSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  PACKAGE_NAME, PACKAGE_VERSION, PLATFORM_PACKAGES, installConsumer, installedPlatform, removeConsumer, run, runOk,
} from './consumer.mjs';

const SOUND = 'zzfx(...[1,,220]);\n';
const REPO = join(import.meta.dirname, '../..');
const GAME = join(REPO, 'examples/game');
const WASM_PACKAGE = '@tessaly-service/wasm32-wasi';
/** This build's native service, to compare the WebAssembly one with. */
const NATIVE_SERVICE = join(REPO, 'build/tessaly-service');

// Preloaded with --require: the client then believes it runs on FAKE_PLATFORM-FAKE_ARCH.
const FAKE_PLATFORM = `for (const [name, value] of [['platform', process.env.FAKE_PLATFORM], ['arch', process.env.FAKE_ARCH]]) {
  if (value) Object.defineProperty(process, name, { value });
}
`;

// Starts the service with the default binary, or with the given command; prints what became of a session.
const SESSION = `const { readFileSync } = require('node:fs');
const { DEFAULT_BINARY, pathToUri, resolveBinary, startService } = require('${PACKAGE_NAME}');
async function main() {
  const [workspace, binary, ...args] = process.argv.slice(2);
  const service = startService(binary ? { binary, args } : {});
  const out = { defaultBinary: DEFAULT_BINARY ?? null, resolved: resolveBinary() };
  try {
    await service.initialize({ workspaceRoot: pathToUri(workspace), storageUri: workspace + '/.cache' });
    out.files = (await service.scan({})).matches.map((m) => m.uri);
    const uri = out.files[0];
    out.kinds = (await service.parse({ uri, text: readFileSync(workspace + '/sfx.js', 'utf8') })).findings.map((f) => f.kind);
    out.exit = await service.shutdown();
  } catch (error) {
    out.error = { reason: error.reason, message: error.message };
  }
  console.log(JSON.stringify(out));
}
main();
`;

// The example game through one service: its scan, and the parse of every file it lists.
const GAME_SESSION = `const { readFileSync } = require('node:fs');
const { pathToUri, resolveBinary, startService, uriToPath } = require('${PACKAGE_NAME}');
async function main() {
  const [workspace, storage, binary] = process.argv.slice(2);
  const service = startService(binary ? { binary } : {});
  const out = { resolved: resolveBinary() };
  try {
    const init = await service.initialize({ workspaceRoot: pathToUri(workspace), storageUri: storage });
    const { matches } = await service.scan({});
    const findings = [];
    for (const { uri } of matches) findings.push(...(await service.parse({ uri, text: readFileSync(uriToPath(uri), 'utf8') })).findings);
    out.answers = { init, matches, findings, exit: await service.shutdown() };
  } catch (error) {
    out.error = { reason: error.reason, message: error.message };
  }
  console.log(JSON.stringify(out));
}
main();
`;

/** The example game's answers in a consumer, as if on `platform`-`arch` (or with the given binary), in a fresh cache. */
function gameSession(dir, { platform, arch } = {}, command = []) {
  const storage = mkdtempSync(join(dir, 'cache-'));
  const out = runOk(dir, process.execPath, ['--require', './fake-platform.cjs', 'game-session.cjs', GAME, storage, ...command],
    { env: { FAKE_PLATFORM: platform ?? '', FAKE_ARCH: arch ?? '' } });
  return JSON.parse(out);
}

/** A consumer installed with npm's flags for another platform, holding the session scripts and a workspace. */
function consumerFor(npmFlags) {
  const dir = installConsumer({ npmFlags });
  writeFileSync(join(dir, 'fake-platform.cjs'), FAKE_PLATFORM);
  writeFileSync(join(dir, 'session.cjs'), SESSION);
  writeFileSync(join(dir, 'game-session.cjs'), GAME_SESSION);
  mkdirSync(join(dir, 'workspace'));
  writeFileSync(join(dir, 'workspace', 'sfx.js'), SOUND);
  return dir;
}

/** Runs the session in a consumer as if on `platform`-`arch`; returns what it printed. */
function session(dir, { platform, arch } = {}, command = []) {
  const out = runOk(dir, process.execPath, ['--require', './fake-platform.cjs', 'session.cjs', join(dir, 'workspace'), ...command],
    { env: { FAKE_PLATFORM: platform ?? '', FAKE_ARCH: arch ?? '' } });
  return JSON.parse(out);
}

/** The binary packages npm installed into a consumer. */
function installedTargets(dir) {
  return Object.keys(PLATFORM_PACKAGES).filter((target) => existsSync(installedPlatform(dir, target)));
}

/** The user-mode emulator that runs arm64 binaries here (scripts/setup.sh installs it). */
function qemuAarch64() {
  const found = ['/usr/bin/qemu-aarch64-static', '/usr/bin/qemu-aarch64'].find((file) => existsSync(file));
  assert.ok(found, 'qemu-aarch64 is missing: run scripts/setup.sh');
  return found;
}

describe('installed for macOS on arm64 (npm --os=darwin --cpu=arm64)', () => {
  let consumer;
  before(() => { consumer = consumerFor(['--os=darwin', '--cpu=arm64']); });
  after(() => removeConsumer(consumer));

  test('the main package installs with the WebAssembly package and no native one', () => {
    assert.ok(existsSync(join(consumer, 'node_modules', PACKAGE_NAME, 'package.json')));
    assert.deepEqual(installedTargets(consumer), ['wasm32-wasi']);
    const folder = installedPlatform(consumer, 'wasm32-wasi');
    const manifest = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8'));
    assert.deepEqual([manifest.name, manifest.version, manifest.os, manifest.cpu], [WASM_PACKAGE, PACKAGE_VERSION, undefined, undefined]);
    assert.deepEqual(readdirSync(join(folder, 'bin')).sort(), ['tessaly-service', 'tessaly-service.wasm']);
    assert.equal(statSync(join(folder, 'bin/tessaly-service')).mode & 0o111, 0o111);
  });

  test('a plain startService() there runs the WebAssembly service: the example game answers as with the native binary', () => {
    const wasm = gameSession(consumer, { platform: 'darwin', arch: 'arm64' });
    assert.deepEqual(wasm.resolved, { binary: join(installedPlatform(consumer, 'wasm32-wasi'), 'bin/tessaly-service'),
      platform: 'darwin-arm64', runtime: 'wasm' });
    assert.equal(wasm.error, undefined, wasm.error?.message);
    assert.ok(wasm.answers.findings.length >= 10, JSON.stringify(wasm.answers.findings.length));
    const native = gameSession(consumer, {}, [NATIVE_SERVICE]);
    assert.equal(native.error, undefined, native.error?.message);
    assert.deepEqual(wasm.answers, native.answers);
  });

  test('without the WebAssembly package a start rejects, naming what it looked for and the binary option', () => {
    rmSync(installedPlatform(consumer, 'wasm32-wasi'), { recursive: true });
    const out = session(consumer, { platform: 'darwin', arch: 'arm64' });
    assert.equal(out.defaultBinary, null);
    assert.equal(out.resolved.binary, undefined);
    assert.equal(out.resolved.platform, 'darwin-arm64');
    assert.equal(out.error.reason, 'spawn-failed');
    assert.match(out.error.message, /^initialize: tessaly-service could not be started: .*; tessaly-service has no native binary for darwin-arm64 \(the native platforms are linux-x64, linux-arm64, win32-x64\), and @tessaly-service\/wasm32-wasi, which runs the service as WebAssembly on every platform, is not installed .*give the path of a service built for this platform as the binary option$/);
  });
});

describe('installed for Linux on arm64 (npm --cpu=arm64)', () => {
  let consumer;
  let binary;
  before(() => {
    consumer = consumerFor(['--os=linux', '--cpu=arm64']);
    binary = join(installedPlatform(consumer, 'linux-arm64'), 'bin/tessaly-service');
  });
  after(() => removeConsumer(consumer));

  test('npm installs the linux-arm64 package only: a static arm64 binary with its os and cpu', () => {
    assert.deepEqual(installedTargets(consumer), ['linux-arm64', 'wasm32-wasi']);
    const folder = installedPlatform(consumer, 'linux-arm64');
    const manifest = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8'));
    assert.deepEqual([manifest.name, manifest.version, manifest.os, manifest.cpu],
      ['@tessaly-service/linux-arm64', PACKAGE_VERSION, ['linux'], ['arm64']]);
    assert.deepEqual(readdirSync(join(folder, 'bin')), ['tessaly-service']);
    assert.equal(statSync(binary).mode & 0o111, 0o111);
    const elf = readFileSync(binary);
    assert.deepEqual([...elf.subarray(0, 4)], [0x7f, 0x45, 0x4c, 0x46]);
    assert.equal(elf.readUInt16LE(18), 183, 'e_machine is EM_AARCH64');
    const headers = execFileSync('readelf', ['-lW', binary], { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } });
    assert.doesNotMatch(headers, /^\s*INTERP\s/m, 'no program interpreter: statically linked');
  });

  test('on arm64 the client finds that binary by default', () => {
    // It starts it too, which fails here: this machine cannot execute arm64 code without qemu.
    const out = session(consumer, { platform: 'linux', arch: 'arm64' });
    assert.equal(out.defaultBinary, binary);
    assert.deepEqual(out.resolved, { binary, platform: 'linux-arm64', runtime: 'native' });
  });

  test('the arm64 binary answers initialize, scan, parse and shutdown under qemu-user', () => {
    const out = session(consumer, {}, [qemuAarch64(), binary]);
    assert.equal(out.error, undefined, out.error?.message);
    assert.deepEqual(out.files, [`file://${join(consumer, 'workspace', 'sfx.js')}`]);
    assert.deepEqual(out.kinds, ['zzfx.call']);
    assert.deepEqual(out.exit, { code: 0, signal: null });
  });

  test('on x86-64, whose package is missing, the client runs the WebAssembly service', () => {
    const out = session(consumer, { platform: 'linux', arch: 'x64' });
    assert.equal(out.resolved.runtime, 'wasm');
    assert.equal(out.error, undefined, out.error?.message);
    assert.deepEqual(out.kinds, ['zzfx.call']);
    assert.deepEqual(out.exit, { code: 0, signal: null });
  });

  test('tessaly-service-copy-binary copies the binary of a vsce target into an extension folder', () => {
    const helper = join(consumer, 'node_modules/.bin/tessaly-service-copy-binary');
    const cases = [
      // target, exit status, what it prints (stdout for a copy, stderr for a refusal)
      ['linux-arm64', 0, join(consumer, 'ext-linux-arm64/bin/tessaly-service')],
      ['alpine-arm64', 0, join(consumer, 'ext-alpine-arm64/bin/tessaly-service')],
      ['linux-x64', 1, /no binary for the target linux-x64: the package @tessaly-service\/linux-x64, .* is not installed/],
      ['darwin-arm64', 1, /no binary for the target darwin-arm64: tessaly-service has no binary for darwin-arm64; the supported platforms are linux-x64, linux-arm64, win32-x64/],
      ['web', 1, /"web" is not a vsce package target such as linux-x64/],
    ];
    for (const [target, status, expected] of cases) {
      const result = run(consumer, helper, [target, `ext-${target}/bin`]);
      assert.equal(result.status, status, `${target}: ${result.stderr}`);
      if (status === 0) {
        assert.equal(result.stdout.trim(), expected, target);
        assert.ok(readFileSync(expected).equals(readFileSync(binary)), target);
        assert.equal(statSync(expected).mode & 0o777, 0o755, target);
      } else {
        assert.match(result.stderr, expected, target);
        assert.equal(existsSync(join(consumer, `ext-${target}`)), false, target);
      }
    }
  });
  test('tessaly-service-copy-binary replaces a link where the binary goes, never writing the file it names', () => {
    const helper = join(consumer, 'node_modules/.bin/tessaly-service-copy-binary');
    const outside = join(consumer, 'outside.txt');
    writeFileSync(outside, 'not a binary');
    chmodSync(outside, 0o644);
    mkdirSync(join(consumer, 'ext-link/bin'), { recursive: true });
    const target = join(consumer, 'ext-link/bin/tessaly-service');
    symlinkSync(outside, target);
    const result = run(consumer, helper, ['linux-arm64', 'ext-link/bin']);
    assert.equal(result.status, 0, result.stderr);
    assert.equal(readFileSync(outside, 'utf8'), 'not a binary');
    assert.equal(statSync(outside).mode & 0o777, 0o644);
    assert.ok(lstatSync(target).isFile(), 'the link was replaced by the binary');
    assert.ok(readFileSync(target).equals(readFileSync(binary)));
    assert.deepEqual(readdirSync(join(consumer, 'ext-link/bin')), ['tessaly-service']);
  });
});

describe('installed for Windows on x86-64 (npm --os=win32 --cpu=x64)', () => {
  let consumer;
  let binary;
  before(() => {
    consumer = consumerFor(['--os=win32', '--cpu=x64']);
    binary = join(installedPlatform(consumer, 'win32-x64'), 'bin/tessaly-service.exe');
  });
  after(() => removeConsumer(consumer));

  test('npm installs the win32-x64 package only: an x86-64 Windows executable that imports only Windows DLLs', () => {
    assert.deepEqual(installedTargets(consumer), ['wasm32-wasi', 'win32-x64']);
    const folder = installedPlatform(consumer, 'win32-x64');
    const manifest = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8'));
    assert.deepEqual([manifest.name, manifest.version, manifest.os, manifest.cpu],
      ['@tessaly-service/win32-x64', PACKAGE_VERSION, ['win32'], ['x64']]);
    assert.deepEqual(readdirSync(join(folder, 'bin')), ['tessaly-service.exe']);
    const exe = readFileSync(binary);
    assert.equal(exe.toString('latin1', 0, 2), 'MZ');
    const pe = exe.readUInt32LE(0x3c);
    assert.equal(exe.toString('latin1', pe, pe + 4), 'PE\0\0');
    assert.equal(exe.readUInt16LE(pe + 4), 0x8664, 'Machine is IMAGE_FILE_MACHINE_AMD64');
    const headers = execFileSync('x86_64-w64-mingw32-objdump', ['-p', binary], { encoding: 'utf8', maxBuffer: 256 << 20 });
    const dlls = [...headers.matchAll(/^\s*DLL Name: (\S+)$/gm)].map((m) => m[1].toLowerCase());
    assert.ok(dlls.includes('kernel32.dll'), dlls.join(', '));
    assert.deepEqual(dlls.filter((dll) => !/^(kernel32|msvcrt|advapi32|user32|ws2_32|ntdll|bcrypt|shell32|ole32)\.dll$/.test(dll)), []);
  });

  test('on Windows the client picks the .exe by default; on Linux, without the WebAssembly package, the missing package is named', () => {
    // The start that follows fails here: Linux cannot execute a Windows program without Wine.
    const onWindows = session(consumer, { platform: 'win32', arch: 'x64' });
    assert.equal(onWindows.defaultBinary, binary);
    assert.deepEqual(onWindows.resolved, { binary, platform: 'win32-x64', runtime: 'native' });
    rmSync(installedPlatform(consumer, 'wasm32-wasi'), { recursive: true });
    const onLinux = session(consumer, { platform: 'linux', arch: 'x64' });
    assert.equal(onLinux.defaultBinary, null);
    assert.equal(onLinux.error.reason, 'spawn-failed');
    assert.match(onLinux.error.message, /the package @tessaly-service\/linux-x64, which holds the binary for linux-x64, is not installed, nor is @tessaly-service\/wasm32-wasi/);
  });

  test('tessaly-service-copy-binary copies the .exe for the win32-x64 target', () => {
    const helper = join(consumer, 'node_modules/.bin/tessaly-service-copy-binary');
    const result = run(consumer, helper, ['win32-x64', 'ext/bin']);
    assert.equal(result.status, 0, result.stderr);
    const copy = join(consumer, 'ext/bin/tessaly-service.exe');
    assert.equal(result.stdout.trim(), copy);
    assert.ok(readFileSync(copy).equals(readFileSync(binary)));
    assert.deepEqual(readdirSync(join(consumer, 'ext/bin')), ['tessaly-service.exe']);
  });
});
