// A real VS Code for the editor tests and the editor benchmark: starts code-server
// through scripts/editor.sh (the same script a person uses), drives its page in
// Debian's Chromium with playwright-core, and reads what a person sees.
// Everything waits for a state, never for a fixed time.

import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, readlinkSync, rmSync } from 'node:fs';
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
      let exe = '';
      try { exe = readlinkSync(`/proc/${name}/exe`); } catch { /* another user's process */ }
      found.push({ pid: Number(name), ppid: Number(fields[1]), comm, args, exe });
    } catch { /* ended while read */ }
  }
  return found;
}

/** The service processes that the editor's extension host started. */
export function servicePids(editor) {
  return serviceProcesses(editor).map((p) => p.pid);
}

/**
 * The editor's service processes, { pid, args, exe }: the native binary, or Node (exe)
 * running the WebAssembly launcher, which names its process tessaly-service.
 */
export function serviceProcesses(editor) {
  return processGroup(editor.pid)
    .filter((p) => p.comm === 'tessaly-service' || p.args[0]?.endsWith('/tessaly-service'));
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

/** Launches Chromium; returns { context, page, consoleErrors, requests, close() }. */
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
  // Every request of the page and its frames (webviews included), to show what leaves the editor.
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  return {
    context, page, consoleErrors, requests,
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

  /** The Audio view's pane, in the Tessaly container of the activity bar. */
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

  /** Shows the Audio view (expanded, its tree rendered); where the keyboard focus lands is not relied on. */
  async showAudioView() {
    await this.command('Tessaly: Focus on Audio View');
    await this.audioPane().locator('.monaco-list').waitFor({ timeout: 20000 });
  }

  /**
   * The Audio tree's rows rendered now (the list renders only the rows in view), how
   * many it holds in all, and where it is scrolled: `scrollTop` of `maxScrollTop`.
   */
  async audioRowsInView() {
    return this.audioPane().locator('.monaco-list').first().evaluate((list) => {
      // The rows themselves, not the sticky copies of their parents above them.
      const container = list.querySelector('.monaco-list-rows');
      const rows = [...container.querySelectorAll(':scope > .monaco-list-row')];
      const rowHeight = rows.length ? rows[0].getBoundingClientRect().height : 0;
      const view = list.getBoundingClientRect().height;
      const height = parseFloat(container.style.height) || 0;
      return {
        total: rowHeight ? Math.round(height / rowHeight) : 0,
        scrollTop: Math.round(list.getBoundingClientRect().top - container.getBoundingClientRect().top),
        maxScrollTop: Math.max(0, Math.round(height - view)),
        view,
        rows: rows.map((r) => ({
          index: r.getAttribute('data-index'),
          level: Number(r.getAttribute('aria-level')),
          expanded: r.getAttribute('aria-expanded'),
          label: r.querySelector('.label-name')?.textContent ?? '',
          description: r.querySelector('.label-description')?.textContent ?? '',
        })),
      };
    });
  }

  /**
   * Turns the mouse wheel over the Audio tree, the pointer on the list's right edge,
   * where its scroll bar lies over the rows (no row's tooltip opens under the pointer
   * and takes the wheel), and waits for the list to move. The list moves a bounded
   * step per turn, so a turn moves it at most `deltaY` pixels, never past its ends;
   * at an end it does not turn.
   */
  async wheelAudioTree(deltaY) {
    const before = await this.audioRowsInView();
    if ((deltaY < 0 && before.scrollTop <= 0) || (deltaY > 0 && before.scrollTop >= before.maxScrollTop)) return;
    const box = await this.audioPane().locator('.monaco-list').first().boundingBox();
    await this.page.mouse.move(box.x + box.width - 3, box.y + box.height / 2);
    await this.page.mouse.wheel(0, deltaY);
    await waitUntil(async () => (await this.audioRowsInView()).scrollTop !== before.scrollTop, 10000, 'the Audio tree to scroll');
  }

  /**
   * Scrolls the Audio tree from its top down, a part of a view at a time, until
   * `done(seen)` holds or its end is read, where `seen` maps each row index rendered so
   * far to its row. Collapsed file rows are expanded by their twistie.
   */
  async scrollAudioTree(done) {
    await this.showAudioView();
    const pane = this.audioPane();
    for (let now = await this.audioRowsInView(); now.scrollTop > 0; now = await this.audioRowsInView()) {
      await this.wheelAudioTree(-now.view);
    }
    const seen = new Map();
    for (;;) {
      const now = await this.audioRowsInView();
      const collapsed = now.rows.find((row) => row.expanded === 'false');
      if (collapsed) {
        const row = pane.locator(`.monaco-list-rows > .monaco-list-row[data-index="${collapsed.index}"]`);
        await row.locator('.monaco-tl-twistie').click();
        await pane.locator(`.monaco-list-rows > .monaco-list-row[data-index="${collapsed.index}"][aria-expanded="true"]`)
          .waitFor({ timeout: 10000 });
        continue;
      }
      for (const row of now.rows) seen.set(row.index, row);
      if (done(seen) || now.scrollTop >= now.maxScrollTop) return seen;
      // Less than a view, so that no row is passed over.
      await this.wheelAudioTree(Math.max(10, now.view / 2));
    }
  }

  /** The whole Audio tree, files expanded: [{ index, label, description, level }] in order. */
  async readAudioTree() {
    await this.showAudioView();
    if (!await this.audioPane().locator('.monaco-list-row').count()) return [];
    const seen = await this.scrollAudioTree(() => false);
    return [...seen.values()].sort((a, b) => Number(a.index) - Number(b.index));
  }

  /** Clicks the inline action titled `title` of the Audio tree's row of `index` (shown while the pointer is over it). */
  async clickAudioRowAction(index, title) {
    await this.scrollAudioTree((seen) => seen.has(String(index)));
    const row = this.audioPane().locator(`.monaco-list-rows > .monaco-list-row[data-index="${index}"]`);
    await row.hover();
    const action = row.locator(`.actions .action-label[aria-label="${title}"]`);
    await action.waitFor({ state: 'visible', timeout: 10000 });
    await action.click();
  }

  /**
   * Clicks the label of the Audio tree's row of `index`, scrolled into view first, where
   * no sticky parent row covers it: a finding's row reveals the finding.
   */
  async openAudioRow(index) {
    await this.scrollAudioTree((seen) => seen.has(String(index)));
    const pane = this.audioPane();
    const label = pane.locator(`.monaco-list-rows > .monaco-list-row[data-index="${index}"] .label-name`);
    // Where the row shows under the pointer: 'yes', or how far the list must scroll to show it.
    const exposed = () => label.evaluate((node) => {
      const box = node.getBoundingClientRect();
      const view = node.closest('.monaco-list').getBoundingClientRect();
      if (box.bottom > view.bottom) return box.bottom - view.bottom + box.height;
      const hit = document.elementFromPoint(box.left + Math.min(5, box.width / 2), box.top + box.height / 2);
      return node.contains(hit) ? 'yes' : -2 * box.height;
    });
    for (let step = 0; step < 100; step++) {
      // The pointer off the rows, on the side bar's title, so that no row's tooltip covers the one to click.
      await this.page.locator('.part.sidebar .composite.title').first().hover();
      let why;
      const state = await waitUntil(() => exposed().catch((e) => { why = e.message; return null; }), 10000, `row ${index} of the Audio tree`)
        .catch((e) => { e.message += `: ${why}`; throw e; });
      if (state === 'yes') break;
      await this.wheelAudioTree(state);
    }
    await label.click();
  }

  /** Waits until the keyboard focus is in the active editor's text, then returns. */
  async focusEditorText() {
    await this.command('View: Focus Active Editor Group');
    await waitUntil(() => this.page.evaluate((selector) => !!document.activeElement?.closest(`${selector} .monaco-editor`),
      ACTIVE_EDITOR), 20000, 'the keyboard focus in the editor');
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
