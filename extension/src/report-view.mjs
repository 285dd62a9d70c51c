// "Open audio report": the report page of a folder, written into the
// extension's storage and shown in a webview. The page is the report's own;
// here it gets a strict CSP, nonces on its style and scripts, and its WAV files,
// Tone.js and the workspace audio files it plays turned into webview URIs.

import { createHash, randomBytes } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { writeReport } from 'tessaly-report';
import { isInside } from 'tessaly-report/audio-files';

/** The text of an attribute value the report page escaped. */
function unescapeAttribute(value) {
  return value.replace(/&(amp|lt|gt|quot|#39);/g, (_, name) => ({ amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'" })[name]);
}

/**
 * The report page made fit for a webview: `wavUri(name)` gives the URI of a WAV file
 * (or the Tone.js script) beside it, `fileUri(path)` the URI of an audio file of the workspace that the page
 * plays (or nothing, and the player is left without a source).
 */
export function webviewReportPage(html, { nonce, cspSource, wavUri, fileUri = () => undefined }) {
  const csp = [
    "default-src 'none'",
    `style-src 'nonce-${nonce}'`,
    `script-src 'nonce-${nonce}'`,
    // Synths the page renders play from blob: URLs.
    `media-src ${cspSource} blob:`,
    // Tone.js runs its clock in a worker it makes from a blob: URL.
    'worker-src blob:',
    'img-src data:',
  ].join('; ');
  return html
    .replace('<head>', `<head>\n<meta http-equiv="Content-Security-Policy" content="${csp}">`)
    .replace('<style>', `<style nonce="${nonce}">`)
    .replaceAll('<script>', `<script nonce="${nonce}">`)
    // Tone.js, which the report copies beside the page for its synths.
    .replace(/<script src="([A-Za-z0-9._-]+\.js)"><\/script>/g, (_, name) => `<script nonce="${nonce}" src="${wavUri(name)}"></script>`)
    // The page names its WAV files relative to itself; the report writes only [A-Za-z0-9._-] names.
    .replace(/(src|href)="([A-Za-z0-9._-]+\.wav)"/g, (_, attr, name) => `${attr}="${wavUri(name)}"`)
    // The workspace's own audio files, which the page names by file: URL.
    .replace(/<audio class="file" controls preload="metadata" src="([^"]*)"><\/audio>/g, (_, href) => {
      let uri;
      try {
        uri = fileUri(fileURLToPath(unescapeAttribute(href)));
      } catch {
        uri = undefined;
      }
      return uri ? `<audio class="file" controls preload="metadata" src="${uri.replace(/[&"<>]/g, (c) => `&#${c.charCodeAt(0)};`)}"></audio>`
        : '<audio class="file" controls preload="none"></audio>';
    });
}

/**
 * The folder that holds the report of the workspace folder `folderKey` (its URI): one
 * per workspace folder, so that two folders' reports never write each other's sounds.
 */
export function reportFolderOf(storageRoot, folderKey) {
  return join(storageRoot, 'report', createHash('sha256').update(folderKey).digest('hex').slice(0, 16));
}

/** The report panels on screen, one per workspace folder: a new report of a folder replaces its panel. */
export class ReportPanels {
  /** @param {string} [toneScript] the extension's own Tone.js, which a report that plays Tone.js synths copies */
  constructor(vscode, toneScript) {
    this.vscode = vscode;
    this.toneScript = toneScript;
    this.panels = new Map(); // folder key -> panel
  }

  /** Writes and shows the report of one folder (openReport's input, and the folder's key and storage root). */
  async open({ folderKey, storageRoot, ...input }) {
    // The old panel's sounds are about to be rewritten: it goes first.
    this.panels.get(folderKey)?.dispose();
    this.panels.delete(folderKey);
    const { panel, findings } = await openReport(this.vscode,
      { ...input, reportFolder: reportFolderOf(storageRoot, folderKey), toneScript: this.toneScript });
    this.panels.set(folderKey, panel);
    panel.onDidDispose?.(() => { if (this.panels.get(folderKey) === panel) this.panels.delete(folderKey); });
    return { panel, findings };
  }
}

/**
 * Writes the report of one folder's findings and shows it.
 * @param {typeof import('vscode')} vscode
 * @param {{ folderPath: string, files: { name: string, path: string, text: string, findings: object[] }[],
 *   reportFolder: string, version?: string, toneScript?: string }} input
 */
export async function openReport(vscode, { folderPath, folderName, files, reportFolder, version, toneScript }) {
  const { index, findings } = await writeReport({ folder: reportFolder, workspace: folderPath, files, version, ...(toneScript ? { toneScript } : {}) });
  const folderUri = vscode.Uri.file(reportFolder);
  const panel = vscode.window.createWebviewPanel('tessaly.report', `Audio report: ${folderName}`, vscode.ViewColumn.Active,
    { enableScripts: true, localResourceRoots: [folderUri, vscode.Uri.file(folderPath)] });
  const html = await readFile(index, 'utf8');
  panel.webview.html = webviewReportPage(html, {
    nonce: randomBytes(16).toString('base64'),
    cspSource: panel.webview.cspSource,
    wavUri: (name) => panel.webview.asWebviewUri(vscode.Uri.file(join(reportFolder, name))).toString(),
    // Only a file inside the folder, as the report found it.
    fileUri: (path) => (isInside(folderPath, path) ? panel.webview.asWebviewUri(vscode.Uri.file(path)).toString() : undefined),
  });
  return { panel, findings };
}
