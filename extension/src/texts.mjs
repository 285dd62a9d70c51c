// What the extension shows in words: lens titles, the status bar, hovers.
// Pure functions of the findings and the service's state.

import { WAVE_HEIGHT, WAVE_WIDTH, waveformPath } from '../../client/waveform.mjs';

export const PLAY_TITLE = '▶ Play';

/** The lens above a call that cannot be played: the renderer's reason, on one line. */
export function notPlayableTitle(reason) {
  const line = String(reason).replace(/\s+/g, ' ').trim();
  return `♪ not playable: ${line.length > 120 ? `${line.slice(0, 119)}…` : line}`;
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
  return `♪ ${count} sounds${degraded ? ' (degraded cache)' : ''}`;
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
 */
export function hoverMarkdown(finding, sound = {}) {
  const lines = [`**${markdownText(finding.kind)}**`, ''];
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
    lines.push(`File: ${markdownText(payload.path ?? '')}`);
  } else if (finding.kind === 'tone.synth') {
    lines.push(`Tone.js ${markdownText(payload.synthType ?? 'synth')}${payload.voiceType ? ` of ${markdownText(payload.voiceType)}` : ''}`);
  } else if (finding.kind === 'wad.synth') {
    lines.push(payload.unresolved ? 'Wad synth; its settings are not recognised in the source' : 'Wad synth');
  } else if (finding.kind === 'zzfxm.song') {
    lines.push('ZzFXM song');
  }
  return lines.join('\n').trimEnd();
}
