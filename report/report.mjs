// Writes a findings report into a folder: one WAV file per ZzFX call or ZzFXM song that can
// be rendered, and an index.html that lists every finding by file, plays the
// sounds and says why the others are not played. Nothing in it needs a server
// or the network.

import { copyFileSync, existsSync, lstatSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, realpathSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';

import { declaringModule, describe, human, linkedSourceOf, sourceFile, sourceOf } from './describe.mjs';
import {
  DEFAULT_SEED, LinkedSourceError, MAX_SECONDS, MAX_SONG_SECONDS, ToneRenderError, WadRenderError, ZZFX_PARAM_NAMES,
  ZzfxRenderError, readToneSettings, readWadSettings, renderZzfx, renderZzfxm,
} from 'tessaly-service/render';
import { resolveAudioFile } from './audio-files.mjs';
import { KIND_LABELS, REPORT_GENERATOR, reportPage } from './report-page.mjs';
import { waveformPath } from './waveform.mjs';

const require = createRequire(import.meta.url);

const TONE_NOTE = 'Rendered with Tone.js in this page when played.';
const WAD_NOTE = 'Rendered in this page when played, node for node as web-audio-daw builds it.';

/** The file name of Tone.js beside a report that plays Tone.js synths. */
export const TONE_SCRIPT = 'tone.js';

/** Tone.js as this package's dependency installs it, the build a page loads as a script. */
function installedToneScript() {
  try {
    return require.resolve('tone/build/Tone.js');
  } catch {
    return undefined;
  }
}

/**
 * What a synth's entry plays in the page: `{ kind, settings }` read from its source
 * as the editor's player reads it, or `{ reason }`. A Wad of an audio file plays the file.
 */
function synthOf(finding, file) {
  try {
    const linked = linkedSourceOf(file, finding);
    if (finding.kind === 'tone.synth') return { synth: { kind: 'tone', settings: readToneSettings(linked.finding, linked.text) } };
    const wad = readWadSettings(linked.finding, linked.text);
    return wad.file === undefined ? { synth: { kind: 'wad', settings: wad } } : { file: wad.file };
  } catch (error) {
    if (!(error instanceof ToneRenderError) && !(error instanceof WadRenderError) && !(error instanceof LinkedSourceError)) throw error;
    return { reason: error.message };
  }
}

/** Total length of the sounds one report renders, in seconds; later calls are listed, not rendered. */
export const REPORT_AUDIO_SECONDS = 10 * 60;

const BUDGET_REASON = "the report's audio budget is spent";

/** A snippet shows at most this many lines of a finding, and this many characters of each line. */
const SNIPPET_LINES = 6;
const SNIPPET_LINE_CHARS = 160;

/** A file name as it may appear in ids and WAV names: safe characters only, and short. */
function slug(text) {
  return text.replace(/[^A-Za-z0-9._-]+/g, '-').replace(/^-+|-+$/g, '').slice(-80) || 'file';
}

/**
 * The source of `range` in `file`, as shown on a card: from the range's start
 * to its end, at most SNIPPET_LINES lines and SNIPPET_LINE_CHARS characters a
 * line; "…" marks what is cut.
 */
export function excerpt(file, range) {
  const { text, starts } = file;
  const first = Math.min(range.start.line, starts.length - 1);
  const last = Math.min(range.end.line, starts.length - 1, first + SNIPPET_LINES - 1);
  const lines = [];
  for (let line = first; line <= last; line++) {
    const lineEnd = line + 1 < starts.length ? starts[line + 1] - 1 : text.length;
    const from = line === first ? Math.min(lineEnd, starts[line] + range.start.character) : starts[line];
    const to = line === range.end.line ? Math.min(lineEnd, starts[line] + range.end.character) : lineEnd;
    const body = text.slice(from, Math.max(from, Math.min(to, from + SNIPPET_LINE_CHARS)));
    lines.push(to - from > SNIPPET_LINE_CHARS ? `${body}…` : body);
  }
  if (range.end.line > last) lines[lines.length - 1] += ' …';
  return lines.join('\n').trimEnd();
}

/**
 * Where the report is written: a new folder beside `folder`, renamed into
 * place by `publish` once the whole report is written, so that a failed run
 * leaves no half report. Refuses a `folder` that holds anything but an
 * earlier report, so that a mistyped path never loses files.
 */
function stageFolder(folder) {
  let names = [];
  try {
    names = readdirSync(folder);
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;
  }
  if (names.length > 0) {
    const earlier = isEarlierReport(folder, names);
    if (!earlier) throw new Error(`${folder} is not empty and holds no earlier report; name a new or empty folder`);
  }
  mkdirSync(dirname(folder), { recursive: true });
  return mkdtempSync(join(dirname(folder), `.${basename(folder)}.writing-`));
}

/** Whether `names` in `folder` are exactly an earlier report's: its index.html, WAV files and Tone.js. */
function isEarlierReport(folder, names) {
  if (!names.every((name) => name === 'index.html' || name === TONE_SCRIPT || name.endsWith('.wav'))) return false;
  try {
    return readFileSync(join(folder, 'index.html'), 'utf8').includes(`content="${REPORT_GENERATOR}"`);
  } catch {
    return false;
  }
}

/**
 * Replaces `folder` (absent, empty or an earlier report) by the finished `staged` one.
 * Another run may publish into the same folder at any moment: whatever report is in
 * place is moved aside, under a name of this run's, until this one's rename lands;
 * then what was moved aside goes. Each retry means another run has published, so a
 * bound on them ends the loop whatever happens.
 */
function publish(staged, folder) {
  const aside = [];
  try {
    for (let attempt = 0; ; attempt++) {
      if (attempt > 1000) throw new Error(`${folder} kept changing while the report was put in place`);
      try {
        renameSync(staged, folder);
        return;
      } catch (error) {
        if (!['EEXIST', 'ENOTEMPTY', 'EPERM', 'EISDIR'].includes(error.code) || !existsSync(folder)) throw error;
      }
      // A folder is in place: an earlier report (this run's check, or another run's), never anything else.
      const names = readdirSync(folder);
      if (names.length > 0 && !isEarlierReport(folder, names)) {
        throw new Error(`${folder} is not empty and holds no earlier report; name a new or empty folder`);
      }
      const old = `${staged}.old-${aside.length}`;
      try {
        renameSync(folder, old);
        aside.push(old);
      } catch (error) {
        if (error.code !== 'ENOENT') throw error; // gone meanwhile: try again
      }
    }
  } catch (error) {
    // Put the last report moved aside back, unless another has taken its place.
    const last = aside.pop();
    if (last && !existsSync(folder)) {
      try { renameSync(last, folder); } catch { aside.push(last); }
    } else if (last) aside.push(last);
    throw error;
  } finally {
    for (const old of aside) rmSync(old, { recursive: true, force: true });
  }
}

/**
 * The folder a report named `folder` is written to: the folder itself, or where it
 * leads when it is a link, which stays a link to the new report.
 */
function reportTarget(folder) {
  let info;
  try {
    info = lstatSync(folder);
  } catch (error) {
    if (error.code === 'ENOENT') return folder;
    throw error;
  }
  if (!info.isSymbolicLink()) return folder;
  try {
    return realpathSync(folder);
  } catch (error) {
    throw new Error(`${folder} is a link that leads nowhere (${error.code ?? error.message}); name a folder`);
  }
}

function variableSetting(source, varRef, file) {
  // A declaration in another module is named by the description, not shown from this text.
  if (!varRef?.defRange || declaringModule(file, varRef)) return [];
  return [{ label: varRef.name, code: excerpt(source, varRef.defRange) }];
}

/**
 * Writes the report of `files` into `folder`.
 * @param {object} options
 * @param {string} options.folder where index.html and the WAV files go; created, or emptied of an earlier report
 * @param {string} options.workspace the workspace folder (absolute)
 * @param {{ name: string, path: string, text: string, findings: import('tessaly-service').Finding[] }[]} options.files
 *   every file that was parsed: its name relative to the workspace, its absolute path, its text and findings
 * @param {string} [options.version] the service's version, for the page
 * @param {number} [options.seed] seed of ZzFX's randomness
 * @param {string} [options.toneScript] Tone.js's browser build, copied beside a page that plays Tone.js
 *   synths (default: the one this package installs)
 * @param {number} [options.audioSeconds] total length of the sounds rendered (REPORT_AUDIO_SECONDS);
 *   past it a call is listed as "not rendered: the report's audio budget is spent"
 *
 * The report is written into a new folder beside `folder` and renamed into
 * place when done: a failed run leaves `folder` as it was.
 * @returns {Promise<{ index: string, findings: number, rendered: number, unrendered: number }>}
 */
export async function writeReport({
  folder, workspace, files, version = '', seed = DEFAULT_SEED, audioSeconds = REPORT_AUDIO_SECONDS, toneScript = installedToneScript(),
}) {
  const target = reportTarget(folder);
  const staged = stageFolder(target);
  try {
    const result = await writeReportInto(staged, { workspace, files, version, seed, audioSeconds, toneScript });
    publish(staged, target);
    return { ...result, index: join(folder, 'index.html') };
  } catch (error) {
    rmSync(staged, { recursive: true, force: true });
    throw error;
  }
}

/** Ids that no two elements share: the file's number and name, then the finding's number and place. */
function anchors(fileIndex, name) {
  const file = `f${fileIndex + 1}-${slug(name)}`;
  return { file, finding: (findingIndex, pos) => `${file}-${findingIndex + 1}-${pos.line + 1}-${pos.character + 1}` };
}

/** A WAV name not yet used in this report. */
function wavName(usedNames, fileName, pos) {
  const stem = `${slug(fileName)}-${pos.line + 1}-${pos.character + 1}`;
  let name = `${stem}.wav`;
  for (let n = 2; usedNames.has(name); n++) name = `${stem}-${n}.wav`;
  usedNames.add(name);
  return name;
}

/**
 * Renders one "zzfx.call" entry into `folder` within what is left of the
 * report's audio budget, or says why it is not rendered.
 */
async function renderEntry(entry, finding, file, { folder, seed, budget, usedNames }) {
  try {
    const linked = linkedSourceOf(file, finding);
    const sound = await renderZzfx(linked.finding, linked.text, { seed, maxSeconds: Math.min(MAX_SECONDS, budget.seconds) });
    const name = wavName(usedNames, file.name, finding.range.start);
    writeFileSync(join(folder, name), sound.wav);
    const seconds = sound.samples.length / sound.sampleRate;
    budget.seconds -= seconds;
    entry.sound = { file: name, seconds, params: sound.params, names: ZZFX_PARAM_NAMES, ...waveformPath(sound.samples) };
    return true;
  } catch (error) {
    if (!(error instanceof ZzfxRenderError) && !(error instanceof LinkedSourceError)) throw error;
    entry.reason = error.overAllowance ? BUDGET_REASON : error.message;
    return false;
  }
}

/** renderEntry for a ZzFXM song: a stereo WAV, its waveform drawn from the mix of both channels. */
async function renderSongEntry(entry, finding, file, { folder, seed, budget, usedNames }) {
  try {
    const linked = linkedSourceOf(file, finding);
    const song = await renderZzfxm(linked.finding, linked.text, { seed, maxSeconds: Math.min(MAX_SONG_SECONDS, budget.seconds) });
    const [left, right] = song.channels;
    const name = wavName(usedNames, file.name, finding.range.start);
    writeFileSync(join(folder, name), song.wav);
    const seconds = left.length / song.sampleRate;
    budget.seconds -= seconds;
    const mix = left.map((value, i) => (value + right[i]) / 2);
    entry.sound = { file: name, seconds, params: [], names: [], ...waveformPath(mix) };
    return true;
  } catch (error) {
    if (!(error instanceof ZzfxRenderError) && !(error instanceof LinkedSourceError)) throw error;
    entry.reason = error.overAllowance ? BUDGET_REASON : error.message;
    return false;
  }
}

/** Writes the report's WAV files and index.html into the empty `folder`. */
/** Links the workspace file that `written` names for the page to play, or says why there is none. */
function linkAudioFile(entry, workspace, file, written) {
  const found = resolveAudioFile({ workspace, sourcePath: file.path, written });
  if (found.file) entry.link = { href: pathToFileURL(found.file).href, text: relative(workspace, found.file), audio: true };
  else if (/^[A-Za-z][A-Za-z\d+.-]*:|^\/\//.test(written)) entry.note = 'A URL: the report links only files in the workspace.';
  else entry.note = found.tried.length ? `No such file in the workspace (looked for ${found.tried.join(', ')}).` : `No such file in the workspace: ${found.reason}.`;
}

async function writeReportInto(folder, { workspace, files, version, seed, audioSeconds, toneScript }) {
  const synths = { tone: false };
  const kinds = new Map(Object.keys(KIND_LABELS).map((kind) => [kind, 0]));
  const usedNames = new Set();
  const budget = { seconds: audioSeconds };
  let rendered = 0;
  let unrendered = 0;
  let findings = 0;

  const pageFiles = [];
  for (const [fileIndex, given] of files.entries()) {
    // Declarations in other modules are read inside the workspace alone.
    const file = { ...given, workspace };
    const source = { ...sourceFile(file.text), path: file.path, workspace };
    const ids = anchors(fileIndex, file.name);
    const entries = [];
    for (const [findingIndex, finding] of file.findings.entries()) {
      findings++;
      kinds.set(finding.kind, (kinds.get(finding.kind) ?? 0) + 1);
      const p = finding.payload;
      const entry = {
        kind: finding.kind,
        where: human(finding.range.start),
        anchor: ids.finding(findingIndex, finding.range.start),
        details: describe(source, finding),
        code: excerpt(source, finding.range),
      };
      switch (finding.kind) {
        case 'zzfx.call':
          if (await renderEntry(entry, finding, file, { folder, seed, budget, usedNames })) rendered++;
          else unrendered++;
          break;
        case 'zzfxm.song': {
          if (await renderSongEntry(entry, finding, file, { folder, seed, budget, usedNames })) rendered++;
          else unrendered++;
          break;
        }
        case 'audio.file':
          linkAudioFile(entry, workspace, file, p.path ?? '');
          break;
        case 'wad.synth':
        case 'tone.synth': {
          // The constructor call holds the settings, or names the variable whose initializer is shown.
          entry.settings = variableSetting(source, p.varRef, file);
          const { synth, file: played, reason } = synthOf(finding, file);
          if (synth && synth.kind === 'tone' && !toneScript) {
            entry.reason = 'Tone.js is not installed beside the report';
          } else if (synth) {
            entry.synth = synth;
            entry.note = synth.kind === 'tone' ? TONE_NOTE : WAD_NOTE;
            synths.tone ||= synth.kind === 'tone';
          } else if (played !== undefined) {
            linkAudioFile(entry, workspace, file, played);
          } else {
            entry.reason = reason;
          }
          break;
        }
        default:
          break;
      }
      entries.push(entry);
    }
    pageFiles.push({ name: file.name, href: pathToFileURL(file.path).href, anchor: ids.file, entries });
  }

  const zzfxVersion = require('zzfx/package.json').version;
  const littlejsVersion = require('littlejsengine/package.json').version;
  // The page loads Tone.js from beside itself: nothing is fetched.
  if (synths.tone) copyFileSync(toneScript, join(folder, TONE_SCRIPT));
  const page = reportPage({
    title: basename(workspace),
    workspace,
    version,
    kinds: [...kinds].filter(([, count]) => count > 0),
    rendered,
    unrendered,
    footer: `ZzFX sounds rendered with zzfx ${zzfxVersion} (randomness seeded with ${seed}) as mono 16-bit WAV files at 44.1 kHz; ZzFXM songs with the ZzFXM renderer of littlejsengine ${littlejsVersion} as stereo ones; at most ${audioSeconds % 60 === 0 ? `${audioSeconds / 60} minutes` : `${audioSeconds} s`} of sound in all. Tone.js and Wad synths are rendered in the page when played.`,
    toneScript: synths.tone ? TONE_SCRIPT : undefined,
    files: pageFiles,
  });
  writeFileSync(join(folder, 'index.html'), page);
  return { findings, rendered, unrendered };
}
