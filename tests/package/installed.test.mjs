// The npm package as a user meets it: the tarballs of scripts/package.sh
// installed with npm into an empty folder (the main package and this machine's
// binary package), then used from an ES module, from CommonJS, from esbuild
// bundles of both formats, and from TypeScript.

import assert from 'node:assert/strict';
import {
  chmodSync, copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  ESBUILD, HOST_TARGET, PACKAGE_NAME, PACKAGE_VERSION, PLATFORM_PACKAGES, TSC, installConsumer, installedFile,
  installedPlatform, removeConsumer, run, runOk,
} from './consumer.mjs';

// One session through every method. Its result is printed as JSON; the test compares.
const SESSION = `
async function main() {
  const [workspace, binary] = process.argv.slice(2);
  const service = startService(binary ? { binary } : {});
  const init = await service.initialize({ workspaceRoot: pathToUri(workspace), storageUri: workspace + '/.cache' });
  const { matches } = await service.scan({});
  const uri = matches[0].uri;
  const text = readFileSync(uriToPath(uri), 'utf8');
  const parsed = await service.parse({ uri, text });
  const sound = await renderZzfx(parsed.findings.find((f) => f.kind === 'zzfx.call'), text);
  const edited = text + 'zzfx(2);\\n';
  await service.didChange({ uri, text: edited });
  const reparsed = await service.parse({ uri, text: edited });
  const exit = await service.shutdown();
  console.log(JSON.stringify({
    version: init.version, defaultBinary: DEFAULT_BINARY ?? null, files: matches.map((m) => uriToPath(m.uri)),
    kinds: parsed.findings.map((f) => f.kind), kindsAfterChange: reparsed.findings.map((f) => f.kind),
    sound: { params: sound.params, samples: sound.samples.length, wavBytes: sound.wav.length },
    exit, state: service.state,
  }));
}
main().catch((error) => { console.error(error); process.exitCode = 1; });
`;

const ESM_SESSION = `import { readFileSync } from 'node:fs';
import { DEFAULT_BINARY, pathToUri, startService, uriToPath } from '${PACKAGE_NAME}';
import { renderZzfx } from '${PACKAGE_NAME}/render';
${SESSION}`;

const CJS_SESSION = `const { readFileSync } = require('node:fs');
const { DEFAULT_BINARY, pathToUri, startService, uriToPath } = require('${PACKAGE_NAME}');
const { renderZzfx } = require('${PACKAGE_NAME}/render');
${SESSION}`;

// An exhaustive switch on the finding kind: a kind missing from the union, or a
// union that is really "any", fails to compile one way or the other.
const TS_CONSUMER = `import {
  type ExitEvent, type Finding, type ServiceState, ResponseError, ServiceError, pathToUri, startService, uriToPath,
} from '${PACKAGE_NAME}';
import { type RenderedSound, DEFAULT_SEED, ZzfxRenderError, renderZzfx } from '${PACKAGE_NAME}/render';
import { checkVersion, logOptions, superviseService, toRange, toVscodeUri } from '${PACKAGE_NAME}/vscode';
import { rawId, rawReplies, requestRaw } from '${PACKAGE_NAME}/testing';

export async function render(finding: Finding, text: string): Promise<Uint8Array | string> {
  try {
    const sound: RenderedSound = await renderZzfx(finding, text, { seed: DEFAULT_SEED });
    return sound.params[0] === undefined ? sound.wav : sound.wav.subarray(44);
  } catch (error) {
    if (error instanceof ZzfxRenderError) return error.message;
    throw error;
  }
}

export function describe(finding: Finding): string {
  switch (finding.kind) {
    case 'zzfx.call': return finding.payload.params.map((p) => (p === null ? 'inf' : p.toFixed(2))).join(',');
    case 'zzfxm.song': return String(finding.payload.argRange.start.line);
    case 'audio.file': return finding.payload.path;
    case 'wad.synth': return String(finding.payload.unresolved ?? false);
    case 'tone.synth': return finding.payload.synthType;
    default: {
      const unhandled: never = finding;
      return unhandled;
    }
  }
}

export async function session(folder: string): Promise<string[]> {
  const lines: string[] = [];
  const channel = { info: (l: string) => lines.push(l), warn: (l: string) => lines.push(l), trace: (l: string) => lines.push(l) };
  const service = startService({ ...logOptions(channel), requestTimeoutMs: 0 });
  service.onExit((exit: ExitEvent) => {
    if (!exit.requested) void service.restart();
  });
  const supervisor: { dispose(): void } = superviseService(service, { onGaveUp: (exit: ExitEvent) => lines.push(String(exit.code)) });
  const state: ServiceState = service.state;
  const controller = new AbortController();
  const init = await service.initialize({ workspaceRoot: pathToUri(folder), storageUri: folder + '/.cache' }, { signal: controller.signal });
  const mismatch: string | undefined = checkVersion(init);
  if (mismatch !== undefined) lines.push(mismatch);
  const { matches } = await service.scan({ maxFiles: 10 }, { timeoutMs: 5000 });
  const raw = await requestRaw(service, 'workspace/scan', {});
  lines.push(rawId(), String(raw.id), String(rawReplies(service).length));
  for (const match of matches) {
    try {
      const parsed = await service.parse({ uri: match.uri, text: '' }, { signal: controller.signal });
      const findings: Finding[] = parsed.findings;
      if (parsed.superseded === true) lines.push('superseded');
      lines.push(String(toVscodeUri({ Uri: { file: (path: string) => path.length } }, match.uri)));
      const ranges: number[] = findings.map((f) => toRange({ Range: class { constructor(public line: number) {} } }, f.range).line);
      lines.push(...ranges.map(String));
      lines.push(uriToPath(match.uri), ...findings.map(describe));
    } catch (error) {
      if (error instanceof ServiceError) lines.push(error.reason, String(error.exit?.code));
      else if (error instanceof ResponseError) lines.push(String(error.code));
    }
  }
  supervisor.dispose();
  const exit = await service.shutdown();
  return [state, init.version, String(exit.code ?? exit.signal), ...lines];
}
`;

let consumer;
let workspace;
after(() => removeConsumer(consumer));
before(() => {
  consumer = installConsumer();
  workspace = join(consumer, 'workspace');
  mkdirSync(workspace);
  writeFileSync(join(workspace, 'sfx.js'), "zzfx(1, .5);\nnew Audio('boom.wav');\n");
  writeFileSync(join(consumer, 'session.mjs'), ESM_SESSION);
  writeFileSync(join(consumer, 'session.cjs'), CJS_SESSION);
});

/** What every session prints, given the binary it used. */
function expectedSession(binary) {
  return {
    version: PACKAGE_VERSION,
    defaultBinary: binary,
    files: [join(workspace, 'sfx.js')],
    kinds: ['zzfx.call', 'audio.file'],
    kindsAfterChange: ['zzfx.call', 'audio.file', 'zzfx.call'],
    // zzfx(1, .5): 9 samples of attack and ZzFX's default release of .1 s; 16-bit samples after a 44-byte header.
    sound: { params: [1, 0.5], samples: 4419, wavBytes: 44 + 2 * 4419 },
    exit: { code: 0, signal: null },
    state: 'stopped',
  };
}

describe('installed with npm', () => {
  test('the main package holds no binary and installs anywhere; the binary packages and the WebAssembly one are its optional dependencies', () => {
    const manifest = JSON.parse(readFileSync(installedFile(consumer, 'package.json'), 'utf8'));
    // The client owns its error class: no vscode-jsonrpc, so none of its internals either.
    assert.deepEqual(Object.keys(manifest.dependencies), ['littlejsengine', 'wavefile', 'zzfx']);
    assert.deepEqual(manifest.peerDependencies, { '@types/node': '>=20' });
    assert.deepEqual(manifest.optionalDependencies, {
      '@tessaly-service/linux-arm64': PACKAGE_VERSION, '@tessaly-service/linux-x64': PACKAGE_VERSION,
      '@tessaly-service/wasm32-wasi': PACKAGE_VERSION, '@tessaly-service/win32-x64': PACKAGE_VERSION,
    });
    assert.equal(manifest.os, undefined);
    assert.equal(manifest.cpu, undefined);
    assert.equal(existsSync(installedFile(consumer, 'bin')), false);
    for (const entry of ['index', 'render', 'vscode', 'testing']) {
      assert.deepEqual(manifest.exports[entry === 'index' ? '.' : `./${entry}`], {
        import: { types: `./${entry}.d.mts`, default: `./${entry}.mjs` },
        require: { types: `./${entry}.d.ts`, default: `./${entry}.js` },
      });
    }
  });

  test('the package is exactly the client folder: every file of it installed, and nothing else', () => {
    /** The files under a folder, relative, leaving out what npm writes beside a package (node_modules). */
    const filesUnder = (root) => readdirSync(root, { recursive: true, withFileTypes: true })
      .filter((entry) => entry.isFile())
      .map((entry) => join(entry.parentPath, entry.name).slice(root.length + 1))
      .filter((file) => !file.split('/').includes('node_modules'))
      .sort();
    const repo = join(import.meta.dirname, '../..');
    assert.deepEqual(filesUnder(installedFile(consumer)), filesUnder(join(repo, 'client')));
  });

  test('the core entry has no renderer, the render entry has it, and nothing reaches into vscode-jsonrpc', () => {
    const out = runOk(consumer, process.execPath, ['--input-type=module', '-e', `
      import * as core from '${PACKAGE_NAME}';
      import * as render from '${PACKAGE_NAME}/render';
      import * as adapter from '${PACKAGE_NAME}/vscode';
      const { createRequire } = await import('node:module');
      const required = createRequire(process.cwd() + '/x.js');
      const cjs = required('${PACKAGE_NAME}');
      console.log(JSON.stringify({ core: Object.keys(core).sort(), render: Object.keys(render).sort(),
        adapter: Object.keys(adapter).sort(), same: cjs.startService === core.startService }));`]);
    assert.deepEqual(JSON.parse(out), {
      core: ['DEFAULT_BINARY', 'ResponseError', 'SUPPORTED_PLATFORMS', 'ServiceError', 'TessalyClient', 'WASM_IDLE_RESTART_BYTES', 'WASM_PACKAGE', 'copyBinaryForTarget',
        'pathToUri', 'platformOfVsceTarget', 'resolveBinary', 'startService', 'uriToPath'],
      render: ['DEFAULT_SEED', 'LinkedSourceError', 'MAX_SECONDS', 'MAX_SONG_SECONDS', 'MAX_SONG_WORK', 'MAX_TONE_SECONDS', 'MAX_WAD_SECONDS',
        'ToneRenderError', 'WadRenderError', 'ZZFX_PARAM_NAMES', 'ZzfxRenderError', 'beatLength', 'checkZzfx', 'checkZzfxm', 'decodeEscapes',
        'encodeStereoWav', 'encodeWav', 'lineStarts', 'linkedSource', 'noteFrequency', 'rangeProblem', 'readToneSettings', 'readWadSettings',
        'readZzfxParams', 'renderToneOffline', 'renderWadGraph', 'renderZzfx', 'renderZzfxm', 'squeeze', 'textOfRange',
        'wadDescription', 'zzfxLength'],
      adapter: ['PACKAGE_VERSION', 'checkVersion', 'logOptions', 'superviseService', 'toRange', 'toVscodeUri'],
      same: true,
    });
    const grep = run(consumer, 'grep', ['-rlE', `(require\\(|from |import\\()'(vscode-jsonrpc|vscode)[/']`, installedFile(consumer, 'lib'), ...['index', 'vscode', 'render', 'testing']
      .flatMap((e) => [installedFile(consumer, `${e}.js`), installedFile(consumer, `${e}.d.ts`)])]);
    assert.equal(grep.status, 1, `files that load vscode-jsonrpc or vscode:\n${grep.stdout}${grep.stderr}`);
  });

  test('the package is MIT-licensed and carries the notices of every component it ships', () => {
    const repo = join(import.meta.dirname, '../..');
    for (const file of ['LICENSE', 'THIRD_PARTY_NOTICES']) {
      assert.equal(readFileSync(installedFile(consumer, file), 'utf8'), readFileSync(join(repo, file), 'utf8'), file);
    }
    assert.match(readFileSync(join(repo, 'LICENSE'), 'utf8'), /^MIT License\n/);
    for (const manifest of ['package.json', 'client/package.json']) {
      assert.equal(JSON.parse(readFileSync(join(repo, manifest), 'utf8')).license, 'MIT', manifest);
    }
    // The notices are those the script writes from today's node_modules.
    runOk(repo, 'bash', ['scripts/third-party-notices.sh', '--check']);
    const notices = readFileSync(installedFile(consumer, 'THIRD_PARTY_NOTICES'), 'utf8');
    const lock = JSON.parse(readFileSync(join(repo, 'package-lock.json'), 'utf8')).packages;
    const components = [
      ['tree-sitter (runtime)', lock['node_modules/tree-sitter-runtime'].version],
      ['tree-sitter-typescript', lock['node_modules/tree-sitter-typescript'].version],
      ['BLAKE3', lock['node_modules/@c4312/blake3-native'].version],
      ['SQLite', null], ['GCC runtime libraries', null],
      // Every runtime dependency of the client package.
      ...Object.keys(JSON.parse(readFileSync(installedFile(consumer, 'package.json'), 'utf8')).dependencies)
        .map((name) => [name, lock[`node_modules/${name}`].version]),
    ];
    for (const [name, version] of components) {
      const heading = notices.split('\n').find((line) => line.startsWith(name));
      assert.ok(heading, `${name} is not in THIRD_PARTY_NOTICES`);
      if (version) assert.ok(heading.includes(version), `${heading}: not version ${version}`);
    }
  });

  test("npm installed this machine's binary package only, and the WebAssembly one: its binary, executable, with its os and cpu", () => {
    for (const target of Object.keys(PLATFORM_PACKAGES)) {
      assert.equal(existsSync(installedPlatform(consumer, target)), target === HOST_TARGET || target === 'wasm32-wasi', target);
    }
    const folder = installedPlatform(consumer, HOST_TARGET);
    const manifest = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8'));
    assert.deepEqual([manifest.name, manifest.version, manifest.os, manifest.cpu],
      [PLATFORM_PACKAGES[HOST_TARGET], PACKAGE_VERSION, [process.platform], [process.arch]]);
    assert.deepEqual(readdirSync(join(folder, 'bin')), ['tessaly-service']);
    const binary = join(folder, 'bin/tessaly-service');
    assert.equal(statSync(binary).mode & 0o111, 0o111);
    assert.deepEqual([...readFileSync(binary).subarray(0, 4)], [0x7f, 0x45, 0x4c, 0x46]); // ELF
  });

  for (const script of ['session.mjs', 'session.cjs']) {
    test(`${script} runs every method on the platform package's binary, from any working folder`, () => {
      const out = runOk(consumer, process.execPath, [join(consumer, script), workspace], { cwd: '/' });
      assert.deepEqual(JSON.parse(out), expectedSession(join(installedPlatform(consumer, HOST_TARGET), 'bin/tessaly-service')));
    });
  }
});

describe('bundled with esbuild', () => {
  // An extension ships its bundle and a copy of the binary, without node_modules.
  let extension;
  before(() => {
    extension = mkdtempSync(join(tmpdir(), 'tessaly-extension-'));
    mkdirSync(join(extension, 'bin'));
    copyFileSync(join(installedPlatform(consumer, HOST_TARGET), 'bin/tessaly-service'), join(extension, 'bin/tessaly-service'));
    chmodSync(join(extension, 'bin/tessaly-service'), 0o755);
  });
  after(() => rmSync(extension, { recursive: true, force: true }));

  for (const [format, file] of [['cjs', 'extension.cjs'], ['esm', 'extension.mjs']]) {
    test(`a ${format} bundle holds zzfx, loads, and runs given the binary`, () => {
      const bundle = join(extension, file);
      runOk(consumer, process.execPath, [ESBUILD, 'session.mjs', '--bundle', '--platform=node', `--format=${format}`,
        `--outfile=${bundle}`, '--log-level=warning']);
      const out = runOk(extension, process.execPath, [bundle, workspace, join(extension, 'bin/tessaly-service')]);
      // A CommonJS bundle looks for the binary package from its own folder, where none is; an ES module
      // bundle cannot look at all.
      assert.deepEqual(JSON.parse(out), expectedSession(null));
    });
  }

  test('a bundle that is not given the binary rejects with the reason and what to do', () => {
    const bundle = join(extension, 'extension.mjs');
    const result = run(extension, process.execPath, [bundle, workspace]);
    assert.equal(result.status, 1);
    assert.match(result.stderr, new RegExp(`initialize: tessaly-service could not be started: .*; the package ${PLATFORM_PACKAGES[HOST_TARGET]}, `
      + `which holds the binary for ${HOST_TARGET}, is not installed, nor is @tessaly-service/wasm32-wasi.*, or this client is bundled; install it, or give the path `
      + 'of the binary as the binary option'));
  });
});

describe('typed with TypeScript', () => {
  before(() => {
    writeFileSync(join(consumer, 'consumer.mts'), TS_CONSUMER);
    writeFileSync(join(consumer, 'consumer.cts'), TS_CONSUMER);
    writeFileSync(join(consumer, 'consumer.ts'), TS_CONSUMER);
    // The same switch without one kind: it must not compile.
    writeFileSync(join(consumer, 'incomplete.ts'), TS_CONSUMER.replace(/ {4}case 'wad\.synth'.*\n/, ''));
  });
  const strict = ['--strict', '--noEmit', '--types', 'node'];

  test('an ES module and a CommonJS consumer pass tsc --strict under nodenext', () => {
    runOk(consumer, process.execPath, [TSC, ...strict, '--module', 'nodenext', '--moduleResolution', 'nodenext',
      'consumer.mts', 'consumer.cts']);
  });

  test('a consumer passes tsc --strict under bundler resolution', () => {
    runOk(consumer, process.execPath, [TSC, ...strict, '--module', 'esnext', '--moduleResolution', 'bundler',
      'consumer.ts']);
  });

  test('a switch that misses a finding kind does not compile', () => {
    const result = run(consumer, process.execPath, [TSC, ...strict, '--module', 'esnext', '--moduleResolution', 'bundler',
      'incomplete.ts']);
    assert.notEqual(result.status, 0, result.stdout);
    assert.match(result.stdout, /incomplete\.ts\(\d+,\d+\): error TS2322: Type 'WadSynthFinding' is not assignable to type 'never'/);
  });
});
