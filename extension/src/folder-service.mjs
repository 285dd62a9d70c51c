// One workspace folder's service: started, initialized on the folder, asked
// to scan it, to parse what the scan flags and what the user types, and
// restarted after a crash. Findings go to the shared store.

import { createHash } from 'node:crypto';
import { lstat, mkdir, readFile, readdir, stat } from 'node:fs/promises';
import { join } from 'node:path';

import { ServiceError, TessalyClient, WASM_IDLE_RESTART_BYTES, pathToUri, uriToPath } from 'tessaly-service';
import { checkVersion, logOptions, superviseService } from 'tessaly-service/vscode';

import { EventBatcher } from './batcher.mjs';
import { NewestOnly } from './newest-only.mjs';
import { scanLists } from './scan-rules.mjs';
import { soundNames } from './texts.mjs';

/** The service takes no message above 64 MiB; a text this long cannot be sent. */
export const MAX_TEXT_BYTES = 64 * 1024 * 1024;

/** Languages whose documents are analysed as they are edited. */
export const LANGUAGES = new Set(['javascript', 'typescript', 'javascriptreact', 'typescriptreact', 'html']);

/** The service runs the extended rules: the forms games write, HTML pages' scripts among them. */
export const RULES = 'extended';

/** Above this many changed files a batch rescans the folder instead of naming each file. */
const RESCAN_ABOVE = 500;

/** Why a service cannot start, in words, from the system error of the failed spawn. */
function spawnReason(error) {
  switch (error?.code) {
    case 'ENOENT': return 'the file is missing';
    case 'EACCES': return 'it is not executable (permission denied)';
    case 'ENOEXEC': return 'it is not a program for this machine';
    default: return error?.code ?? 'unknown error';
  }
}

export class FolderService {
  /**
   * @param {object} env
   * @param {typeof import('vscode')} env.vscode
   * @param {import('vscode').WorkspaceFolder} env.folder
   * @param {{ binary: string, args: string[], env?: object, runtime: string, label: string }} env.service
   *   how the service is started (service-command.mjs)
   * @param {string} env.storageRoot the extension's workspace storage folder
   * @param {import('vscode').LogOutputChannel} env.channel
   * @param {import('./store.mjs').FindingsStore} env.store
   * @param {() => { include?: string, exclude?: string, maxFiles?: number }} env.settings
   * @param {() => void} env.stateChanged
   * @param {() => void} env.degraded told when the cache fell back to memory
   */
  constructor(env) {
    this.env = env;
    this.vscode = env.vscode;
    this.folder = env.folder;
    this.root = env.folder.uri.fsPath;
    this.key = env.folder.uri.toString();
    /** "idle" until start(); then "starting", "ready", "restarting" or "stopped". */
    this.state = 'idle';
    this.started = false;
    this.client = undefined;
    this.supervisor = undefined;
    this.disposables = [];
    this.disposed = false;
    this.scanRun = undefined;
    /** The restart under way, which a second restart joins. */
    this.restarting = undefined;
    /** Aborts every request of this folder when it is removed or the extension stops. */
    this.lifetime = new AbortController();
    /** Paths of open documents skipped as too large, so that each is logged once. */
    this.tooLarge = new Set();
    this.live = new NewestOnly((path, doc) => this.parseLive(path, doc));
    this.batcher = new EventBatcher((batch) => this.applyBatch(batch).catch((e) => this.logFailure('update after file changes', e)));
  }

  get name() { return this.folder.name; }
  get channel() { return this.env.channel; }

  setState(state) {
    if (this.state === state) return;
    this.state = state;
    this.env.stateChanged();
  }

  /** Starts the service, scans the folder and parses the open documents. */
  async start() {
    this.started = true;
    const { vscode, channel } = this.env;
    try {
      await readdir(this.root);
    } catch (error) {
      this.setState('stopped');
      channel.error(`${this.root}: cannot read the folder: ${error.message}`);
      vscode.window.showErrorMessage(
        `Tessaly: cannot read the folder "${this.name}" (${error.code ?? error.message}); its audio code is not shown.`,
      );
      return;
    }
    if (!(await this.startService())) return;
    this.watch();
    await Promise.all([this.scanAll(), this.parseOpenDocuments()]);
    // "starting" lasts until the first scan is done, so that "ready" means the findings are all there.
    if (this.state === 'starting') this.setState('ready');
  }

  async startService() {
    const { vscode, channel } = this.env;
    const storage = join(this.env.storageRoot, createHash('sha256').update(this.key).digest('hex').slice(0, 16));
    this.setState('starting');
    try {
      await mkdir(storage, { recursive: true });
    } catch (error) {
      channel.warn(`cannot create the cache folder ${storage}: ${error.message}; the service keeps its cache in memory`);
    }
    if (this.disposed) return false;
    const { service } = this.env;
    const client = new TessalyClient({
      binary: service.binary, args: service.args, env: service.env, cwd: this.root, ...logOptions(channel),
      // Linear memory never shrinks: after a large document an idle WebAssembly service is restarted.
      ...(service.runtime === 'wasm' ? { idleRestartBytes: WASM_IDLE_RESTART_BYTES } : {}),
    });
    this.client = client;
    client.start();
    let result;
    try {
      result = await client.initialize({ workspaceRoot: pathToUri(this.root), storageUri: storage, rules: RULES });
    } catch (error) {
      if (this.disposed) return false;
      this.setState('stopped');
      if (error instanceof ServiceError && error.reason === 'spawn-failed') {
        channel.error(`cannot start ${service.label}: ${error.message}`);
        vscode.window.showErrorMessage(`Tessaly: the service cannot start: ${spawnReason(error)} (${service.label}).`);
      } else {
        channel.error(`the service did not initialize: ${error.message}`);
        vscode.window.showErrorMessage(`Tessaly: the service did not start: ${error.message}`);
      }
      return false;
    }
    if (this.disposed) {
      await client.shutdown().catch(() => {});
      return false;
    }
    this.afterInitialize(result);
    this.supervisor = superviseService(client, {
      onRestarting: (attempt) => {
        channel.warn(`the service for "${this.name}" ended unexpectedly; restarting (${attempt} of 4 within 3 minutes)`);
        this.setState('restarting');
      },
      onGaveUp: (exit) => this.gaveUp(exit),
    });
    this.disposables.push(client.onDidChangeState(({ newState }) => {
      // restart() writes the initialize before the process is running, so requests from here on follow it.
      if (newState === 'running' && this.state === 'restarting') this.restarted();
    }));
    return true;
  }

  afterInitialize(result) {
    this.version = result?.version;
    const mismatch = checkVersion(result);
    if (mismatch) {
      this.channel.warn(mismatch);
      this.env.vscode.window.showWarningMessage(`Tessaly: ${mismatch}.`);
    }
    if (result?.degraded) this.env.degraded(this.name);
  }

  /** The service runs again after a crash: "restarting" lasts until the open documents and the folder are parsed again. */
  restarted() {
    this.channel.info(`the service for "${this.name}" is running again`);
    const client = this.client;
    Promise.all([this.parseOpenDocuments(), this.scanAll({ quiet: true })])
      .catch((e) => this.logFailure('rescan after restart', e))
      .finally(() => {
        if (this.client === client && this.state === 'restarting') this.setState('ready');
      });
  }

  gaveUp(exit) {
    this.setState('stopped');
    const how = exit.signal ? `signal ${exit.signal}` : `exit code ${exit.code}`;
    const tail = this.client?.stderrLines.slice(-3).join(' | ');
    this.channel.error(`the service for "${this.name}" crashed 5 times within 3 minutes (last: ${how}${tail ? `; ${tail}` : ''}); not restarting`);
    this.env.vscode.window
      .showErrorMessage(`Tessaly: the service for "${this.name}" keeps crashing (last: ${how}) and was stopped.`, 'Restart', 'Show output')
      .then((choice) => {
        if (choice === 'Restart') this.restart();
        else if (choice === 'Show output') this.channel.show();
      });
  }

  /**
   * Stops the service if it runs and starts it anew, with a fresh crash count. A
   * restart asked for while one runs is that restart: one service comes of them.
   */
  restart() {
    this.restarting ??= this.restartNow().finally(() => { this.restarting = undefined; });
    return this.restarting;
  }

  async restartNow() {
    this.supervisor?.dispose();
    this.supervisor = undefined;
    for (const d of this.disposables.splice(0)) d.dispose();
    this.watcher = undefined;
    const old = this.client;
    this.client = undefined;
    this.setState('restarting');
    await old?.shutdown().catch(() => {});
    if (this.disposed) return;
    await this.start();
  }

  watch() {
    const { vscode } = this.env;
    const watcher = vscode.workspace.createFileSystemWatcher(new vscode.RelativePattern(this.folder, '**/*'));
    watcher.onDidCreate((uri) => this.batcher.add('created', uri.fsPath));
    watcher.onDidChange((uri) => this.batcher.add('changed', uri.fsPath));
    watcher.onDidDelete((uri) => this.batcher.add('deleted', uri.fsPath));
    this.disposables.push(watcher);
  }

  settings() {
    const { include, exclude, maxFiles } = this.env.settings();
    return { include: include || null, exclude: exclude || null, maxFiles: maxFiles > 0 ? maxFiles : null };
  }

  /**
   * Scans the folder with the user's settings, under a progress notification,
   * then parses every file the scan flags. A second call while one runs waits for it.
   */
  scanAll({ quiet = false } = {}) {
    this.scanRun ??= this.runScan(quiet).finally(() => { this.scanRun = undefined; });
    return this.scanRun;
  }

  async runScan(quiet) {
    const { vscode } = this.env;
    const work = async (progress, token) => {
      const client = this.client;
      if (!client || this.state === 'stopped') return;
      const cancel = new AbortController();
      token?.onCancellationRequested(() => cancel.abort());
      const signal = AbortSignal.any([this.lifetime.signal, cancel.signal]);
      progress?.report({ message: 'listing JavaScript and TypeScript files' });
      let matches;
      try {
        ({ matches } = await client.scan(this.settings(), { signal }));
      } catch (error) {
        this.reportRequestFailure('scan', error);
        return;
      }
      const flagged = matches.filter((m) => m.hasCandidate);
      const keep = new Set(flagged.map((m) => uriToPath(m.uri)));
      for (const path of this.env.store.pathsOf(this.key)) {
        if (!keep.has(path) && !this.env.store.get(path)?.live) this.env.store.delete(path);
      }
      this.channel.info(`"${this.name}": scanned ${matches.length} files, ${flagged.length} with audio code to parse`);
      let done = 0;
      for (const match of flagged) {
        if (signal.aborted || this.client !== client) break;
        progress?.report({
          message: `parsing ${done + 1} of ${flagged.length} files with audio code`,
          increment: 100 / flagged.length,
        });
        await this.parseFile(uriToPath(match.uri), match.uri, signal);
        done++;
      }
    };
    if (quiet) return work(undefined, undefined);
    return vscode.window.withProgress({
      location: vscode.ProgressLocation.Notification,
      title: `Tessaly: scanning "${this.name}" for audio code`,
      cancellable: true,
    }, work);
  }

  /** The open document of `path`, if any. */
  openDocument(path) {
    return this.env.vscode.workspace.textDocuments.find((d) => d.uri.scheme === 'file' && d.uri.fsPath === path);
  }

  /** Parses a file from disk, or its open document's text when it is open. */
  async parseFile(path, uri = pathToUri(path), signal = this.lifetime.signal) {
    const document = this.openDocument(path);
    if (document && LANGUAGES.has(document.languageId)) return this.documentChanged(document);
    let text;
    try {
      const info = await stat(path);
      if (!info.isFile()) {
        this.env.store.delete(path);
        return undefined;
      }
      if (info.size > MAX_TEXT_BYTES) {
        this.channel.warn(`${path}: skipped: ${info.size} bytes, above the service's 64 MiB limit`);
        this.env.store.delete(path);
        return undefined;
      }
      text = await readFile(path, 'utf8');
    } catch (error) {
      this.env.store.delete(path);
      if (error.code === 'ENOENT') this.channel.info(`${path}: gone before it could be parsed; skipped`);
      else this.channel.warn(`${path}: cannot read: ${error.message}; skipped`);
      return undefined;
    }
    const client = this.client;
    if (!client) return undefined;
    try {
      const { findings } = await client.parse({ uri, text }, { signal });
      if (this.client === client && !this.openDocument(path)) {
        this.env.store.set(path, { folderKey: this.key, findings, names: soundNames(findings, text) });
      }
      return findings;
    } catch (error) {
      this.reportRequestFailure(`parse of ${path}`, error, path);
      return undefined;
    }
  }

  /** Parses the open documents of this folder. */
  async parseOpenDocuments() {
    const docs = this.env.vscode.workspace.textDocuments.filter((d) => this.owns(d));
    await Promise.all(docs.map((d) => this.documentChanged(d)));
  }

  /** True for a JS/TS document of this folder saved as a file. */
  owns(document) {
    if (document.uri.scheme !== 'file' || !LANGUAGES.has(document.languageId)) return false;
    return this.env.vscode.workspace.getWorkspaceFolder(document.uri)?.uri.toString() === this.key;
  }

  /**
   * An open document's text changed (or it opened): its newest text is
   * parsed once the parse in flight for it, if any, has answered.
   */
  documentChanged(document) {
    return this.live.submit(document.uri.fsPath, document).then(({ result }) => result, () => undefined);
  }

  /** Parses the document's text as it is when the parse starts: texts typed while the last one ran are skipped. */
  async parseLive(path, document) {
    const client = this.client;
    if (!client || this.state === 'stopped') return undefined;
    const { version } = document;
    const text = document.getText();
    if (Buffer.byteLength(text, 'utf8') > MAX_TEXT_BYTES) {
      if (!this.tooLarge.has(path)) this.channel.warn(`${path}: skipped: the document is above the service's 64 MiB limit`);
      this.tooLarge.add(path);
      this.env.store.delete(path);
      return undefined;
    }
    this.tooLarge.delete(path);
    try {
      const { findings } = await client.parse({ uri: pathToUri(path), text }, { signal: this.lifetime.signal });
      if (this.client === client) this.env.store.set(path, { folderKey: this.key, findings, names: soundNames(findings, text), text, version, live: true });
      return findings;
    } catch (error) {
      this.reportRequestFailure(`parse of ${path}`, error, path);
      return undefined;
    }
  }

  /** An open document was closed: its findings now come from the file on disk. */
  documentClosed(document) {
    const path = document.uri.fsPath;
    this.live.forget(path);
    this.tooLarge.delete(path);
    if (this.env.store.get(path)?.live) {
      this.env.store.delete(path);
      this.parseFile(path).catch((e) => this.logFailure(`parse of ${path}`, e));
    }
  }

  async applyBatch({ created, changed, deleted }) {
    for (const path of deleted) {
      if (!this.openDocument(path)) this.env.store.deleteTree(path);
    }
    // Judged as the scan judges files: a change in dist/ or an excluded folder is no source file of the folder.
    const settings = this.settings();
    const listed = [...created, ...changed].filter((p) => scanLists(this.root, p, settings, { pages: true }) && !this.openDocument(p));
    // The walk lists regular files only, never a link.
    const touched = (await Promise.all(listed.map((p) => lstat(p).then((info) => info.isFile(), () => true))))
      .flatMap((regular, k) => (regular ? [listed[k]] : []));
    if (touched.length === 0 || !this.client || this.state === 'stopped') return;
    if (touched.length > RESCAN_ABOVE) {
      await this.scanAll({ quiet: true });
      return;
    }
    let matches;
    try {
      ({ matches } = await this.client.scan({ ...this.settings(), candidates: touched.map((p) => pathToUri(p)) },
        { signal: this.lifetime.signal }));
    } catch (error) {
      this.reportRequestFailure('scan of changed files', error);
      return;
    }
    const seen = new Set();
    for (const match of matches) {
      const path = uriToPath(match.uri);
      seen.add(path);
      if (match.hasCandidate) await this.parseFile(path, match.uri);
      else this.env.store.delete(path);
    }
    // A file the scan did not list is excluded or gone.
    for (const path of touched) if (!seen.has(path)) this.env.store.delete(path);
  }

  /** A request failed: a line in the log, and a message only where the user can act. */
  reportRequestFailure(what, error, path) {
    if (error instanceof ServiceError) {
      if (error.reason === 'too-large' || error.reason === 'reply-too-large') {
        this.channel.warn(error.reason === 'too-large'
          ? `${path ?? what}: skipped: above the service's 64 MiB message limit`
          : `${path ?? what}: skipped: its findings make a reply longer than a string can hold`);
        if (path) this.env.store.delete(path);
        return;
      }
      // Cancelled, or a crash or a restart: the supervisor restarts the service and the files are parsed again.
      this.channel.debug(`${what}: ${error.message}`);
      return;
    }
    this.channel.warn(`${what} failed: ${error?.message ?? error}`);
  }

  logFailure(what, error) {
    this.channel.error(`${what} failed: ${error?.stack ?? error}`);
  }

  async dispose() {
    this.disposed = true;
    this.lifetime.abort();
    this.batcher.dispose();
    this.supervisor?.dispose();
    for (const d of this.disposables.splice(0)) d.dispose();
    this.env.store.deleteFolder(this.key);
    const client = this.client;
    this.client = undefined;
    await client?.shutdown().catch(() => {});
    // A restart under way ends without starting anything, once the service it stops has.
    await this.restarting;
  }
}
