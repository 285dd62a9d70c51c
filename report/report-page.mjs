// The report's index.html: one self-contained page (styles, script and
// waveforms inline, sounds as WAV files beside it) that opens from disk.

import { encodeStereoWav, renderToneOffline, renderWadGraph } from 'tessaly-service/render';

import { WAVE_HEIGHT, WAVE_WIDTH } from './waveform.mjs';

/** Marks a page as made here, so that a later run may replace the folder's contents. */
export const REPORT_GENERATOR = 'tessaly-service client report';

export const KIND_LABELS = {
  'zzfx.call': 'ZzFX',
  'zzfxm.song': 'ZzFXM',
  'audio.file': 'Audio file',
  'wad.synth': 'Wad',
  'tone.synth': 'Tone.js',
};

function esc(text) {
  return String(text).replace(/[&<>"']/g, (ch) => `&#${ch.charCodeAt(0)};`);
}

function plural(count, word) {
  return `${count} ${word}${count === 1 ? '' : 's'}`;
}

function kindClass(kind) {
  return `k-${kind.replace('.', '-')}`;
}

function formatSeconds(seconds) {
  return seconds < 10 ? `${seconds.toFixed(2)} s` : `${seconds.toFixed(1)} s`;
}

function formatPeak(peak) {
  return peak > 0 ? `peak ${(20 * Math.log10(peak)).toFixed(1)} dBFS` : 'silent';
}

function soundBlock(entry, index) {
  const { sound } = entry;
  const id = `w${index}`;
  const params = sound.params
    .slice(0, sound.names.length)
    .map((value, i) => (value === undefined ? '' : `<span><i>${esc(sound.names[i])}</i> ${esc(value)}</span>`))
    .filter(Boolean)
    .join('');
  return `
      <div class="sound">
        <svg class="wave" viewBox="0 0 ${WAVE_WIDTH} ${WAVE_HEIGHT}" preserveAspectRatio="none" role="img" aria-label="waveform, ${esc(formatSeconds(sound.seconds))}">
          <defs><path id="${id}" d="${sound.path}"/><clipPath id="${id}c"><rect class="done" width="0" height="${WAVE_HEIGHT}"/></clipPath></defs>
          <line class="axis" x1="0" x2="${WAVE_WIDTH}" y1="${WAVE_HEIGHT / 2}" y2="${WAVE_HEIGHT / 2}"/>
          <use href="#${id}" class="shape"/>
          <use href="#${id}" class="shape played" clip-path="url(#${id}c)"/>
          <line class="head" x1="0" x2="0" y1="0" y2="${WAVE_HEIGHT}"/>
        </svg>
        <div class="controls">
          <audio controls preload="metadata" src="${esc(sound.file)}"></audio>
          <span class="facts">${esc(formatSeconds(sound.seconds))} · ${esc(formatPeak(sound.peak))} · <a href="${esc(sound.file)}" download title="${esc(sound.file)}">WAV</a></span>
        </div>
        ${params ? `<div class="params" title="positional parameters as zzfx() reads them; the rest keep their defaults">${params}</div>` : ''}
      </div>`;
}

/** A synth the page renders when asked: its settings as data, a button, and a player that shows up once it has sound. */
function synthBlock(entry) {
  return `
      <div class="synth" data-state="ready">
        <button type="button" class="render" data-synth="${esc(JSON.stringify(entry.synth))}">▶ Render and play</button>
        <audio controls hidden></audio>
        <span class="facts"></span>
      </div>`;
}

/** A file's entry in the list: its folder on a line of its own, cut at the start when long, then its name. */
function navLabel(name) {
  const cut = name.lastIndexOf('/') + 1;
  const folder = cut > 0 ? `<small class="folder"><bdi>${esc(name.slice(0, cut))}</bdi></small>` : '';
  return `${folder}${esc(name.slice(cut))}`;
}

function entryBody(entry, index) {
  const parts = [`<p class="details">${esc(entry.details)}</p>`];
  if (entry.code) parts.push(`<pre class="code"><code>${esc(entry.code)}</code></pre>`);
  if (entry.sound) parts.push(soundBlock(entry, index));
  if (entry.synth) parts.push(synthBlock(entry));
  for (const setting of entry.settings ?? []) {
    parts.push(`<div class="setting"><span class="label">${esc(setting.label)}</span><pre class="code"><code>${esc(setting.code)}</code></pre></div>`);
  }
  // An audio file of the workspace plays where it lies; the page copies none.
  if (entry.link?.audio) parts.push(`<audio class="file" controls preload="metadata" src="${esc(entry.link.href)}"></audio>`);
  if (entry.link) parts.push(`<p class="link"><a href="${esc(entry.link.href)}">${esc(entry.link.text)}</a></p>`);
  if (entry.note) parts.push(`<p class="note">${esc(entry.note)}</p>`);
  if (entry.reason) parts.push(`<p class="reason"><strong>not rendered:</strong> ${esc(entry.reason)}</p>`);
  return parts.join('\n      ');
}

/**
 * The page for a report model: { title, workspace, version, kinds: [kind, count][],
 * rendered, unrendered, footer, files: [{ name, href, anchor, entries }] }.
 * Every string in the model is text; this escapes it.
 */
export function reportPage(model) {
  let index = 0;
  const total = model.files.reduce((sum, file) => sum + file.entries.length, 0);
  const withFindings = model.files.filter((file) => file.entries.length > 0);
  const chips = model.kinds
    .map(([kind, count]) => `<button type="button" class="chip ${kindClass(kind)}" data-kind="${esc(kind)}" aria-pressed="true" title="show or hide ${esc(kind)} findings"><b>${count}</b> ${esc(KIND_LABELS[kind] ?? kind)}</button>`)
    .join('\n      ');
  const nav = withFindings
    .map((file) => {
      // Rendered sounds, synths the page renders when played, and the workspace's audio files.
      const sounds = file.entries.filter((entry) => entry.sound || entry.synth || entry.link?.audio).length;
      const playable = sounds ? ` <em title="${plural(sounds, 'sound')} to play">♪${sounds}</em>` : '';
      return `<li><a href="#${esc(file.anchor)}" title="${esc(file.name)}"><span>${navLabel(file.name)}${playable}</span><b>${file.entries.length}</b></a></li>`;
    })
    .join('\n        ');
  const sections = withFindings.map((file) => `
  <section class="file" id="${esc(file.anchor)}">
    <h2><a href="${esc(file.href)}" title="open the source file">${esc(file.name)}</a> <small>${plural(file.entries.length, 'finding')}</small></h2>
    <ol class="findings">${file.entries.map((entry) => `
    <li class="finding ${kindClass(entry.kind)}${entry.sound ? ' rendered' : ''}" data-kind="${esc(entry.kind)}" id="${esc(entry.anchor)}">
      <a class="where" href="#${esc(entry.anchor)}" title="line:column, both from 1">${esc(entry.where)}</a>
      <span class="kind" title="${esc(entry.kind)}">${esc(entry.kind)}</span>
      <div class="body">
      ${entryBody(entry, index++)}
      </div>
    </li>`).join('')}
    </ol>
  </section>`).join('');
  const quiet = model.files.length - withFindings.length;

  return `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="generator" content="${esc(REPORT_GENERATOR)}">
<title>Audio in ${esc(model.title)}</title>
<style>${STYLE}</style>
</head>
<body>
<header class="top">
  <div class="heading">
    <h1>Audio in <span>${esc(model.title)}</span></h1>
    <p class="meta">${esc(model.workspace)} · ${plural(total, 'finding')} in ${plural(withFindings.length, 'file')}${quiet ? ` (${quiet} more without any)` : ''} · tessaly-service ${esc(model.version)}</p>
  </div>
  <div class="summary">
    <div class="chips">
      ${chips}
    </div>
    <p class="played"><b>${model.rendered}</b> rendered to sound · <b>${model.unrendered}</b> ZzFX ${model.unrendered === 1 ? 'call' : 'calls'} not rendered</p>
  </div>
</header>
<div class="layout">
  <nav class="files" aria-label="files">
    <ol>
        ${nav}
    </ol>
  </nav>
  <main>${sections || '\n  <p class="empty">No audio code found.</p>'}
  </main>
</div>
<footer>${esc(model.footer)}</footer>
${model.toneScript ? `<script>window.TONE_SILENCE_LOGGING = true;</script>\n<script src="${esc(model.toneScript)}"></script>\n` : ''}<script>${SCRIPT}</script>
</body>
</html>
`;
}

const STYLE = `
:root {
  color-scheme: light dark;
  --bg: #f4f5f7; --card: #fff; --ink: #1c2230; --muted: #616b7c; --line: #e1e4ea; --code: #f1f3f6;
  --accent: #0f766e; --wave: #9aa5b5; --warn: #9a3412; --warn-bg: #fff4ec;
  --zzfx: #0f766e; --zzfxm: #6d28d9; --file: #1d4ed8; --wad: #b45309; --tone: #be123c;
}
@media (prefers-color-scheme: dark) {
  :root {
    --bg: #14171d; --card: #1c2028; --ink: #e4e7ec; --muted: #97a0af; --line: #2c313c; --code: #232833;
    --accent: #2dd4bf; --wave: #56606f; --warn: #fdba74; --warn-bg: #2b2019;
    --zzfx: #2dd4bf; --zzfxm: #a78bfa; --file: #60a5fa; --wad: #fbbf24; --tone: #fb7185;
  }
}
* { box-sizing: border-box; }
[hidden] { display: none !important; }
body { margin: 0; background: var(--bg); color: var(--ink); font: 15px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "DejaVu Sans", sans-serif; }
a { color: inherit; }
code, pre, .where, .kind, .meta, .facts, .params { font-family: ui-monospace, "SF Mono", Menlo, Consolas, "DejaVu Sans Mono", monospace; }
.top { position: sticky; top: 0; z-index: 2; display: grid; grid-template-columns: minmax(0, 1fr) auto; gap: .5rem 2rem; align-items: center;
  padding: .8rem 1.5rem; background: var(--card); border-bottom: 1px solid var(--line); }
h1 { margin: 0; font-size: 1.25rem; font-weight: 600; }
h1 span { color: var(--accent); }
.meta { margin: .15rem 0 0; color: var(--muted); font-size: .8rem; overflow-wrap: anywhere; }
.summary { display: flex; flex-direction: column; align-items: flex-end; gap: .3rem; }
.chips { display: flex; flex-wrap: wrap; justify-content: flex-end; gap: .35rem; }
.chip { border: 1px solid var(--line); background: var(--bg); color: var(--ink); border-radius: 999px; padding: .15rem .7rem; font: inherit; font-size: .85rem; cursor: pointer; }
.chip b { color: var(--c); }
.chip[aria-pressed="false"] { opacity: .45; text-decoration: line-through; }
.played { margin: 0; color: var(--muted); font-size: .85rem; text-align: right; }
.played b { color: var(--ink); }
.layout { display: grid; grid-template-columns: minmax(12rem, 16rem) minmax(0, 1fr); gap: 1.5rem; padding: 1.25rem 1.5rem 2rem; max-width: 84rem; margin: 0 auto; }
nav.files { min-width: 0; }
nav.files ol { position: sticky; top: 6.5rem; max-height: calc(100vh - 7.5rem); overflow-y: auto; overscroll-behavior: contain; list-style: none; margin: 0; padding: 0; }
nav.files a { display: flex; justify-content: space-between; gap: .5rem; padding: .3rem .6rem; border-radius: 6px; text-decoration: none; font-size: .9rem; }
nav.files a span { min-width: 0; overflow-wrap: anywhere; }
nav.files .folder { display: block; color: var(--muted); font-size: .75rem; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; direction: rtl; text-align: left; }
nav.files .folder bdi { direction: ltr; }
nav.files a:hover { background: var(--card); }
nav.files b { color: var(--muted); font-weight: 500; }
nav.files em { font-style: normal; color: var(--accent); font-size: .8rem; margin-left: .3rem; }
section.file { margin: 0 0 1.5rem; background: var(--card); border: 1px solid var(--line); border-radius: 10px; overflow: hidden; scroll-margin-top: 6.5rem; }
h2 { margin: 0; padding: .6rem 1rem; font-size: 1rem; font-weight: 600; border-bottom: 1px solid var(--line); display: flex; align-items: baseline; gap: .75rem; }
h2 a { min-width: 0; overflow-wrap: anywhere; text-decoration: none; font-family: ui-monospace, "SF Mono", Menlo, Consolas, "DejaVu Sans Mono", monospace; }
h2 a:hover { text-decoration: underline; }
h2 small { color: var(--muted); font-weight: 400; font-size: .8rem; white-space: nowrap; }
ol.findings { list-style: none; margin: 0; padding: 0; }
.finding { display: grid; grid-template-columns: 4.5rem 6.5rem minmax(0, 1fr); gap: .25rem 1rem; padding: .75rem 1rem; border-top: 1px solid var(--line); scroll-margin-top: 6.5rem; }
.finding:first-child { border-top: 0; }
.finding:target { background: color-mix(in srgb, var(--c) 8%, var(--card)); }
.where { color: var(--muted); text-decoration: none; font-size: .85rem; padding-top: .1rem; }
.kind { align-self: start; justify-self: start; font-size: .75rem; padding: .1rem .45rem; border-radius: 4px; color: var(--c); background: color-mix(in srgb, var(--c) 12%, transparent); white-space: nowrap; }
.k-zzfx-call { --c: var(--zzfx); } .k-zzfxm-song { --c: var(--zzfxm); } .k-audio-file { --c: var(--file); } .k-wad-synth { --c: var(--wad); } .k-tone-synth { --c: var(--tone); }
.body { min-width: 0; }
.body > * { margin: 0 0 .45rem; }
.body > :last-child { margin-bottom: 0; }
.details { overflow-wrap: anywhere; }
pre.code { margin: 0 0 .45rem; padding: .4rem .6rem; background: var(--code); border-radius: 6px; font-size: .8rem; white-space: pre-wrap; overflow-wrap: anywhere; tab-size: 4; max-height: 14rem; overflow: auto; }
.sound { display: grid; grid-template-columns: minmax(10rem, 30rem) auto; gap: .35rem 1rem; align-items: center; }
.wave { width: 100%; height: 56px; display: block; cursor: pointer; background: var(--code); border-radius: 6px; }
.wave .shape { fill: var(--wave); }
.wave .played { fill: var(--accent); }
.wave .axis { stroke: var(--line); stroke-width: 1; vector-effect: non-scaling-stroke; }
.wave .head { stroke: var(--ink); stroke-width: 1.5; vector-effect: non-scaling-stroke; opacity: 0; }
.sound.playing .head { opacity: .8; }
.controls { display: flex; flex-direction: column; gap: .2rem; }
audio { height: 2rem; width: 18rem; max-width: 100%; }
.facts { color: var(--muted); font-size: .75rem; }
.params { grid-column: 1 / -1; display: flex; flex-wrap: wrap; gap: .2rem .9rem; color: var(--muted); font-size: .75rem; }
.params i { font-style: normal; color: var(--ink); opacity: .75; }
.setting { display: grid; grid-template-columns: minmax(4.5rem, max-content) minmax(0, 1fr); gap: .6rem; align-items: start; }
.setting .label { color: var(--muted); font-size: .8rem; padding-top: .35rem; }
.setting pre.code { margin: 0; }
.note { color: var(--muted); font-size: .85rem; font-style: italic; }
.reason { color: var(--warn); background: var(--warn-bg); border-radius: 6px; padding: .35rem .6rem; font-size: .85rem; overflow-wrap: anywhere; }
.link a { color: var(--file); overflow-wrap: anywhere; }
.empty { color: var(--muted); }
footer { color: var(--muted); font-size: .8rem; text-align: center; padding: 0 1.5rem 2rem; }
@media (max-width: 760px) {
  .layout { grid-template-columns: minmax(0, 1fr); padding: 1rem .6rem; }
  nav.files { display: none; }
  .top { position: static; grid-template-columns: minmax(0, 1fr); }
  .summary { align-items: flex-start; }
  .chips { justify-content: flex-start; }
  .played { text-align: left; }
  .finding { grid-template-columns: 4rem minmax(0, 1fr); }
  .finding .body { grid-column: 1 / -1; }
  .sound { grid-template-columns: minmax(0, 1fr); }
}
`;

// Plays one sound at a time, draws the play head over the waveform, seeks
// where the waveform is clicked, and filters the rows by kind.
const SCRIPT = `
for (const box of document.querySelectorAll('.sound')) {
  const audio = box.querySelector('audio');
  const wave = box.querySelector('.wave');
  const head = wave.querySelector('.head');
  const done = wave.querySelector('.done');
  const width = wave.viewBox.baseVal.width;
  const draw = () => {
    const x = audio.duration ? (audio.currentTime / audio.duration) * width : 0;
    head.setAttribute('x1', x);
    head.setAttribute('x2', x);
    done.setAttribute('width', x);
    box.classList.toggle('playing', !audio.paused);
    if (!audio.paused) requestAnimationFrame(draw);
  };
  audio.addEventListener('play', () => {
    for (const other of document.querySelectorAll('audio')) if (other !== audio) other.pause();
    draw();
  });
  for (const event of ['pause', 'seeked', 'ended']) audio.addEventListener(event, draw);
  wave.addEventListener('click', (event) => {
    const rect = wave.getBoundingClientRect();
    if (audio.duration) audio.currentTime = ((event.clientX - rect.left) / rect.width) * audio.duration;
    audio.play();
  });
}
// Wad and Tone.js synths are rendered here, where there is Web Audio, by the renderers
// the editor's player runs, then played as WAV.
const renderWad = (${renderWadGraph.toString()});
const renderTone = (${renderToneOffline.toString()});
const encodeStereoWav = (${encodeStereoWav.toString()});
for (const box of document.querySelectorAll('.synth')) {
  const button = box.querySelector('button.render');
  const audio = box.querySelector('audio');
  const facts = box.querySelector('.facts');
  audio.addEventListener('play', () => {
    for (const other of document.querySelectorAll('audio')) if (other !== audio) other.pause();
  });
  audio.addEventListener('ended', () => { box.dataset.state = 'ended'; });
  button.addEventListener('click', async () => {
    if (audio.src) { audio.currentTime = 0; audio.play(); return; }
    button.disabled = true;
    box.dataset.state = 'rendering';
    try {
      const { kind, settings } = JSON.parse(button.dataset.synth);
      if (kind === 'tone' && !window.Tone) throw new Error('Tone.js is not loaded');
      const channels = kind === 'wad' ? await renderWad(settings, OfflineAudioContext) : await renderTone(settings, window.Tone);
      let peak = 0;
      for (const channel of channels) for (const v of channel) peak = Math.max(peak, Math.abs(v));
      const seconds = channels[0].length / 44100;
      audio.src = URL.createObjectURL(new Blob([encodeStereoWav(channels[0], channels[1], 44100)], { type: 'audio/wav' }));
      audio.hidden = false;
      box.dataset.peak = String(peak);
      facts.textContent = (seconds < 10 ? seconds.toFixed(2) : seconds.toFixed(1)) + ' s · ' + (peak > 0 ? 'peak ' + (20 * Math.log10(peak)).toFixed(1) + ' dBFS' : 'silent');
      button.textContent = '▶ Play again';
      box.dataset.state = 'playing';
      await audio.play();
    } catch (error) {
      box.dataset.state = 'error';
      facts.textContent = 'not rendered: ' + (error && error.message ? error.message : error);
    } finally {
      button.disabled = false;
    }
  });
}
for (const chip of document.querySelectorAll('.chip')) {
  chip.addEventListener('click', () => {
    const shown = chip.getAttribute('aria-pressed') !== 'true';
    chip.setAttribute('aria-pressed', String(shown));
    for (const row of document.querySelectorAll('.finding')) {
      if (row.dataset.kind === chip.dataset.kind) row.hidden = !shown;
    }
    for (const section of document.querySelectorAll('section.file')) {
      section.hidden = !section.querySelector('.finding:not([hidden])');
    }
  });
}
`;
