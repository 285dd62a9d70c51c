// The player: a view in the editor's bottom panel (beside the terminal and the
// output), so that playing a sound never takes the code's place. The extension
// host has no audio, so the view's page plays the sound through an <audio>
// element: a rendered WAV, or the bytes of an audio file of the workspace. It
// shows the sound's name, its waveform and settings, and has a stop button and a
// loop switch. The page loads nothing from anywhere: its script and style carry a
// nonce, each sound arrives by postMessage (base64, with its MIME type) and the
// page turns it into a blob: URL; the waveform is a data: image. Every text it
// shows is set as text, never as markup.

import { randomBytes } from 'node:crypto';

import { encodeStereoWav, renderToneOffline, renderWadGraph } from 'tessaly-service/render';

/** The renderers of Wad and Tone.js synths, as the page's own script holds them. */
const WAD_RENDERER = renderWadGraph.toString();
const TONE_RENDERER = renderToneOffline.toString();
const WAV_ENCODER = encodeStereoWav.toString();

/** The view and the panel container that hold the player (package.json contributes both). */
export const PLAYER_VIEW = 'tessaly.player';
export const PLAYER_CONTAINER = 'tessaly-player';

/**
 * The page of the player; `nonce` is fresh for each page. `toneScript`, the webview
 * URI of the extension's Tone.js, is loaded by its nonce; Tone runs its clock in a
 * worker made from a blob: URL, which is all `worker-src` allows.
 */
export function playPage(nonce, cspSource, toneScript) {
  const csp = [
    "default-src 'none'",
    `style-src 'nonce-${nonce}'`,
    `script-src 'nonce-${nonce}'`,
    'worker-src blob:',
    'media-src blob:',
    'img-src data:',
  ].join('; ');
  // cspSource is not needed: the scripts the page loads carry its nonce.
  void cspSource;
  const tone = toneScript
    ? `<script nonce="${nonce}">window.TONE_SILENCE_LOGGING = true;</script>\n<script nonce="${nonce}" src="${String(toneScript).replace(/[&"<>]/g, (c) => `&#${c.charCodeAt(0)};`)}"></script>\n`
    : '';
  return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${csp}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style nonce="${nonce}">
  body { font-family: var(--vscode-font-family); color: var(--vscode-foreground); padding: 0.5em 1em; }
  #name { font-weight: 600; }
  #label { font-family: var(--vscode-editor-font-family); word-break: break-all; color: var(--vscode-descriptionForeground); }
  #row { display: flex; align-items: center; gap: 0.75em; flex-wrap: wrap; margin: 0.5em 0; }
  audio { flex: 1 1 20em; min-width: 12em; }
  /* The player's own clock counts whole seconds: a ZzFX sound, shorter than one, would read 0:00 / 0:00. */
  audio::-webkit-media-controls-current-time-display,
  audio::-webkit-media-controls-time-remaining-display { display: none; }
  button { color: var(--vscode-button-foreground); background: var(--vscode-button-background); border: none; padding: 0.3em 0.8em; }
  #wave { display: block; width: 100%; max-width: 40em; height: 3em; }
  #play-time { font-variant-numeric: tabular-nums; }
  output { color: var(--vscode-descriptionForeground); }
  table { border-collapse: collapse; margin-top: 0.5em; font-family: var(--vscode-editor-font-family); }
  td { padding: 0 1em 0 0; }
  [hidden] { display: none !important; }
</style>
</head>
<body data-plays="0">
<div id="name">No sound yet: click "▶ Play" above a sound.</div>
<div id="label"></div>
<img id="wave" alt="waveform" hidden>
<div id="row">
  <audio id="player" controls></audio>
  <button id="stop" type="button">■ Stop</button>
  <label><input id="loop" type="checkbox"> Loop</label>
  <span id="play-time"></span>
  <output id="play-state"></output>
</div>
<table id="settings"></table>
${tone}<script nonce="${nonce}">
(() => {
  const vscode = acquireVsCodeApi();
  const player = document.getElementById('player');
  const state = document.getElementById('play-state');
  const name = document.getElementById('name');
  const label = document.getElementById('label');
  const wave = document.getElementById('wave');
  const settings = document.getElementById('settings');
  const loop = document.getElementById('loop');
  let url;
  const clock = document.getElementById('play-time');
  const show = (text) => { state.textContent = text; };
  // Hundredths of a second: most sounds last less than one.
  const seconds = (t) => (t < 60 ? t.toFixed(2) + ' s' : Math.floor(t / 60) + ':' + (t % 60).toFixed(2).padStart(5, '0'));
  const showTime = (at) => {
    const length = player.duration;
    clock.textContent = Number.isFinite(length) ? seconds(Math.min(at, length)) + ' / ' + seconds(length) : '';
  };
  player.addEventListener('durationchange', () => showTime(player.currentTime));
  player.addEventListener('timeupdate', () => showTime(player.currentTime));
  player.addEventListener('playing', () => show('playing'));
  // At its end the sound shows its whole length (the element may report its time back at 0).
  player.addEventListener('ended', () => { showTime(player.duration); show('ended'); });
  player.addEventListener('error', () => show('error: ' + (player.error ? player.error.message || 'code ' + player.error.code : 'unknown')));
  loop.addEventListener('change', () => { player.loop = loop.checked; });
  document.getElementById('stop').addEventListener('click', () => {
    player.pause();
    player.currentTime = 0;
    showTime(0);
    show('stopped');
  });
  // Wad and Tone.js synths are rendered here, where there is Web Audio (the render package's renderers).
  const renderWad = (${WAD_RENDERER});
  const renderTone = (${TONE_RENDERER});
  const encodeStereoWav = (${WAV_ENCODER});
  const wavOf = (channels, rate) => encodeStereoWav(channels[0], channels[1], rate);
  const waveOf = (channels) => {
    const columns = 300;
    const frames = channels[0].length;
    let top = '';
    let bottom = '';
    for (let x = 0; x < columns; x++) {
      let low = 0;
      let high = 0;
      for (let i = Math.floor(x * frames / columns); i < Math.floor((x + 1) * frames / columns); i++) {
        const v = (channels[0][i] + channels[1][i]) / 2;
        if (v < low) low = v;
        if (v > high) high = v;
      }
      top += (x ? 'L' : 'M') + x + ' ' + (20 - high * 20).toFixed(1);
      bottom = 'L' + x + ' ' + (20 - low * 20).toFixed(1) + bottom;
    }
    const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + columns + ' 40" preserveAspectRatio="none"><path d="' + top + bottom + 'Z" fill="#3794ff"/></svg>';
    return 'data:image/svg+xml;base64,' + btoa(svg);
  };
  window.addEventListener('message', async (event) => {
    let message = event.data;
    if (message && ((message.type === 'render-wad' && message.wad) || (message.type === 'render-tone' && message.tone))) {
      show('rendering');
      try {
        if (message.tone && !window.Tone) throw new Error('Tone.js is not loaded');
        const channels = message.wad ? await renderWad(message.wad, OfflineAudioContext) : await renderTone(message.tone, window.Tone);
        const bytes = wavOf(channels, 44100);
        let binary = '';
        for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        let peak = 0;
        for (const channel of channels) for (const v of channel) peak = Math.max(peak, Math.abs(v));
        const settings = [...(Array.isArray(message.settings) ? message.settings : []), ['peak', peak.toFixed(2)]];
        message = { ...message, type: 'play', wav: btoa(binary), mime: 'audio/wav', waveform: waveOf(channels), settings };
      } catch (error) {
        show('error: ' + (error && error.message ? error.message : error));
        return;
      }
    }
    if (!message || message.type !== 'play' || typeof message.wav !== 'string') return;
    const type = /^audio[/][a-z0-9.+-]+$/.test(message.mime) ? message.mime : 'audio/wav';
    let bytes;
    try {
      const binary = atob(message.wav);
      bytes = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    } catch (error) {
      show('error: the sound arrived damaged');
      return;
    }
    player.pause();
    if (url) URL.revokeObjectURL(url);
    url = URL.createObjectURL(new Blob([bytes], { type }));
    name.textContent = String(message.name || 'Sound');
    label.textContent = String(message.label || '');
    const picture = typeof message.waveform === 'string' && message.waveform.startsWith('data:image/svg+xml;base64,');
    wave.hidden = !picture;
    if (picture) wave.src = message.waveform;
    settings.replaceChildren(...(Array.isArray(message.settings) ? message.settings : []).map((entry) => {
      const row = document.createElement('tr');
      for (const text of [entry && entry[0], entry && entry[1]]) {
        const cell = document.createElement('td');
        cell.textContent = String(text ?? '');
        row.append(cell);
      }
      return row;
    }));
    document.body.dataset.plays = String(Number(document.body.dataset.plays) + 1);
    show('loading');
    clock.textContent = '';
    player.loop = loop.checked;
    player.src = url;
    player.currentTime = 0;
    player.play().catch((error) => show('error: ' + (error && error.message ? error.message : error)));
  });
  vscode.postMessage({ type: 'ready' });
})();
</script>
</body>
</html>`;
}

/**
 * The player's view: a second sound replaces the first, and playing again restarts
 * it. The view is made when it is first shown, so a sound played before waits for it.
 */
export class PlayPanel {
  constructor(vscode) {
    this.vscode = vscode;
    this.view = undefined;
    this.ready = false;
    this.pending = undefined;
  }

  /** The provider to register for PLAYER_VIEW; `toneScript` is the Uri of the extension's Tone.js. */
  provider(toneScript) {
    return {
      resolveWebviewView: (view) => {
        this.view = view;
        this.ready = false;
        const folder = toneScript && this.vscode.Uri.joinPath(toneScript, '..');
        view.webview.options = { enableScripts: true, localResourceRoots: folder ? [folder] : [] };
        view.webview.onDidReceiveMessage((message) => {
          if (message?.type !== 'ready' || this.view !== view) return;
          this.ready = true;
          if (this.pending) view.webview.postMessage(this.pending);
          this.pending = undefined;
        });
        view.onDidDispose(() => {
          if (this.view === view) {
            this.view = undefined;
            this.ready = false;
          }
        });
        view.webview.html = playPage(randomBytes(16).toString('base64'), view.webview.cspSource,
          toneScript && view.webview.asWebviewUri(toneScript).toString());
      },
    };
  }

  /**
   * Plays `bytes` (a WAV file, or an audio file of type `mime`).
   * @param {{ name: string, label: string, mime?: string, waveform?: string, settings?: [string, string][] }} shown
   *   what the player shows: the sound's name, where it is, its waveform (an SVG data URI) and settings
   */
  play(bytes, { name, label, mime = 'audio/wav', waveform, settings = [] }) {
    this.post({ type: 'play', wav: Buffer.from(bytes).toString('base64'), name, label, mime, waveform, settings });
  }

  /** Renders a Wad `description` (readWadSettings) in the page and plays it, showing what `play` shows. */
  playWad(description, { name, label, settings = [] }) {
    this.post({ type: 'render-wad', wad: description, name, label, settings });
  }

  /** Renders Tone.js `toneSettings` (readToneSettings) in the page and plays them, showing what `play` shows. */
  playTone(toneSettings, { name, label, settings = [] }) {
    this.post({ type: 'render-tone', tone: toneSettings, name, label, settings });
  }

  post(message) {
    if (this.view && this.ready) {
      this.view.show?.(true);
      this.view.webview.postMessage(message);
      return;
    }
    this.pending = message;
    if (this.view) this.view.show?.(true);
    // Opens the panel container, which makes the view; the editor keeps the focus.
    else this.vscode.commands.executeCommand(`workbench.view.extension.${PLAYER_CONTAINER}`, { preserveFocus: true });
  }

  dispose() {}
}
