// What the editor should show, computed without the editor: the service binary's
// own scan and parse of a folder (through the client package), and for each ZzFX
// call and ZzFXM song the lens that renderZzfx or renderZzfxm implies.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';

import { REPO } from './workbench.mjs';

const require = createRequire(import.meta.url);
const { pathToUri, startService, uriToPath } = require('tessaly-service');
const { linkedSource, readToneSettings, readWadSettings, renderZzfx, renderZzfxm } = require('tessaly-service/render');
const { readWorkspaceText, resolveAudioFile } = await import('tessaly-report/audio-files');
const { soundNames } = await import('../../extension/src/texts.mjs');

/** The kinds with a lens. */
export const PLAYED_KINDS = ['zzfx.call', 'zzfxm.song', 'audio.file', 'wad.synth', 'tone.synth'];

export const SERVICE_BIN = resolve(process.env.TESSALY_SERVICE_BIN ?? join(REPO, 'build/tessaly-service'));

/** The lens title of a playable finding: as its renderer decides, or for an audio file, whether the workspace holds it. */
export async function lensTitle(finding, text, place) {
  const fileTitle = (written) => {
    const found = resolveAudioFile({ workspace: place.workspace, sourcePath: place.path, written });
    if (found.file) return '▶ Play';
    return found.reason === 'not found' ? '♪ not found' : `♪ not playable: ${found.reason}`;
  };
  if (finding.kind === 'audio.file') return fileTitle(finding.payload.path);
  // A declaration in another module is read from there, as the extension reads it.
  try {
    ({ finding, text } = linkedSource(finding, text, pathToUri(place.path), (uri) => readWorkspaceText(place.workspace, uriToPath(uri))));
  } catch (error) {
    return `♪ not playable: ${error.message}`;
  }
  if (finding.kind === 'tone.synth') {
    try {
      readToneSettings(finding, text);
      return '▶ Play';
    } catch (error) {
      return `♪ not playable: ${error.message}`;
    }
  }
  if (finding.kind === 'wad.synth') {
    try {
      const wad = readWadSettings(finding, text);
      return wad.file === undefined ? '▶ Play' : fileTitle(wad.file);
    } catch (error) {
      return `♪ not playable: ${error.message}`;
    }
  }
  try {
    await (finding.kind === 'zzfxm.song' ? renderZzfxm : renderZzfx)(finding, text);
    return '▶ Play';
  } catch (error) {
    return `♪ not playable: ${error.message}`;
  }
}

/**
 * Scans `folder` and parses every file the scan flags, as the extension does on
 * activation. Returns Map(relativePath -> { path, text, findings, lenses }) holding
 * only files with findings; `lenses` are the titles above the ZzFX calls,
 * songs and audio files, in the order the service reports them, `lensLines` their
 * lines (from 0), `lines` the file's number of lines, `names` what the Audio view
 * names each finding. `rules` are those the service is asked for.
 */
export async function serviceView(folder, rules = 'extended') {
  const storage = mkdtempSync(join(tmpdir(), 'tessaly-expected-'));
  const service = startService({ binary: SERVICE_BIN });
  const files = new Map();
  try {
    // By default the rules the extension asks for.
    await service.initialize({ workspaceRoot: pathToUri(folder), storageUri: storage, rules });
    const { matches } = await service.scan({});
    for (const match of matches) {
      if (!match.hasCandidate) continue;
      const path = uriToPath(match.uri);
      const text = readFileSync(path, 'utf8');
      const { findings } = await service.parse({ uri: match.uri, text });
      if (!findings.length) continue;
      const lenses = [];
      const lensLines = [];
      for (const finding of findings) {
        if (!PLAYED_KINDS.includes(finding.kind)) continue;
        lenses.push(await lensTitle(finding, text, { path, workspace: folder }));
        lensLines.push(finding.range.start.line);
      }
      files.set(relative(folder, path), { path, text, findings, lenses, lensLines, lines: text.split('\n').length, names: soundNames(findings, text) });
    }
  } finally {
    await service.shutdown();
    rmSync(storage, { recursive: true, force: true });
  }
  return files;
}

/** Times one document/parse of `text` in a fresh service (after a warm-up parse), in ms. */
export async function timeParse(folder, path, text, rounds = 5) {
  const storage = mkdtempSync(join(tmpdir(), 'tessaly-expected-'));
  const service = startService({ binary: SERVICE_BIN });
  try {
    await service.initialize({ workspaceRoot: pathToUri(folder), storageUri: storage, rules: 'extended' });
    const uri = pathToUri(path);
    await service.parse({ uri, text });
    const times = [];
    for (let i = 0; i < rounds; i++) {
      // A changed text each round, so no cache answers it.
      const start = process.hrtime.bigint();
      await service.parse({ uri, text: `${text}\n// ${i}\n` });
      times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    return times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
  } finally {
    await service.shutdown();
    rmSync(storage, { recursive: true, force: true });
  }
}
