// What the extension shows in words: lens titles, the status bar, hovers.
// Pure functions of the findings and the service's state.

import { WAVE_HEIGHT, WAVE_WIDTH, waveformPath } from 'tessaly-report/waveform';

import { KIND_NAMES } from './findings-tree.mjs';

export { KIND_NAMES };

export const PLAY_TITLE = '▶ Play';

/**
 * The lens above a call that cannot be played: the renderer's reason as it
 * gives it (it already cuts the expression it quotes), on one line.
 */
export function notPlayableTitle(reason) {
  return `♪ not playable: ${String(reason).replace(/[\r\n\u2028\u2029]+/g, ' ')}`;
}

/**
 * What a sound is called: an audio file by the string that names it; another by
 * the name its code is bound to (`const jumpSound = ...`, `jump: ...`,
 * `SFX.jump = ...`, or the variable its parameters come from), else by the first
 * words of its code. `text` is the text the finding was found in, or its lines.
 */
export function soundName(finding, text) {
  if (finding.kind === 'audio.file' && finding.payload?.path) return finding.payload.path;
  const lines = Array.isArray(text) ? text : typeof text === 'string' ? text.split('\n') : [];
  const { line, character } = finding.range.start;
  const before = (lines[line] ?? '').slice(0, character);
  const bound = /(?:\b(?:const|let|var)\s+|[.\s{,(]|^)([A-Za-z_$][\w$]*)\s*(?::|=(?!=))\s*(?:\(\s*\)\s*=>\s*\{?\s*)?(?:new\s+)?$/.exec(before);
  if (bound && !['return', 'case', 'default'].includes(bound[1])) return bound[1];
  // A synth bound to a name is called by that name.
  const synth = finding.payload?.synthRef?.name;
  if (synth) return synth;
  const variable = finding.payload?.varRef?.name;
  if (variable) return variable;
  const end = finding.range.end.line === line ? finding.range.end.character : undefined;
  const code = (lines[line] ?? '').slice(character, end).replace(/\s+/g, ' ').trim();
  return code.length > 40 ? `${code.slice(0, 39)}…` : code || (KIND_NAMES[finding.kind] ?? finding.kind);
}

/** The Audio view's message while its filter keeps only `kinds`. */
export function filterMessage(kinds) {
  return `Showing only: ${kinds.map((kind) => KIND_NAMES[kind] ?? kind).join(', ')}`;
}

/** Each finding's name (soundName), by id, for the findings of one text. */
export function soundNames(findings, text) {
  const lines = text.split('\n');
  return new Map(findings.map((finding) => [finding.id, soundName(finding, lines)]));
}

/** The lens above an audio file that is not in the workspace. */
export const NOT_FOUND_TITLE = '♪ not found';

/**
 * The command of the lens above a playable `finding` of the file at `path`: Play
 * when `reason` is undefined, else the reason it cannot be played ("♪ not found"
 * for an audio file that is not in the workspace, the places tried in its tooltip).
 */
export function lensCommand(path, finding, reason) {
  if (reason !== undefined) {
    const title = finding.kind === 'audio.file' && String(reason).startsWith('not found') ? NOT_FOUND_TITLE : notPlayableTitle(reason);
    return { title, command: '', tooltip: String(reason) };
  }
  return { title: PLAY_TITLE, command: 'tessaly.play', arguments: [path, finding.id], tooltip: `Play this ${KIND_NAMES[finding.kind] ?? 'sound'}` };
}

/**
 * The status bar text for the folders' states.
 * @param {{ states: string[], count: number, degraded: boolean }} status
 *   states: one per folder, "starting", "ready", "restarting" or "stopped"
 */
export function statusText({ states, count, degraded }) {
  if (states.includes('restarting')) return '♪ restarting…';
  if (states.includes('starting')) return '♪ starting…';
  if (states.length > 0 && states.every((s) => s === 'stopped')) return '♪ stopped';
  return `♪ ${count} ${count === 1 ? 'sound' : 'sounds'}${degraded ? ' (degraded cache)' : ''}`;
}

/**
 * `text` as markdown that reads as the text: every ASCII punctuation mark
 * backslash-escaped (markdown, HTML and table cells take none of them), line
 * breaks as spaces.
 */
export function markdownText(text) {
  return String(text).replace(/\s+/g, ' ').replace(/[!-/:-@[-`{-~]/g, '\\$&');
}

/** An SVG picture of `samples` as a data URI, for a markdown image. */
export function waveformDataUri(samples) {
  const { path } = waveformPath(samples);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${WAVE_WIDTH / 2}" height="${WAVE_HEIGHT}" `
    + `viewBox="0 0 ${WAVE_WIDTH} ${WAVE_HEIGHT}" preserveAspectRatio="none">`
    + `<line x1="0" x2="${WAVE_WIDTH}" y1="${WAVE_HEIGHT / 2}" y2="${WAVE_HEIGHT / 2}" stroke="#888" stroke-width="0.5"/>`
    + `<path d="${path}" fill="#3794ff"/></svg>`;
  return `data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}`;
}

/**
 * The hover of a finding, as markdown.
 * @param {object} finding
 * @param {{ params?: (number|undefined)[], names?: readonly string[], samples?: ArrayLike<number>, reason?: string }} [sound]
 *   for a "zzfx.call": its parameters and samples, or why it cannot be rendered
 *   for a "zzfxm.song": `{ song, channels, sampleRate }` as rendered, or the reason
 * @param {{ path: string, id: string }} [play] the finding's file and id, for a Play link
 *   (when it can be played), which runs HOVER_COMMANDS alone
 */
export function hoverMarkdown(finding, sound = {}, play = undefined) {
  const lines = [`**${markdownText(finding.kind)}**`, ''];
  if (play && !sound.reason) lines.push(`[▶ Play](${playCommandUri(play.path, play.id)} "Play this ${KIND_NAMES[finding.kind] ?? 'sound'}")`, '');
  const payload = finding.payload ?? {};
  if (finding.kind === 'zzfx.call') {
    if (sound.samples) {
      const seconds = sound.samples.length / (sound.sampleRate ?? 44100);
      lines.push(`![waveform, ${seconds.toFixed(2)} s](${waveformDataUri(sound.samples)})`, '');
    }
    if (sound.params) {
      let last = sound.params.length - 1;
      while (last >= 0 && sound.params[last] === undefined) last--;
      lines.push('| parameter | value |', '|:--|--:|');
      for (let i = 0; i <= last; i++) {
        const name = sound.names?.[i] ?? `#${i + 1}`;
        const value = sound.params[i] === undefined ? '*default*' : markdownText(sound.params[i]);
        lines.push(`| ${markdownText(name)} | ${value} |`);
      }
      if (last < 0) lines.push('| *all* | *default* |');
      lines.push('');
    }
    if (sound.reason) lines.push(`Not playable: ${markdownText(sound.reason)}`);
  } else if (finding.kind === 'audio.file') {
    lines.push(`File: ${markdownText(payload.path ?? '')}`, '');
    if (sound.file) {
      lines.push(`Plays ${markdownText(sound.shown ?? sound.file)}`);
      if (sound.matches?.length > 1) lines.push('', `Also found: ${sound.matches.slice(1).map(markdownText).join(', ')}`);
    } else if (sound.reason) {
      lines.push(`Not playable: ${markdownText(sound.reason)}`);
    }
  } else if (finding.kind === 'tone.synth') {
    lines.push(`Tone.js ${markdownText(payload.synthType ?? 'synth')}${payload.voiceType ? ` of ${markdownText(payload.voiceType)}` : ''}`);
  } else if (finding.kind === 'wad.synth') {
    lines.push(payload.unresolved ? 'Wad synth; its settings are not recognised in the source' : 'Wad synth');
  } else if (finding.kind === 'zzfxm.song') {
    lines.push(...songLines(sound));
  }
  return lines.join('\n').trimEnd();
}

/** The only command a hover may run: the `command:` URI that plays the finding `id` of the file at `path`. */
export const HOVER_COMMANDS = Object.freeze(['tessaly.play']);
export function playCommandUri(path, id) {
  // Every character that could end the link or its target is escaped, whatever the path holds.
  const args = encodeURIComponent(JSON.stringify([path, id])).replace(/[()'!*]/g, (c) => `%${c.charCodeAt(0).toString(16).toUpperCase()}`);
  return `command:tessaly.play?${args}`;
}

/** The mix of a stereo sound's two channels, for its picture. */
export function mixed([left, right]) {
  const samples = new Float64Array(Math.min(left.length, right.length));
  for (let i = 0; i < samples.length; i++) samples[i] = (left[i] + right[i]) / 2;
  return samples;
}

/** A song's hover lines: its waveform and length, and how it is made; or why it cannot be played. */
function songLines(sound) {
  const lines = [];
  if (sound.channels) {
    const [left, right] = sound.channels;
    const seconds = left.length / (sound.sampleRate ?? 44100);
    lines.push(`![waveform of the mix, ${seconds.toFixed(2)} s](${waveformDataUri(mixed([left, right]))})`, '');
    lines.push(`ZzFXM song, ${seconds.toFixed(2)} s, stereo`, '');
  } else {
    lines.push('ZzFXM song', '');
  }
  const song = sound.song;
  if (song) {
    const count = (n, one) => `${n} ${one}${n === 1 ? '' : 's'}`;
    lines.push(`${count(song.instruments.length, 'instrument')}, ${count(song.patterns.length, 'pattern')}, `
      + `${count(song.sequence.length, 'sequence step')}, ${markdownText(song.bpm ?? 125)} BPM`, '');
  }
  if (sound.reason) lines.push(`Not playable: ${markdownText(sound.reason)}`);
  return lines;
}
