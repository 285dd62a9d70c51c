// Sounds made ready to play in the extension host: ZzFX calls and ZzFXM songs
// rendered, audio files found in the workspace and read, Wad and Tone.js synths
// read into what the player renders. Lenses, and the status bar's count of every
// sound, ask whether a finding can play: for ZzFX, the checks a render makes before
// it builds a sample, thousands of times cheaper than the render. The answer depends
// only on the source text the renderer reads, so that text is the key of a small memory: a
// call's argument list and its variable's initializer; for a song, which may name
// arrays declared anywhere in the file, the whole text (as a digest). An audio
// file is looked for again each time: files come and go while the text stays.

import { createHash } from 'node:crypto';

import { readAudioFile, readWorkspaceText, resolveAudioFile } from 'tessaly-report/audio-files';
import {
  LinkedSourceError, ToneRenderError, WadRenderError, ZzfxRenderError, checkZzfx, checkZzfxm, lineStarts, linkedSource,
  readToneSettings, readWadSettings, renderZzfx, renderZzfxm, textOfRange,
} from 'tessaly-service/render';
import { pathToUri, uriToPath } from 'tessaly-service';

/** How many answers are remembered; the oldest goes first. */
const REMEMBERED = 2000;

/** The kinds of finding that can be played, and so get a lens. */
export const PLAYABLE_KINDS = new Set(['zzfx.call', 'zzfxm.song', 'audio.file', 'wad.synth', 'tone.synth']);

/** The digest of the last text asked for: the songs of one text share it, so a text is hashed once, not once a song. */
const lastDigest = { text: undefined, digest: '' };

function textDigest(text) {
  if (text !== lastDigest.text) {
    lastDigest.text = text;
    lastDigest.digest = createHash('sha256').update(text).digest('base64');
  }
  return lastDigest.digest;
}

/** The source text that decides how `finding` renders. */
export function renderKey(finding, text, starts) {
  if (finding.kind === 'audio.file') return `file\u0000${finding.payload?.path ?? ''}`;
  if (finding.kind === 'zzfxm.song' || finding.kind === 'wad.synth' || finding.kind === 'tone.synth') {
    // Both may read names declared anywhere in the file.
    const p = finding.payload ?? {};
    const at = `${p.argRange?.start.line}:${p.argRange?.start.character}:${p.varRef?.name ?? ''}`;
    return `${finding.kind}\u0000${at}\u0000${textDigest(text)}`;
  }
  const p = finding.payload ?? {};
  const args = p.argRange ? textOfRange(text, p.argRange, starts) : '';
  const definition = p.varRef?.defRange ? textOfRange(text, p.varRef.defRange, starts) : '';
  return `${args}\u0000${p.varRef?.name ?? ''}\u0000${definition}`;
}

export class SoundChecker {
  /** @param {(message: string) => void} [logError] told of a renderer failure that is not a ZzfxRenderError */
  constructor(logError = () => {}) {
    this.answers = new Map();
    this.logError = logError;
    /** The line starts of the last text asked about: lenses of one document come one by one. */
    this.lastText = undefined;
    this.lastStarts = undefined;
  }

  /**
   * Undefined when the playable `finding` of `text` can be played, else why not: the
   * renderer's reason, remembered by the source text it depends on; for an audio file,
   * where it was looked for. `place` is `{ path, workspace }`, the file that holds the
   * text and its workspace folder.
   */
  async reason(finding, text, place) {
    if (finding.kind === 'audio.file') return audioFileProblem(finding, place);
    const linked = linkedOrReason(finding, text, place);
    if (linked.reason) return linked.reason;
    ({ finding, text } = linked);
    if (finding.kind === 'wad.synth') return wadProblem(finding, text, place);
    if (finding.kind === 'tone.synth') return toneOf(finding, text).reason;
    if (text !== this.lastText) {
      this.lastText = text;
      this.lastStarts = lineStarts(text);
    }
    const key = renderKey(finding, text, this.lastStarts);
    let answer = this.answers.get(key);
    if (answer === undefined) {
      answer = await this.check(finding, text);
      this.answers.set(key, answer);
      if (this.answers.size > REMEMBERED) this.answers.delete(this.answers.keys().next().value);
    }
    return answer.reason;
  }

  async check(finding, text) {
    try {
      // The checks a render makes before it builds a sample: a lens and the count need
      // no more, and a workspace holds thousands of sounds.
      (finding.kind === 'zzfxm.song' ? checkZzfxm : checkZzfx)(finding, text);
      return { reason: undefined };
    } catch (error) {
      if (!(error instanceof ZzfxRenderError)) this.logError(`rendering failed: ${error?.stack ?? error}`);
      return { reason: error?.message ?? String(error) };
    }
  }
}

/**
 * The finding and text its renderer reads: with the modules of the workspace its
 * references are declared in appended (linkedSource), read from disk as the service
 * read them; or `{ reason }` when one cannot be read.
 */
function linkedOrReason(finding, text, place) {
  if (!place?.path) return { finding, text };
  const readText = (uri) => (place.workspace ? readWorkspaceText(place.workspace, uriToPath(uri)) : undefined);
  try {
    return linkedSource(finding, text, pathToUri(place.path), readText);
  } catch (error) {
    if (!(error instanceof LinkedSourceError)) throw error;
    return { reason: error.message };
  }
}

/** The renderer of the finding's kind. */
function renderFinding(finding, text) {
  return finding.kind === 'zzfxm.song' ? renderZzfxm(finding, text) : renderZzfx(finding, text);
}

/**
 * Where the file that `written` (as the source writes it) names is, for a finding
 * of the file `place.path`: `resolveAudioFile`'s answer, or why it cannot be looked for.
 */
function findFile(written, place) {
  if (!place?.workspace) return { reason: 'its file is in no workspace folder', tried: [] };
  return resolveAudioFile({ workspace: place.workspace, sourcePath: place.path, written });
}

/** Where an "audio.file" finding's file is (see findFile). */
export function findAudioFile(finding, place) {
  return findFile(finding.payload?.path ?? '', place);
}

/** Why a file found so cannot be played ("not found", with the places tried), or undefined. */
function fileProblem(found) {
  if (found.file) return undefined;
  return found.tried.length ? `${found.reason}; looked for ${found.tried.join(', ')}` : found.reason;
}

function audioFileProblem(finding, place) {
  return fileProblem(findAudioFile(finding, place));
}

/** `{ [key]: read() }`, or `{ reason }` when `read` refuses with its reader's own error, a `Refusal`. */
function readOrReason(key, read, Refusal) {
  try {
    return { [key]: read() };
  } catch (error) {
    if (!(error instanceof Refusal)) throw error;
    return { reason: error.message };
  }
}

/** A Wad's description (readWadSettings), or `{ reason }`. */
const wadOf = (finding, text) => readOrReason('description', () => readWadSettings(finding, text), WadRenderError);

/** Why a Wad cannot be played, or undefined; a Wad of a file, why that file cannot. */
function wadProblem(finding, text, place) {
  const { description, reason } = wadOf(finding, text);
  if (reason) return reason;
  return description.file === undefined ? undefined : fileProblem(findFile(description.file, place));
}

/** A Tone.js synth's settings (readToneSettings), or `{ reason }`. */
const toneOf = (finding, text) => readOrReason('settings', () => readToneSettings(finding, text), ToneRenderError);

/** The bytes of a file found so, ready to play, or `{ reason }`. */
async function fileSound(found, place) {
  if (!found.file) return { reason: fileProblem(found), tried: found.tried };
  const read = await readAudioFile(place.workspace, found.file);
  if (!read.bytes) return { reason: read.reason, tried: found.tried };
  return { sound: { bytes: read.bytes, mime: found.mime, file: found.file, matches: found.matches } };
}

/**
 * Makes `finding` of `text` ready to play: the sound, or the reason it cannot be
 * played. A ZzFX call or song is rendered (`{ wav, samples or channels, ... }`); an
 * audio file, or the file a Wad plays, is found and read (`{ bytes, mime, file,
 * matches }`); a Wad synth is read into the description the player renders (`{ wad }`),
 * a Tone.js synth into the settings it renders with Tone.js (`{ tone }`). `place` is
 * `{ path, workspace }`, as for SoundChecker.reason.
 */
export async function render(finding, text, place) {
  if (finding.kind === 'audio.file') return fileSound(findAudioFile(finding, place), place);
  const linked = linkedOrReason(finding, text, place);
  if (linked.reason) return { reason: linked.reason };
  ({ finding, text } = linked);
  if (finding.kind === 'wad.synth') {
    // A Wad is rendered where there is Web Audio: in the player's page.
    const { description, reason } = wadOf(finding, text);
    if (reason) return { reason };
    if (description.file !== undefined) return fileSound(findFile(description.file, place), place);
    return { sound: { wad: description } };
  }
  if (finding.kind === 'tone.synth') {
    // Rendered with Tone.js in the player's page too.
    const { settings, reason } = toneOf(finding, text);
    return reason ? { reason } : { sound: { tone: settings } };
  }
  try {
    return { sound: await renderFinding(finding, text) };
  } catch (error) {
    return { reason: error?.message ?? String(error) };
  }
}

/**
 * A text that changes whenever a lens would: each file's ZzFX calls and songs, their
 * ranges and, where the file's text is kept, the source the renderer reads;
 * and every analysis of a document being edited.
 * @param {Map<string, { findings: object[], text?: string }>} files
 */
export function lensSignature(files) {
  const parts = [];
  for (const [path, entry] of files) {
    const calls = entry.findings.filter((f) => PLAYABLE_KINDS.has(f.kind));
    if (calls.length === 0) continue;
    const starts = entry.text === undefined ? undefined : lineStarts(entry.text);
    const keys = calls.map((f) => `${f.id}|${f.range.start.line}:${f.range.start.character}|${starts ? renderKey(f, entry.text, starts) : ''}`);
    // An edited document (version above 1) refreshes on every analysis, so that VS Code, which
    // drops lens answers for texts that changed meanwhile, always gets a last one.
    const edited = entry.version > 1 ? entry.version : '';
    parts.push(`${path}\u0000${edited}\u0000${keys.join('\u0000')}`);
  }
  return parts.sort().join('\u0001');
}
