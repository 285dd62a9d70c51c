// A real VS Code for the editor tests and the editor benchmark: starts code-server
// through scripts/editor.sh (the same script a person uses), drives its page in
// Debian's Chromium with playwright-core, and reads what a person sees.
// Everything waits for a state, never for a fixed time.

import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
export const REPO = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const CHROMIUM = '/usr/bin/chromium';
// The machine's network is closed: without the background-networking flags Chromium
// keeps trying to reach Google's hosts. Autoplay: the Play panel starts its <audio>
// without a click inside the webview.
export const CHROMIUM_FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-dev-shm-usage', '--autoplay-policy=no-user-gesture-required'];
export const OUTPUT = resolve(process.env.TESSALY_TEST_OUTPUT ?? join(REPO, 'build/test-output'), 'editor');

/** A port nobody listens on now. */
export function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.on('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

/**
 * Starts scripts/editor.sh --background on FOLDER with a private state folder
 * (`editorArgs` go to editor.sh, `extraArgs` on to code-server).
 * Returns { pid, url, port, stateDir, urlFor(folder), stop() }; stop() ends the
 * server's process group (editor.sh starts it as a group of its own).
 */
export async function startEditor(folder, { vsix = process.env.TESSALY_VSIX, stateDir, editorArgs = [], extraArgs = [] } = {}) {
  const port = await freePort();
  const ownState = !stateDir;
  stateDir ??= mkdtempSync(join(tmpdir(), 'tessaly-editor-'));
  const env = { ...process.env, TESSALY_EDITOR_DIR: stateDir };
  if (vsix) env.TESSALY_VSIX = vsix;
  const child = spawn('bash', [join(REPO, 'scripts/editor.sh'), folder, '--port', String(port), '--background', ...editorArgs, '--', ...extraArgs],
    { cwd: REPO, env, stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  let err = '';
  child.stdout.on('data', (chunk) => { out += chunk; });
  child.stderr.on('data', (chunk) => { err += chunk; });
  const status = await new Promise((done) => child.on('close', done));
  const lines = out.trim().split('\n');
  if (status !== 0 || lines.length < 2) {
    if (ownState) rmSync(stateDir, { recursive: true, force: true });
    throw new Error(`scripts/editor.sh failed (status ${status}):\n${err}${out}`);
  }
  const pid = Number(lines.at(-2));
  const url = lines.at(-1);
  return {
    pid, url, port, stateDir,
    urlFor: (other) => `http://127.0.0.1:${port}/?folder=${encodeURIComponent(other)}`,
    async stop() {
      try { process.kill(-pid, 'SIGTERM'); } catch { /* already gone */ }
      await waitUntil(() => !processGroup(pid).length, 20000, 'code-server to stop');
      if (ownState) rmSync(stateDir, { recursive: true, force: true });
    },
  };
}

/** Polls `check` (sync or async) until it gives a truthy value; fails after `timeoutMs`. */
export async function waitUntil(check, timeoutMs, what) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

/** The processes of a process group: [{ pid, ppid, comm, args }]. */
export function processGroup(pgid) {
  const found = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      // comm may hold spaces and parentheses: the fields after it follow the last ')'.
      const close = stat.lastIndexOf(')');
      const comm = stat.slice(stat.indexOf('(') + 1, close);
      const fields = stat.slice(close + 2).split(' ');
      if (Number(fields[2]) !== pgid) continue;
      const args = readFileSync(`/proc/${name}/cmdline`, 'utf8').split('\0').filter(Boolean);
      found.push({ pid: Number(name), ppid: Number(fields[1]), comm, args });
    } catch { /* ended while read */ }
  }
  return found;
}

/** The service processes that the editor's extension host started. */
export function servicePids(editor) {
  return processGroup(editor.pid)
    .filter((p) => p.comm === 'tessaly-service' || p.args[0]?.endsWith('/tessaly-service'))
    .map((p) => p.pid);
}

/** The extension host of the editor (one window open). */
export function extensionHostPid(editor) {
  const host = processGroup(editor.pid).find((p) => p.args.some((a) => a.includes('--type=extensionHost')));
  return host?.pid;
}

/** True once the editor's extension host has logged the activation of the extension `id`. */
export function extensionActivated(editor, id) {
  const logs = join(editor.stateDir, 'data/logs');
  const files = [];
  const walk = (dir, depth) => {
    for (const entry of existsSync(dir) ? readdirSync(dir, { withFileTypes: true }) : []) {
      if (entry.isDirectory() && depth < 3) walk(join(dir, entry.name), depth + 1);
      else if (entry.name === 'remoteexthost.log') files.push(join(dir, entry.name));
    }
  };
  walk(logs, 0);
  return files.some((file) => readFileSync(file, 'utf8').includes(`_doActivateExtension ${id},`));
}

/** Resident memory of a process in KiB, or 0 when it is gone. */
export function rssKiB(pid) {
  try {
    const m = /VmRSS:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'));
    return m ? Number(m[1]) : 0;
  } catch {
    return 0;
  }
}

/** Launches Chromium; returns { browser, page, consoleErrors, close() }. */
export async function openBrowser() {
  if (!existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} is missing: run scripts/setup.sh`);
  const { chromium } = require('playwright-core');
  const profile = mkdtempSync(join(tmpdir(), 'tessaly-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args: CHROMIUM_FLAGS, viewport: { width: 1400, height: 1300 },
  });
  const page = context.pages()[0] ?? await context.newPage();
  const consoleErrors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push({ url: message.location()?.url ?? '', text: message.text() });
  });
  page.on('pageerror', (error) => consoleErrors.push({ url: 'pageerror', text: error.message }));
  return {
    context, page, consoleErrors,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The text editor of the active editor group.
export const ACTIVE_EDITOR = '.editor-group-container.active .editor-instance';

/** Driving the workbench page. */
export class Workbench {
  constructor(page) {
    this.page = page;
  }

  async open(url, timeout = 90000) {
    await this.page.goto(url, { waitUntil: 'domcontentloaded', timeout });
    await this.page.locator('.monaco-workbench').waitFor({ timeout });
    await this.page.locator('.explorer-folders-view .monaco-list-row').first().waitFor({ timeout });
  }

  /** Runs a command by its title through the command palette (F1). */
  async command(title, timeout = 20000) {
    await this.page.keyboard.press('Escape');
    await this.page.keyboard.press('F1');
    const input = this.page.locator('.quick-input-widget input');
    await input.waitFor({ timeout });
    await input.fill(`>${title}`);
    const row = this.page.locator('.quick-input-list .monaco-list-row', { hasText: title }).first();
    await row.waitFor({ timeout });
    await input.press('Enter');
  }

  /** Opens a workspace file by its relative path through Quick Open and waits for its tab. */
  async openFile(relativePath, timeout = 30000) {
    await this.page.keyboard.press('Escape');
    await this.page.keyboard.press('F1');
    const input = this.page.locator('.quick-input-widget input');
    await input.waitFor({ timeout });
    await input.fill(relativePath);
    const base = relativePath.split('/').at(-1);
    await this.page.locator('.quick-input-list .monaco-list-row', { hasText: base }).first().waitFor({ timeout });
    await input.press('Enter');
    await this.page.locator('.editor-group-container.active .tab.active .label-name', { hasText: base }).waitFor({ timeout });
    await this.page.locator(`${ACTIVE_EDITOR} .view-lines`).first().waitFor({ timeout });
  }

  /** Moves the cursor of the active editor to a 1-based line and column (Go to Line). */
  async goTo(line, column = 1) {
    await this.command('Go to Line/Column');
    const input = this.page.locator('.quick-input-widget input');
    await input.fill(`:${line}:${column}`);
    await input.press('Enter');
    await this.page.locator('#status\\.editor\\.selection', { hasText: `Ln ${line}, Col ${column}` }).waitFor({ timeout: 10000 });
  }

  /** The CodeLens titles of the active editor, in the DOM whether scrolled into view or not. */
  async lensTitles() {
    return this.page.$$eval(`${ACTIVE_EDITOR} .contentWidgets .codelens-decoration a, ${ACTIVE_EDITOR} .contentWidgets .codelens-decoration span`,
      (nodes) => nodes.map((n) => n.textContent.replace(/\u00a0/g, ' ').trim()).filter((t) => t && !t.includes('|')));
  }

  /** Waits until the lenses of the active editor satisfy `accept(titles)`; returns the titles. */
  async waitForLenses(accept, timeout, what) {
    let last = [];
    try {
      return await waitUntil(async () => {
        last = await this.lensTitles();
        return accept(last) ? last : null;
      }, timeout, what);
    } catch (error) {
      error.message += `; the lenses were ${JSON.stringify(last)}`;
      throw error;
    }
  }

  /** The text of the active editor's lines as shown (spaces normalised). */
  async editorText() {
    const text = await this.page.locator(`${ACTIVE_EDITOR} .view-lines`).first().textContent();
    return text.replace(/\u00a0/g, ' ');
  }

  /** The text of the status bar items. */
  async statusTexts() {
    return this.page.$$eval('.statusbar-item', (items) => items.map((i) => i.textContent.trim()));
  }

  /** The Audio view's pane in the explorer. */
  audioPane() {
    return this.page.locator('.pane').filter({ has: this.page.locator('.pane-header .title', { hasText: /^Audio$/ }) });
  }

  /**
   * Collapses every open pane of the side bar but the one titled `title`, which gets
   * their room; returns a function that opens them again.
   */
  async collapseSidebarPanesBut(title) {
    const open = this.page.locator('.part.sidebar .pane-header[aria-expanded="true"]')
      .filter({ hasNot: this.page.locator('.title', { hasText: new RegExp(`^${title}$`) }) });
    const collapsed = [];
    for (let header = open.first(); await header.count(); header = open.first()) {
      const label = await header.locator('.title').first().textContent();
      await header.click();
      collapsed.push(label);
      await waitUntil(async () => await open.filter({ has: this.page.locator('.title', { hasText: label }) }).count() === 0,
        10000, `the pane "${label}" to collapse`);
    }
    return async () => {
      for (const label of collapsed) {
        const header = this.page.locator('.part.sidebar .pane-header[aria-expanded="false"]')
          .filter({ has: this.page.locator('.title', { hasText: label }) }).first();
        await header.click();
        await this.page.locator('.part.sidebar .pane-header[aria-expanded="true"]')
          .filter({ has: this.page.locator('.title', { hasText: label }) }).first().waitFor({ timeout: 10000 });
      }
    };
  }

  /** Focuses the Audio view's tree. */
  async focusAudioView() {
    await this.command('Explorer: Focus on Audio View');
    await this.audioPane().locator('.monaco-list').waitFor({ timeout: 20000 });
  }

  /**
   * Reads the whole Audio tree by walking it with the keyboard (the list renders only
   * the rows in view): [{ label, description, level, rowIndex }], files expanded.
   */
  async readAudioTree() {
    await this.focusAudioView();
    const pane = this.audioPane();
    if (!await pane.locator('.monaco-list-row').count()) return [];
    await this.page.keyboard.press('Home');
    const rows = [];
    const seen = new Set();
    for (let step = 0; step < 2000; step++) {
      const row = pane.locator('.monaco-list-row.focused');
      await row.waitFor({ timeout: 10000 });
      const info = await row.evaluate((r) => ({
        index: r.getAttribute('data-index'),
        level: Number(r.getAttribute('aria-level')),
        expanded: r.getAttribute('aria-expanded'),
        label: r.querySelector('.label-name')?.textContent ?? '',
        description: r.querySelector('.label-description')?.textContent ?? '',
      }));
      if (seen.has(info.index)) break;
      seen.add(info.index);
      rows.push(info);
      if (info.expanded === 'false') {
        await this.page.keyboard.press('ArrowRight');
        await pane.locator(`.monaco-list-row[data-index="${info.index}"][aria-expanded="true"]`).waitFor({ timeout: 10000 });
      }
      await this.page.keyboard.press('ArrowDown');
      // The focus moves, or stays on the last row.
      await waitUntil(async () => {
        const now = await pane.locator('.monaco-list-row.focused').getAttribute('data-index').catch(() => null);
        return now !== null;
      }, 5000, 'the tree focus');
      const now = await pane.locator('.monaco-list-row.focused').getAttribute('data-index');
      if (now === info.index) break;
    }
    return rows;
  }

  /** Moves the Audio tree's focus to the row of `index` (rows out of view too) and opens it with Enter. */
  async openAudioRow(index) {
    await this.focusAudioView();
    const pane = this.audioPane();
    await this.page.keyboard.press('Home');
    for (let step = 0; step < 2000; step++) {
      const now = await pane.locator('.monaco-list-row.focused').getAttribute('data-index', { timeout: 10000 });
      if (now === String(index)) break;
      await this.page.keyboard.press('ArrowDown');
      await waitUntil(async () => await pane.locator('.monaco-list-row.focused').getAttribute('data-index').catch(() => null) !== now,
        5000, `the Audio tree's focus to move past row ${now}`);
    }
    await this.page.keyboard.press('Enter');
  }

  /** The frame of the Play panel's page (webviews are nested iframes), or undefined. */
  async playFrame() {
    for (const frame of this.page.frames()) {
      try {
        if (await frame.$('#play-state')) return frame;
      } catch { /* a frame that went away */ }
    }
    return undefined;
  }

  async screenshot(name) {
    mkdirSync(OUTPUT, { recursive: true });
    const path = join(OUTPUT, `${name}.png`);
    await this.page.screenshot({ path });
    return path;
  }
}

/** Why the editor tests cannot run here (no extension to test), or null. */
export function extensionMissing() {
  if (process.env.TESSALY_VSIX) return existsSync(process.env.TESSALY_VSIX) ? null : `${process.env.TESSALY_VSIX} does not exist`;
  if (!existsSync(join(REPO, 'extension/package.json'))) return 'extension/ is not on this branch';
  return null;
}
