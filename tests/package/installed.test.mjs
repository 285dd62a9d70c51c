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
import { DEFAULT_BINARY, pathToUri, renderZzfx, startService, uriToPath } from '${PACKAGE_NAME}';
${SESSION}`;

const CJS_SESSION = `const { readFileSync } = require('node:fs');
const { DEFAULT_BINARY, pathToUri, renderZzfx, startService, uriToPath } = require('${PACKAGE_NAME}');
${SESSION}`;

// An exhaustive switch on the finding kind: a kind missing from the union, or a
// union that is really "any", fails to compile one way or the other.
const TS_CONSUMER = `import {
  type ExitEvent, type Finding, type RenderedSound, type ServiceState, DEFAULT_SEED, ResponseError, ServiceError,
  ZzfxRenderError, pathToUri, renderZzfx, startService, uriToPath,
} from '${PACKAGE_NAME}';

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
  const service = startService({ trace: (line: string) => lines.push(line), requestTimeoutMs: 10_000 });
  service.onExit((exit: ExitEvent) => {
    if (!exit.requested) void service.restart();
  });
  const state: ServiceState = service.state;
  const init = await service.initialize({ workspaceRoot: pathToUri(folder), storageUri: folder + '/.cache' });
  const { matches } = await service.scan({ maxFiles: 10 }, { timeoutMs: 5000 });
  for (const match of matches) {
    try {
      const { findings } = await service.parse({ uri: match.uri, text: '' });
      lines.push(uriToPath(match.uri), ...findings.map(describe));
    } catch (error) {
      if (error instanceof ServiceError) lines.push(error.reason, String(error.exit?.code));
      else if (error instanceof ResponseError) lines.push(String(error.code));
    }
  }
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
  test('the main package holds no binary and installs anywhere; the binary packages are its optional dependencies', () => {
    const manifest = JSON.parse(readFileSync(installedFile(consumer, 'package.json'), 'utf8'));
    assert.deepEqual(Object.keys(manifest.dependencies), ['vscode-jsonrpc', 'wavefile', 'zzfx']);
    assert.deepEqual(manifest.optionalDependencies, {
      '@tessaly-service/linux-arm64': PACKAGE_VERSION, '@tessaly-service/linux-x64': PACKAGE_VERSION,
    });
    assert.equal(manifest.os, undefined);
    assert.equal(manifest.cpu, undefined);
    assert.equal(existsSync(installedFile(consumer, 'bin')), false);
    assert.deepEqual(manifest.exports['.'], {
      import: { types: './index.d.mts', default: './index.mjs' },
      require: { types: './index.d.ts', default: './index.js' },
    });
  });

  test("npm installed this machine's binary package only: its binary, executable, with its os and cpu", () => {
    for (const target of Object.keys(PLATFORM_PACKAGES)) {
      assert.equal(existsSync(installedPlatform(consumer, target)), target === HOST_TARGET, target);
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
    test(`a ${format} bundle holds vscode-jsonrpc and zzfx, loads, and runs given the binary`, () => {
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
      + `which holds the binary for ${HOST_TARGET}, is not installed .*, or this client is bundled; install it, or give the path `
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
