// Writes a findings report into a folder: one WAV file per ZzFX call that can
// be rendered, and an index.html that lists every finding by file, plays the
// sounds and says why the others are not played. Nothing in it needs a server
// or the network.

import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, isAbsolute, join, relative, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { describe, human, sourceFile, sourceOf } from './describe.mjs';
import { DEFAULT_SEED, ZZFX_PARAM_NAMES, ZzfxRenderError, renderZzfx } from './render.mjs';
import { KIND_LABELS, REPORT_GENERATOR, reportPage } from './report-page.mjs';
import { waveformPath } from './waveform.mjs';

const require = createRequire(import.meta.url);

const SONG_REASON = 'ZzFXM songs need the ZzFXM renderer, which is not published as a maintained npm package.';
const TONE_NOTE = 'Shown, not played: playing it takes Tone.js in a browser.';
const WAD_NOTE = 'Shown, not played: playing it takes Wad in a browser.';

/** Longest source text shown for one finding, in characters. */
const MAX_CODE = 600;

function slug(text) {
  return text.replace(/[^A-Za-z0-9._-]+/g, '-').replace(/^-+|-+$/g, '') || 'file';
}

function code(source) {
  const trimmed = source.trim();
  return trimmed.length > MAX_CODE ? `${trimmed.slice(0, MAX_CODE - 1)}…` : trimmed;
}

/**
 * Empties a report folder of an earlier run, or creates it. Refuses a folder
 * that holds anything else, so that a mistyped path never loses files.
 */
function prepareFolder(folder) {
  mkdirSync(folder, { recursive: true });
  const names = readdirSync(folder);
  if (names.length === 0) return;
  const index = join(folder, 'index.html');
  const earlier = existsSync(index) && readFileSync(index, 'utf8').includes(`content="${REPORT_GENERATOR}"`);
  if (!earlier) throw new Error(`${folder} is not empty and holds no earlier report; name a new or empty folder`);
  for (const name of names) {
    if (name === 'index.html' || name.endsWith('.wav')) rmSync(join(folder, name), { force: true });
  }
}

/** The workspace file that an audio path written in `sourcePath` names, if it exists. */
function workspaceFile(workspace, sourcePath, written) {
  if (/^[A-Za-z][A-Za-z\d+.-]*:/.test(written) || written.startsWith('//')) return null; // a URL
  const candidates = written.startsWith('/')
    ? [join(workspace, written)]
    : [resolve(dirname(sourcePath), written), resolve(workspace, written)];
  for (const candidate of candidates) {
    const inside = relative(workspace, candidate);
    if (inside.startsWith('..') || isAbsolute(inside)) continue;
    if (statSync(candidate, { throwIfNoEntry: false })?.isFile()) return candidate;
  }
  return null;
}

function variableSetting(source, varRef) {
  if (!varRef?.defRange) return [];
  return [{ label: varRef.name, code: code(sourceOf(source, varRef.defRange)) }];
}

/**
 * Writes the report of `files` into `folder`.
 * @param {object} options
 * @param {string} options.folder where index.html and the WAV files go; created, or emptied of an earlier report
 * @param {string} options.workspace the workspace folder (absolute)
 * @param {{ name: string, path: string, text: string, findings: import('./index.mjs').Finding[] }[]} options.files
 *   every file that was parsed: its name relative to the workspace, its absolute path, its text and findings
 * @param {string} [options.version] the service's version, for the page
 * @param {number} [options.seed] seed of ZzFX's randomness
 * @returns {Promise<{ index: string, findings: number, rendered: number, unrendered: number }>}
 */
export async function writeReport({ folder, workspace, files, version = '', seed = DEFAULT_SEED }) {
  prepareFolder(folder);
  const kinds = new Map(Object.keys(KIND_LABELS).map((kind) => [kind, 0]));
  const usedNames = new Set();
  let rendered = 0;
  let unrendered = 0;
  let findings = 0;

  const pageFiles = [];
  for (const file of files) {
    const source = sourceFile(file.text);
    const entries = [];
    for (const finding of file.findings) {
      findings++;
      kinds.set(finding.kind, (kinds.get(finding.kind) ?? 0) + 1);
      const p = finding.payload;
      const entry = {
        kind: finding.kind,
        where: human(finding.range.start),
        anchor: `${slug(file.name)}-${finding.range.start.line + 1}-${finding.range.start.character + 1}`,
        details: describe(source, finding),
        code: code(sourceOf(source, finding.range)),
      };
      switch (finding.kind) {
        case 'zzfx.call': {
          try {
            const sound = await renderZzfx(finding, file.text, { seed });
            let name = `${entry.anchor}.wav`;
            for (let n = 2; usedNames.has(name); n++) name = `${entry.anchor}-${n}.wav`;
            usedNames.add(name);
            writeFileSync(join(folder, name), sound.wav);
            entry.sound = {
              file: name,
              seconds: sound.samples.length / sound.sampleRate,
              params: sound.params,
              names: ZZFX_PARAM_NAMES,
              ...waveformPath(sound.samples),
            };
            rendered++;
          } catch (error) {
            if (!(error instanceof ZzfxRenderError)) throw error;
            entry.reason = error.message;
            unrendered++;
          }
          break;
        }
        case 'zzfxm.song':
          entry.reason = SONG_REASON;
          break;
        case 'audio.file': {
          const found = workspaceFile(workspace, file.path, p.path);
          if (found) entry.link = { href: pathToFileURL(found).href, text: relative(workspace, found) };
          else if (/^[A-Za-z][A-Za-z\d+.-]*:|^\/\//.test(p.path)) entry.note = 'A URL: the report links only files in the workspace.';
          else entry.note = 'No such file in the workspace.';
          break;
        }
        case 'wad.synth':
          // The constructor call holds the settings, or names the variable whose initializer is shown.
          entry.settings = variableSetting(source, p.varRef);
          entry.note = WAD_NOTE;
          break;
        case 'tone.synth':
          // The chain shows the synth's options; a note given through a variable is shown too.
          entry.settings = variableSetting(source, p.varRef);
          entry.note = TONE_NOTE;
          break;
        default:
          break;
      }
      entries.push(entry);
    }
    pageFiles.push({ name: file.name, href: pathToFileURL(file.path).href, anchor: `file-${slug(file.name)}`, entries });
  }

  const zzfxVersion = require('zzfx/package.json').version;
  const page = reportPage({
    title: basename(workspace),
    workspace,
    version,
    kinds: [...kinds].filter(([, count]) => count > 0),
    rendered,
    unrendered,
    footer: `ZzFX sounds rendered with zzfx ${zzfxVersion} (randomness seeded with ${seed}) as mono 16-bit WAV files at 44.1 kHz. Tone.js and Wad synths are shown, not played.`,
    files: pageFiles,
  });
  const index = join(folder, 'index.html');
  writeFileSync(index, page);
  return { index, findings, rendered, unrendered };
}
