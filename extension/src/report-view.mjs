// "Open audio report": the client's report page for a folder, written into
// the extension's storage and shown in a webview. The page is the client's
// own; here it gets a strict CSP, nonces on its one style and one script, and
// its WAV file names turned into webview URIs.

import { createHash, randomBytes } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

import { writeReport } from 'tessaly-report';

/** The report page made fit for a webview: `wavUri(name)` gives the URI of a WAV file beside it. */
export function webviewReportPage(html, { nonce, cspSource, wavUri }) {
  const csp = [
    "default-src 'none'",
    `style-src 'nonce-${nonce}'`,
    `script-src 'nonce-${nonce}'`,
    `media-src ${cspSource}`,
    'img-src data:',
  ].join('; ');
  return html
    .replace('<head>', `<head>\n<meta http-equiv="Content-Security-Policy" content="${csp}">`)
    .replace('<style>', `<style nonce="${nonce}">`)
    .replace('<script>', `<script nonce="${nonce}">`)
    // The page names its WAV files relative to itself; the report writes only [A-Za-z0-9._-] names.
    .replace(/(src|href)="([A-Za-z0-9._-]+\.wav)"/g, (_, attr, name) => `${attr}="${wavUri(name)}"`);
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
  constructor(vscode) {
    this.vscode = vscode;
    this.panels = new Map(); // folder key -> panel
  }

  /** Writes and shows the report of one folder (openReport's input, and the folder's key and storage root). */
  async open({ folderKey, storageRoot, ...input }) {
    // The old panel's sounds are about to be rewritten: it goes first.
    this.panels.get(folderKey)?.dispose();
    this.panels.delete(folderKey);
    const { panel, findings } = await openReport(this.vscode, { ...input, reportFolder: reportFolderOf(storageRoot, folderKey) });
    this.panels.set(folderKey, panel);
    panel.onDidDispose?.(() => { if (this.panels.get(folderKey) === panel) this.panels.delete(folderKey); });
    return { panel, findings };
  }
}

/**
 * Writes the report of one folder's findings and shows it.
 * @param {typeof import('vscode')} vscode
 * @param {{ folderPath: string, files: { name: string, path: string, text: string, findings: object[] }[],
 *   reportFolder: string, version?: string }} input
 */
export async function openReport(vscode, { folderPath, folderName, files, reportFolder, version }) {
  const { index, findings } = await writeReport({ folder: reportFolder, workspace: folderPath, files, version });
  const folderUri = vscode.Uri.file(reportFolder);
  const panel = vscode.window.createWebviewPanel('tessaly.report', `Audio report: ${folderName}`, vscode.ViewColumn.Active,
    { enableScripts: true, localResourceRoots: [folderUri] });
  const html = await readFile(index, 'utf8');
  panel.webview.html = webviewReportPage(html, {
    nonce: randomBytes(16).toString('base64'),
    cspSource: panel.webview.cspSource,
    wavUri: (name) => panel.webview.asWebviewUri(vscode.Uri.file(join(reportFolder, name))).toString(),
  });
  return { panel, findings };
}
