// The extension's statement of which files a scan lists, held to the service's
// own walk: a tree of look-alike names, walked by the real binary under several
// settings, must give exactly the files that scanLists accepts. And the folder
// service judges watched changes by those rules.
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, describe, test } from 'node:test';

import { pathToUri, startService } from '../../client/index.js';
import { FolderService } from '../../extension/src/folder-service.mjs';
import { SKIPPED_FOLDERS, globMatch, scanLists } from '../../extension/src/scan-rules.mjs';
import { nativeCommand } from '../../extension/src/service-command.mjs';
import { FindingsStore } from '../../extension/src/store.mjs';

const repo = resolve(import.meta.dirname, '..', '..');
const binary = process.env.TESSALY_SERVICE_BIN ?? join(repo, 'build', 'tessaly-service');
const scratch = mkdtempSync(join(tmpdir(), 'tessaly-rules-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

const FILES = [
  'a.ts', 'b.JS', 'c.mjs', 'p.html', 'q.htm', 'r.HTML', 's.xhtml', 'd.mts', 'e.d.ts', '.js', '.eslintrc.js', 'f.cjs', 'g.tsx', 'h.jsx', 'i.vue', 'j.', 'k.js.map',
  'src/a.js', 'src/a.test.ts', 'src/Build/x.js', 'src/ünï cødé.js', 'src/a#b?.js', 'src/back\\slash.js',
  'vendor/lib.js', 'vendor/deep/more.ts', '.vscode/s.js', 'Dist/y.js',
  ...SKIPPED_FOLDERS.flatMap((folder) => [`${folder}/z.js`, `src/${folder}/z.js`]),
];
const SETTINGS = [
  {},
  { exclude: '**/vendor/**' },
  { exclude: '**/*.test.ts' },
  { include: '**/*.vue' },
  { include: 'src/**', exclude: 'src/a*' },
  { include: '**/?.js' },
  { include: 'src/*.js' },
];

describe('scanLists', () => {
  const root = join(scratch, 'tree');
  for (const file of FILES) {
    mkdirSync(dirname(join(root, file)), { recursive: true });
    writeFileSync(join(root, file), 'zzfx(1)\n');
  }

  test('accepts exactly the files the service\'s walk lists, under every setting and either rule set', async () => {
    for (const rules of ['standard', 'extended']) {
      const service = startService({ binary });
      try {
        await service.initialize({ workspaceRoot: pathToUri(root), storageUri: join(scratch, 'cache'), rules });
        for (const settings of SETTINGS) {
          const { matches } = await service.scan({ include: settings.include ?? null, exclude: settings.exclude ?? null });
          const walked = matches.map((m) => m.uri).sort();
          const pages = rules === 'extended';
          const accepted = FILES.map((file) => join(root, file)).filter((path) => scanLists(root, path, settings, { pages }))
            .map(pathToUri).sort();
          assert.deepEqual(accepted, walked, `${rules} ${JSON.stringify(settings)}`);
        }
      } finally {
        await service.shutdown();
      }
    }
  });

  test('glob cases of the service\'s matcher', () => {
    const cases = [
      ['src/*.ts', 'src/a.ts', true], ['src/*.ts', 'src/x/a.ts', false], ['**/*.ts', 'a.ts', true], ['**', '', true],
      ['src/**', 'src', true], ['/src//a.ts/', 'src/a.ts', true], ['a?c', 'ac', false], ['*.TS', 'a.ts', false],
      ['a**b', 'axxb', true], ['**.js', 'x/a.js', false], ['[ab].js', 'a.js', false], ['??.js', 'é.js', true],
      ['*', '*', true], ['a*', '*', false],
    ];
    for (const [pattern, path, expected] of cases) assert.equal(globMatch(pattern, path), expected, `${pattern} ${path}`);
  });
});

describe('watched changes', () => {
  test('are parsed only where the scan would list them: not in dist/, node_modules/, an excluded folder or through a link', async (t) => {
    const root = join(scratch, 'watched');
    cpSync(join(repo, 'examples', 'game'), root, { recursive: true });
    const folderUri = { scheme: 'file', fsPath: root, toString: () => `file://${root}` };
    const vscode = {
      Uri: { file: (fsPath) => ({ scheme: 'file', fsPath, toString: () => `file://${fsPath}` }) },
      ProgressLocation: { Notification: 15 },
      RelativePattern: class { constructor(base, pattern) { Object.assign(this, { base, pattern }); } },
      window: { showErrorMessage: async () => {}, showWarningMessage: async () => {}, withProgress: (o, work) => work({ report() {} }, undefined) },
      workspace: {
        textDocuments: [],
        getWorkspaceFolder: () => ({ uri: folderUri }),
        createFileSystemWatcher: () => ({ onDidCreate() {}, onDidChange() {}, onDidDelete() {}, dispose() {} }),
      },
    };
    const channel = { show() {} };
    for (const level of ['trace', 'debug', 'info', 'warn', 'error']) channel[level] = () => {};
    const store = new FindingsStore(() => {});
    const service = new FolderService({
      vscode, folder: { uri: folderUri, name: 'watched', index: 0 }, service: nativeCommand(binary), storageRoot: join(scratch, 'storage'), channel, store,
      settings: () => ({ include: '', exclude: '**/vendor/**', maxFiles: 20000 }), stateChanged: () => {}, degraded: () => {},
    });
    t.after(() => service.dispose());
    await service.start();
    const changed = ['dist/bundle.js', 'node_modules/zzfx/index.js', 'vendor/lib.js', 'src/Sound.MTS', 'src/new.js', 'src/linked.js'];
    for (const file of changed.slice(0, -1)) {
      mkdirSync(dirname(join(root, file)), { recursive: true });
      writeFileSync(join(root, file), 'zzfx(1, 0, 440);\n');
    }
    symlinkSync(join(root, 'src/new.js'), join(root, 'src/linked.js'));
    await service.applyBatch({ created: changed.map((file) => join(root, file)), changed: [], deleted: [] });
    assert.deepEqual(changed.filter((file) => store.get(join(root, file))), ['src/new.js']);
  });
});
