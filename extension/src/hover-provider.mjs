// The hover over a finding: its kind, and for a sound its settings and waveform.
// It shows only findings of the text the editor holds: a live entry of the same
// document version, or the file's findings while the document is unedited.

import { relative } from 'node:path';

import { ZZFX_PARAM_NAMES } from 'tessaly-service/render';
import { toRange } from 'tessaly-service/vscode';

import { findingAt } from './findings-tree.mjs';
import { PLAYABLE_KINDS, render } from './sounds.mjs';
import { HOVER_COMMANDS, hoverMarkdown } from './texts.mjs';

/** Whether the store's `entry` holds the findings of `document`'s text as it is now. */
export function findingsAreCurrent(entry, document) {
  if (!entry) return false;
  return entry.version !== undefined ? entry.version === document.version : !document.isDirty;
}

/**
 * @param {typeof import('vscode')} vscode
 * @param {import('./store.mjs').FindingsStore} store
 * @param {(path: string) => { path: string, workspace?: string }} placeOf where a file's audio files are looked for
 */
export function hoverProvider(vscode, store, placeOf = (path) => ({ path })) {
  return {
    async provideHover(document, position) {
      const entry = store.get(document.uri.fsPath);
      if (!findingsAreCurrent(entry, document)) return undefined;
      const finding = findingAt(entry.findings, { line: position.line, character: position.character });
      if (!finding) return undefined;
      let sound = {};
      if (PLAYABLE_KINDS.has(finding.kind)) {
        const place = placeOf(document.uri.fsPath);
        const rendered = await render(finding, entry.text ?? document.getText(), place);
        sound = rendered.sound ? { ...rendered.sound, names: ZZFX_PARAM_NAMES } : { reason: rendered.reason };
        if (sound.file && place.workspace) sound.shown = relative(place.workspace, sound.file);
      }
      const play = PLAYABLE_KINDS.has(finding.kind) ? { path: document.uri.fsPath, id: finding.id } : undefined;
      const markdown = new vscode.MarkdownString(hoverMarkdown(finding, sound, play));
      // Its Play link runs the extension's own command, and no other command: link can.
      markdown.isTrusted = { enabledCommands: [...HOVER_COMMANDS] };
      return new vscode.Hover(markdown, toRange(vscode, finding.range));
    },
  };
}
