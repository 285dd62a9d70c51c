// One folder's service, driven through a stand-in for the `vscode` module and
// the real binary: the scan and parse, and the bad inputs that must end in a
// clear message or one log line and lose nothing else.
import assert from 'node:assert/strict';
import { chmodSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, describe, test } from 'node:test';

import { FolderService } from '../../extension/src/folder-service.mjs';
import { nativeCommand } from '../../extension/src/service-command.mjs';
import { FindingsStore } from '../../extension/src/store.mjs';

const repo = resolve(import.meta.dirname, '..', '..');
const binary = process.env.TESSALY_SERVICE_BIN ?? join(repo, 'build', 'tessaly-service');
const scratch = mkdtempSync(join(tmpdir(), 'tessaly-ext-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

/** The parts of `vscode` the folder service uses, recording what the user would see. */
function fakeVscode(root) {
  const shown = [];
  const progress = [];
  const folderUri = { scheme: 'file', fsPath: root, toString: () => `file://${root}` };
  const vscode = {
    shown,
    progress,
    Uri: { file: (fsPath) => ({ scheme: 'file', fsPath, toString: () => `file://${fsPath}` }) },
    ProgressLocation: { Notification: 15 },
    RelativePattern: class { constructor(base, pattern) { Object.assign(this, { base, pattern }); } },
    window: {
      showErrorMessage: (m) => { shown.push(`error: ${m}`); return Promise.resolve(undefined); },
      showWarningMessage: (m) => { shown.push(`warning: ${m}`); return Promise.resolve(undefined); },
      withProgress: (options, work) => {
        progress.push(options.title);
        const listeners = [];
        const token = {
          isCancellationRequested: false,
          onCancellationRequested: (fn) => { listeners.push(fn); return { dispose() {} }; },
        };
        // The user presses Cancel when the progress first says it parses, if the test asks for that.
        const report = ({ message }) => {
          if (!vscode.cancelWhenParsing || !message?.startsWith('parsing') || token.isCancellationRequested) return;
          token.isCancellationRequested = true;
          for (const fn of listeners) fn();
        };
        return work({ report }, token);
      },
    },
    workspace: {
      textDocuments: [],
      getWorkspaceFolder: (uri) => (uri.fsPath.startsWith(`${root}/`) ? { uri: folderUri } : undefined),
      createFileSystemWatcher: () => ({ onDidCreate() {}, onDidChange() {}, onDidDelete() {}, dispose() {} }),
    },
  };
  return { vscode, folder: { uri: folderUri, name: 'game', index: 0 } };
}

function fakeChannel() {
  const lines = [];
  const channel = { lines, show() {} };
  for (const level of ['trace', 'debug', 'info', 'warn', 'error']) channel[level] = (l) => lines.push(`${level} ${l}`);
  return channel;
}

async function folderService(root, options = {}) {
  const { vscode, folder } = fakeVscode(root);
  const channel = fakeChannel();
  const store = new FindingsStore(() => {});
  const states = [];
  const degraded = [];
  const service = new FolderService({
    vscode, folder, service: nativeCommand(options.binary ?? binary), storageRoot: options.storageRoot ?? join(scratch, 'storage'), channel, store,
    settings: () => ({ include: '', exclude: '', maxFiles: 20000 }),
    stateChanged: () => states.push(service.state),
    degraded: (name) => degraded.push(name),
  });
  return { service, vscode, channel, store, states, degraded };
}

function document(path, text, version = 1) {
  return { uri: { scheme: 'file', fsPath: path }, languageId: 'javascript', version, getText: () => text };
}

/** The service processes this test process started that are running now. */
function services() {
  return readdirSync('/proc').filter((name) => /^\d+$/.test(name)).filter((pid) => {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      return Number(fields[1]) === process.pid && fields[0] !== 'Z' && readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('tessaly-service');
    } catch {
      return false;
    }
  });
}

async function until(check, what) {
  for (let i = 0; i < 400; i++) {
    if (check()) return;
    await new Promise((r) => setTimeout(r, 25));
  }
  assert.fail(`no ${what}`);
}

describe('FolderService', () => {
  const game = join(scratch, 'game');
  cpSync(join(repo, 'examples', 'game'), game, { recursive: true });

  test('scans the folder under a progress notification and parses every flagged file', async (t) => {
    const { service, vscode, store } = await folderService(game);
    t.after(() => service.dispose());
    await service.start();
    assert.equal(service.state, 'ready');
    assert.deepEqual(vscode.progress, ['Tessaly: scanning "game" for audio code']);
    const sfx = store.get(join(game, 'src', 'sfx.js'));
    assert.ok(sfx, [...store.files.keys()].join(', '));
    assert.ok(sfx.findings.filter((f) => f.kind === 'zzfx.call').length >= 5);
    assert.deepEqual(vscode.shown, []);
  });

  test('cancelling the progress notification stops the parsing', async (t) => {
    const { service, vscode, store } = await folderService(game);
    t.after(() => service.dispose());
    vscode.cancelWhenParsing = true;
    await service.start();
    const files = store.pathsOf(service.key).filter((p) => !store.get(p).live);
    assert.ok(files.length <= 1, `parsed after cancel: ${files.join(', ')}`);
    vscode.cancelWhenParsing = false;
    await service.scanAll();
    assert.ok(store.pathsOf(service.key).length >= 4, 'a rescan parses them all');
  });

  test('a file gone between the scan and the parse is one log line, and the service goes on', async (t) => {
    const { service, vscode, channel, store } = await folderService(game);
    t.after(() => service.dispose());
    await service.start();
    const gone = join(game, 'src', 'gone.js');
    writeFileSync(gone, 'zzfx(1)');
    rmSync(gone);
    assert.equal(await service.parseFile(gone), undefined);
    assert.equal(channel.lines.filter((l) => l.includes('gone.js')).length, 1, channel.lines.join('\n'));
    assert.equal(store.get(gone), undefined);
    assert.deepEqual(vscode.shown, []);
    const findings = await service.parseFile(join(game, 'src', 'sfx.js'));
    assert.ok(findings.length > 0);
  });

  test('a document above 64 MiB is skipped with one log line however often it changes', async (t) => {
    const { service, channel, store } = await folderService(game);
    t.after(() => service.dispose());
    await service.start();
    const path = join(game, 'src', 'huge.js');
    const huge = `zzfx(1);${' '.repeat(64 * 1024 * 1024)}`;
    for (let version = 1; version <= 3; version++) await service.documentChanged(document(path, huge, version));
    assert.equal(channel.lines.filter((l) => l.includes('huge.js')).length, 1, channel.lines.filter((l) => !l.startsWith('trace')).join('\n'));
    assert.equal(store.get(path), undefined);
    const findings = await service.documentChanged(document(path, 'zzfx(1, 0, 440);', 4));
    assert.equal(findings.length, 1, 'the same document, back under the limit, is parsed');
  });

  test('a folder that cannot be read and a binary that cannot start each get a message that says why', async () => {
    const cases = [
      { root: join(scratch, 'no-such-folder'), expected: /cannot read the folder "game" \(ENOENT\)/ },
      { root: game, binary: join(scratch, 'missing-binary'), expected: /cannot start: the file is missing/ },
      { root: game, binary: join(scratch, 'not-executable'), expected: /cannot start: it is not executable/ },
    ];
    writeFileSync(join(scratch, 'not-executable'), '#!/bin/sh\n');
    chmodSync(join(scratch, 'not-executable'), 0o644);
    for (const { root, binary: bin, expected } of cases) {
      const { service, vscode } = await folderService(root, { binary: bin });
      await service.start();
      assert.equal(service.state, 'stopped');
      assert.equal(vscode.shown.length, 1, vscode.shown.join('\n'));
      assert.match(vscode.shown[0], expected);
      await service.dispose();
    }
  });

  test('a cache that cannot live on disk is reported as degraded, and the findings still come', async (t) => {
    const notAFolder = join(scratch, 'storage-file');
    writeFileSync(notAFolder, 'a file where the storage folder should be');
    const { service, store, degraded, channel } = await folderService(game, { storageRoot: notAFolder });
    t.after(() => service.dispose());
    await service.start();
    assert.deepEqual(degraded, ['game']);
    assert.ok(channel.lines.some((l) => l.startsWith('warn cannot create the cache folder')), channel.lines.join('\n'));
    assert.ok(store.get(join(game, 'src', 'sfx.js')));
  });

  test('a batch of changed files names them to the scan; above 500 it rescans the folder instead', async (t) => {
    const batchFolder = join(scratch, 'batch');
    cpSync(join(repo, 'examples', 'game'), batchFolder, { recursive: true });
    const { service, store } = await folderService(batchFolder);
    t.after(() => service.dispose());
    await service.start();
    mkdirSync(join(batchFolder, 'gen'));
    for (const count of [500, 501]) {
      const paths = Array.from({ length: count }, (_, i) => join(batchFolder, 'gen', `c${count}-${i}.js`));
      for (const path of paths) writeFileSync(path, 'zzfx(1, 0, 440);\n');
      const scans = [];
      const scan = service.client.scan.bind(service.client);
      service.client.scan = (params, options) => { scans.push(params.candidates?.length ?? 'the folder'); return scan(params, options); };
      await service.applyBatch({ created: paths, changed: [], deleted: [] });
      service.client.scan = scan;
      assert.deepEqual(scans, [count === 500 ? 500 : 'the folder'], `${count} files`);
      assert.ok(paths.every((path) => store.get(path)?.findings.length === 1), `${count} files: each has its finding`);
    }
  });

  test('a parse of the file on disk that answers after the document opened and changed never replaces its findings', async (t) => {
    const { service, vscode, store, channel } = await folderService(game);
    t.after(() => {
      if (service.client?.pid) try { process.kill(service.client.pid, 'SIGCONT'); } catch { /* gone */ }
      return service.dispose();
    });
    await service.start();
    const path = join(game, 'src', 'race.js');
    writeFileSync(path, 'zzfx(1, 0, 110);\n');
    const stored = [];
    const set = store.set.bind(store);
    store.set = (key, entry) => { if (key === path) stored.push(entry); set(key, entry); };
    // The disk parse is written while the service stands still, so it answers only once the document has changed.
    process.kill(service.client.pid, 'SIGSTOP');
    const sentBefore = channel.lines.length;
    const fromDisk = service.parseFile(path);
    await until(() => channel.lines.slice(sentBefore).some((l) => l.includes('document/parse') && l.includes('race.js')), 'parse of race.js sent');
    const edited = document(path, '\n\nzzfx(1, 0, 880);\n', 2);
    vscode.workspace.textDocuments.push(edited);
    const live = service.documentChanged(edited);
    process.kill(service.client.pid, 'SIGCONT');
    await Promise.all([fromDisk, live]);
    assert.deepEqual(stored.map((entry) => [entry.live ?? false, entry.findings.map((f) => f.range.start.line)]), [[true, [2]]],
      'only the edited text\'s findings were stored');
    vscode.workspace.textDocuments.pop();
  });

  test('restarts asked for at once, and a dispose during one, leave one service and then none', async (t) => {
    const { service, store } = await folderService(game);
    t.after(() => service.dispose());
    await service.start();
    await Promise.all([service.restart(), service.restart(), service.restart()]);
    assert.equal(services().length, 1, `services running: ${services().join(', ')}`);
    assert.equal(service.state, 'ready');
    assert.ok(store.get(join(game, 'src', 'sfx.js')), 'the new service scanned the folder');
    const during = service.restart();
    await service.dispose();
    await during;
    assert.deepEqual(services(), [], 'no service runs after dispose');
  });

  test('a killed service is restarted and the open documents are parsed again', async (t) => {
    const { service, store, states } = await folderService(game);
    t.after(() => service.dispose());
    await service.start();
    const path = join(game, 'src', 'open.js');
    service.env.vscode.workspace.textDocuments.push(document(path, 'zzfx(1, 0, 220);'));
    await service.documentChanged(document(path, 'zzfx(1, 0, 220);'));
    store.delete(path);
    process.kill(service.client.pid, 'SIGKILL');
    await until(() => states.includes('restarting') && service.state === 'ready' && store.get(path), 'restart');
    assert.equal(store.get(path).findings.length, 1);
  });
});
