// The extension's entry: one service per workspace folder, and what the user
// sees of their findings (the Audio view, lenses, hovers, the status bar, the
// play panel and the report), kept in step with the shared store.

import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

import { ZZFX_PARAM_NAMES } from 'tessaly-service/render';
import { toRange } from 'tessaly-service/vscode';
import * as vscode from 'vscode';

import { FolderService, LANGUAGES } from './folder-service.mjs';
import { hoverProvider } from './hover-provider.mjs';
import { KINDS, buildTree, findingAt, treeSignature } from './findings-tree.mjs';
import { PLAYER_VIEW, PlayPanel } from './play-panel.mjs';
import { ReportPanels } from './report-view.mjs';
import { serviceCommand } from './service-command.mjs';
import { SoundCounter } from './sound-count.mjs';
import { PLAYABLE_KINDS, SoundChecker, lensSignature, render } from './sounds.mjs';
import { FindingsStore } from './store.mjs';
import { KIND_NAMES, filterMessage, lensCommand, mixed, soundName, statusText, waveformDataUri } from './texts.mjs';

/** Set by activate: shuts every service down. */
let stopServices;

/** The files the service analyses; a folder holding none is not scanned until one opens. */
const SOURCE_GLOB = '**/*.{js,jsx,mjs,cjs,ts,tsx,mts,cts}';

const SELECTOR = [...LANGUAGES].map((language) => ({ language, scheme: 'file' }));

function settings() {
  const config = vscode.workspace.getConfiguration('tessaly');
  return {
    include: config.get('include', ''),
    exclude: config.get('exclude', ''),
    maxFiles: config.get('maxFiles', 20000),
  };
}

export function activate(context) {
  const channel = vscode.window.createOutputChannel('Tessaly', { log: true });
  context.subscriptions.push(channel);
  const storageRoot = (context.storageUri ?? context.globalStorageUri).fsPath;
  const services = new Map(); // folder URI string -> FolderService
  const changed = new vscode.EventEmitter();
  const store = new FindingsStore(() => changed.fire());
  const checker = new SoundChecker((line) => channel.error(line));
  /** The file at `path` and its workspace folder, where the audio files it names are looked for. */
  const placeOf = (path) => ({ path, workspace: vscode.workspace.getWorkspaceFolder(vscode.Uri.file(path))?.uri.fsPath });
  const panel = new PlayPanel(vscode);
  context.subscriptions.push(vscode.window.registerWebviewViewProvider(PLAYER_VIEW,
    panel.provider(vscode.Uri.joinPath(context.extensionUri, 'dist', 'tone.js')),
    { webviewOptions: { retainContextWhenHidden: true } }));
  const reports = new ReportPanels(vscode, join(context.extensionPath, 'dist', 'tone.js'));
  let kindFilter; // Set of kinds shown, or undefined for all
  let degradedWarned = false;
  const degradedFolders = new Set();

  // --- status bar -----------------------------------------------------------
  const status = vscode.window.createStatusBarItem('tessaly.status', vscode.StatusBarAlignment.Left, 10);
  status.name = 'Tessaly';
  status.command = 'tessaly.audio.focus';
  status.tooltip = 'Tessaly: audio code in this workspace. Click to open the Audio view.';
  const updateStatus = () => {
    const states = [...services.values()].map((s) => s.state);
    status.text = statusText({ states, count: sounds.total, degraded: degradedFolders.size > 0 });
    status.show();
  };
  // The sounds that can play, not the findings: counted in the background as the store changes.
  const sounds = new SoundCounter(store, checker, placeOf, () => updateStatus());
  context.subscriptions.push(status);

  // --- the Audio view -------------------------------------------------------
  const relativeLabel = (path) => vscode.workspace.asRelativePath(vscode.Uri.file(path), services.size > 1);
  const treeChanged = new vscode.EventEmitter();
  const treeProvider = {
    onDidChangeTreeData: treeChanged.event,
    getChildren(node) {
      if (node) return node.findings?.map((f) => ({ ...f, path: node.path })) ?? [];
      const files = [...store.files].map(([path, entry]) => ({ path, label: relativeLabel(path), findings: entry.findings, names: entry.names }));
      return buildTree(files, kindFilter);
    },
    getTreeItem(node) {
      if (node.findings) {
        const item = new vscode.TreeItem(node.label, vscode.TreeItemCollapsibleState.Expanded);
        item.description = node.description;
        item.resourceUri = vscode.Uri.file(node.path);
        item.tooltip = node.path;
        item.contextValue = 'file';
        item.id = `file:${node.path}`;
        return item;
      }
      const item = new vscode.TreeItem(node.label, vscode.TreeItemCollapsibleState.None);
      item.description = node.description;
      item.id = `finding:${node.path}:${node.finding.id}:${node.label}`;
      item.tooltip = `${node.finding.kind} at line ${node.finding.range.start.line + 1}, column ${node.finding.range.start.character + 1}`;
      item.contextValue = PLAYABLE_KINDS.has(node.finding.kind) ? 'playable' : 'finding';
      item.command = { command: 'tessaly.reveal', title: 'Reveal', arguments: [node.path, node.finding.range] };
      return item;
    },
  };
  const view = vscode.window.createTreeView('tessaly.audio', { treeDataProvider: treeProvider, showCollapseAll: true });
  context.subscriptions.push(view);
  // The view is alone in its container, whose title bar shows no description: the
  // tree's message says what the filter keeps as well.
  const describeFilter = () => {
    view.description = kindFilter ? [...kindFilter].join(', ') : undefined;
    view.message = kindFilter ? filterMessage([...kindFilter]) : undefined;
  };

  // --- lenses and hovers ----------------------------------------------------
  const lensesChanged = new vscode.EventEmitter();
  const lensProvider = {
    onDidChangeCodeLenses: lensesChanged.event,
    // Lenses come without a title; VS Code resolves those on screen, so a file with
    // thousands of calls renders only the ones the user sees.
    provideCodeLenses(document) {
      if (!vscode.workspace.getConfiguration('tessaly').get('codeLens.enabled', true)) return [];
      const path = document.uri.fsPath;
      const entry = store.get(path);
      if (!entry) return [];
      const text = entry.text ?? document.getText();
      return entry.findings.filter((f) => PLAYABLE_KINDS.has(f.kind)).map((finding) => {
        const lens = new vscode.CodeLens(toRange(vscode, { start: finding.range.start, end: finding.range.start }));
        lens.zzfx = { path, finding, text };
        return lens;
      });
    },
    async resolveCodeLens(lens) {
      const { path, finding, text } = lens.zzfx;
      const reason = await checker.reason(finding, text, placeOf(path));
      lens.command = lensCommand(path, finding, reason);
      return lens;
    },
  };
  context.subscriptions.push(
    vscode.languages.registerCodeLensProvider(SELECTOR, lensProvider),
    vscode.languages.registerHoverProvider(SELECTOR, hoverProvider(vscode, store, placeOf)),
  );

  // The view and the lenses are refreshed only when what they show changed: a refresh drops the
  // commands of the rows and lenses on screen, and a click that lands during one fails
  // ("command not found").
  let shownTree = '';
  let shownLenses = '';
  changed.event(() => {
    const tree = treeSignature(store.files);
    if (tree !== shownTree) {
      shownTree = tree;
      treeChanged.fire();
    }
    const lenses = lensSignature(store.files);
    if (lenses !== shownLenses) {
      shownLenses = lenses;
      lensesChanged.fire();
    }
    sounds.refresh();
    updateStatus();
  });

  // --- services -------------------------------------------------------------
  const startFolder = (service) => {
    if (service.started || !services.has(service.key)) return;
    service.start().catch((e) => channel.error(`starting "${service.name}" failed: ${e?.stack ?? e}`));
  };
  const addFolder = (folder) => {
    const service = new FolderService({
      vscode, folder, service: serviceCommand(context.extensionPath), storageRoot, channel, store, settings,
      stateChanged: updateStatus,
      degraded: (name) => {
        degradedFolders.add(folder.uri.toString());
        updateStatus();
        if (degradedWarned) return;
        degradedWarned = true;
        channel.warn(`"${name}": the cache could not be opened on disk and is kept in memory; every start analyses again`);
        vscode.window.showWarningMessage('Tessaly: the findings cache could not be opened on disk; it is kept in memory for now.');
      },
    });
    services.set(folder.uri.toString(), service);
    updateStatus();
    // A folder without JavaScript or TypeScript gets no service until such a document opens.
    // While the search runs the folder shows as starting; with nothing found it goes back to idle.
    service.setState('starting');
    vscode.workspace.findFiles(new vscode.RelativePattern(folder, SOURCE_GLOB), '**/node_modules/**', 1).then(
      (found) => {
        if (found.length > 0) startFolder(service);
        else if (!service.started) service.setState('idle');
      },
      (error) => { channel.warn(`"${folder.name}": the search for source files failed (${error.message}); starting anyway`); startFolder(service); },
    );
  };
  const removeFolder = (folder) => {
    const key = folder.uri.toString();
    services.get(key)?.dispose();
    services.delete(key);
    degradedFolders.delete(key);
    updateStatus();
  };
  for (const folder of vscode.workspace.workspaceFolders ?? []) addFolder(folder);
  updateStatus();

  const serviceOf = (document) => {
    const folder = vscode.workspace.getWorkspaceFolder(document.uri);
    return folder ? services.get(folder.uri.toString()) : undefined;
  };
  const opened = (document) => {
    const service = serviceOf(document);
    if (!service?.owns(document)) return;
    if (!service.started) startFolder(service);
    else if (service.client && service.state !== 'stopped') service.documentChanged(document);
  };
  context.subscriptions.push(
    vscode.workspace.onDidChangeWorkspaceFolders(({ added, removed }) => {
      removed.forEach(removeFolder);
      added.forEach(addFolder);
    }),
    vscode.workspace.onDidOpenTextDocument(opened),
    vscode.workspace.onDidChangeTextDocument(({ document, contentChanges }) => {
      if (contentChanges.length > 0) opened(document);
    }),
    vscode.workspace.onDidCloseTextDocument((document) => {
      const service = serviceOf(document);
      if (service?.owns(document)) service.documentClosed(document);
    }),
    vscode.workspace.onDidChangeConfiguration((event) => {
      if (event.affectsConfiguration('tessaly.codeLens.enabled')) lensesChanged.fire();
      if (['tessaly.include', 'tessaly.exclude', 'tessaly.maxFiles'].some((s) => event.affectsConfiguration(s))) {
        for (const service of services.values()) service.scanAll();
      }
    }),
  );
  stopServices = () => Promise.all([...services.values()].map((s) => s.dispose()));

  // --- commands -------------------------------------------------------------
  const playFinding = async (path, finding, text) => {
    const { sound, reason } = await render(finding, text, placeOf(path));
    if (!sound) {
      vscode.window.showWarningMessage(`Tessaly: this ${KIND_NAMES[finding.kind] ?? 'sound'} cannot be played: ${reason}`);
      return;
    }
    const view = playerView(finding, text, sound, `${relativeLabel(path)}:${finding.range.start.line + 1}`);
    if (sound.wad) panel.playWad(sound.wad, view);
    else if (sound.tone) panel.playTone(sound.tone, view);
    else panel.play(sound.bytes ?? sound.wav, view);
  };
  /** What the player shows of a sound: its name and kind, where it is, its waveform and settings. */
  const playerView = (finding, text, sound, where) => {
    const name = `${soundName(finding, text)} (${KIND_NAMES[finding.kind] ?? finding.kind})`;
    if (sound.wad) {
      const { wad } = sound;
      return { name, label: where, settings: [
        ['source', wad.source], ['frequency', `${wad.frequency} Hz`], ['volume', String(wad.volume)],
        ['envelope', `attack ${wad.env.attack}, decay ${wad.env.decay}, sustain ${wad.env.sustain}, hold ${wad.env.hold}, release ${wad.env.release}`],
        ...wad.filters.map((f, i) => [`filter ${i + 1}`, `${f.type} ${f.frequency} Hz, q ${f.q}${f.env ? `, to ${f.env.frequency} Hz in ${f.env.attack} s` : ''}`]),
        ...(wad.pan ? [['panning', String(wad.pan)]] : []),
        ...(wad.delay ? [['delay', `${wad.delay.delayTime} s, feedback ${wad.delay.feedback}, wet ${wad.delay.wet}`]] : []),
        ...(wad.vibrato ? [['vibrato', `${wad.vibrato.shape} ${wad.vibrato.speed} Hz, ${wad.vibrato.magnitude}`]] : []),
        ...(wad.tremolo ? [['tremolo', `${wad.tremolo.shape} ${wad.tremolo.speed} Hz, ${wad.tremolo.magnitude}`]] : []),
        ['length', `${wad.seconds.toFixed(2)} s`]] };
    }
    if (sound.tone) {
      const { tone } = sound;
      const show = (value) => JSON.stringify(value) ?? 'undefined';
      const names = tone.synth === 'NoiseSynth' ? ['duration', 'time', 'velocity'] : ['note', 'duration', 'time', 'velocity'];
      return { name, label: where, settings: [
        ['synth', tone.voice ? `${tone.synth} of ${tone.voice}` : tone.synth],
        ...Object.entries(tone.options).map(([key, value]) => [key, show(value)]),
        ...tone.args.map((value, i) => [names[i] ?? `argument ${i + 1}`, show(value)])] };
    }
    if (sound.bytes) {
      return { name, label: `${where}: ${relativeLabel(sound.file)}`, mime: sound.mime,
        settings: [['file', relativeLabel(sound.file)], ['size', `${sound.bytes.length} bytes`]] };
    }
    if (sound.channels) {
      const { song } = sound;
      return { name, label: where, waveform: waveformDataUri(mixed(sound.channels)), settings: [
        ['instruments', String(song.instruments.length)], ['patterns', String(song.patterns.length)],
        ['sequence steps', String(song.sequence.length)], ['BPM', String(song.bpm ?? 125)],
        ['length', `${(sound.channels[0].length / sound.sampleRate).toFixed(2)} s`]] };
    }
    return { name, label: where, waveform: waveformDataUri(sound.samples), settings: ZZFX_PARAM_NAMES
      .map((param, i) => [param, sound.params[i]]).filter(([, value]) => value !== undefined).map(([param, value]) => [param, String(value)]) };
  };
  const textOf = async (path, entry) => entry.text ?? vscode.workspace.textDocuments.find((d) => d.uri.fsPath === path)?.getText()
    ?? readFile(path, 'utf8');

  const command = (id, run) => context.subscriptions.push(vscode.commands.registerCommand(id, run));
  command('tessaly.play', async (path, id) => {
    const entry = typeof path === 'string' ? store.get(path) : undefined;
    const finding = entry?.findings.find((f) => f.id === id);
    if (!finding) {
      vscode.window.showInformationMessage('Tessaly: that sound is no longer in the file.');
      return;
    }
    await playFinding(path, finding, await textOf(path, entry));
  });
  // The inline ▶ of a playable row of the Audio view.
  command('tessaly.playRow', (node) => vscode.commands.executeCommand('tessaly.play', node?.path, node?.finding?.id));
  command('tessaly.playAtCursor', async () => {
    const editor = vscode.window.activeTextEditor;
    const path = editor?.document.uri.fsPath;
    const entry = path ? store.get(path) : undefined;
    const cursor = editor?.selection.active;
    const calls = entry?.findings.filter((f) => PLAYABLE_KINDS.has(f.kind)) ?? [];
    // The sound under the cursor, else the first one on the cursor's line.
    const finding = cursor && (findingAt(calls, { line: cursor.line, character: cursor.character })
      ?? calls.find((f) => f.range.start.line <= cursor.line && cursor.line <= f.range.end.line));
    if (!finding) {
      vscode.window.showInformationMessage('Tessaly: no sound at the cursor.');
      return;
    }
    await playFinding(path, finding, await textOf(path, entry));
  });
  command('tessaly.reveal', async (path, range) => {
    const selection = toRange(vscode, range);
    const editor = await vscode.window.showTextDocument(vscode.Uri.file(path), { selection, preview: true });
    editor.revealRange(selection, vscode.TextEditorRevealType.InCenterIfOutsideViewport);
  });
  command('tessaly.rescan', async () => {
    await Promise.all([...services.values()].map((s) => s.scanAll()));
  });
  command('tessaly.restart', async () => {
    await Promise.all([...services.values()].map((s) => s.restart()));
  });
  command('tessaly.showOutput', () => channel.show());
  command('tessaly.filterKind', async () => {
    const picked = await vscode.window.showQuickPick(
      KINDS.map((kind) => ({ label: kind, picked: !kindFilter || kindFilter.has(kind) })),
      { canPickMany: true, title: 'Tessaly: kinds shown in the Audio view' },
    );
    if (!picked) return;
    kindFilter = picked.length === 0 || picked.length === KINDS.length ? undefined : new Set(picked.map((p) => p.label));
    describeFilter();
    treeChanged.fire();
  });
  command('tessaly.openReport', async () => {
    const folders = [...services.values()];
    let service = folders.length === 1 ? folders[0] : undefined;
    if (!service && folders.length > 1) {
      const active = vscode.window.activeTextEditor?.document;
      service = active ? serviceOf(active) : undefined;
      service ??= (await vscode.window.showQuickPick(folders.map((s) => ({ label: s.name, service: s })),
        { title: 'Tessaly: report of which folder?' }))?.service;
    }
    if (!service) return;
    const files = [];
    for (const path of store.pathsOf(service.key)) {
      const entry = store.get(path);
      try {
        files.push({ name: vscode.workspace.asRelativePath(vscode.Uri.file(path), false), path, text: await textOf(path, entry), findings: entry.findings });
      } catch (error) {
        channel.info(`${path}: left out of the report: ${error.message}`);
      }
    }
    files.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    try {
      await reports.open({
        folderKey: service.key, storageRoot, folderPath: service.root, folderName: service.name, files, version: service.version,
      });
    } catch (error) {
      channel.error(`the report could not be written: ${error?.stack ?? error}`);
      vscode.window.showErrorMessage(`Tessaly: the report could not be written: ${error.message}`);
    }
  });
}

/** Stops every service and waits for their processes to end. */
export function deactivate() {
  const stop = stopServices;
  stopServices = undefined;
  return stop?.();
}
