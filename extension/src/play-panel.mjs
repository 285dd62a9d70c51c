// The panel that plays sounds. The extension host has no audio, so a webview
// plays them through an <audio> element: a rendered WAV, or the bytes of an audio
// file of the workspace. The page loads nothing from anywhere: its script and
// style carry a nonce, and each sound arrives by postMessage (base64, with its
// MIME type) and the page turns it into a blob: URL.

import { randomBytes } from 'node:crypto';

export const PANEL_TITLE = 'Tessaly: sound';

/** The page of the panel; `nonce` is fresh for each panel. */
export function playPage(nonce, cspSource) {
  const csp = [
    "default-src 'none'",
    `style-src 'nonce-${nonce}'`,
    `script-src 'nonce-${nonce}'`,
    'media-src blob:',
  ].join('; ');
  // cspSource is not needed: the page loads no resource of the extension.
  void cspSource;
  return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${csp}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<style nonce="${nonce}">
  body { font-family: var(--vscode-font-family); color: var(--vscode-foreground); padding: 1em; }
  #label { font-family: var(--vscode-editor-font-family); word-break: break-all; }
  audio { width: 100%; margin: 1em 0 0.25em; }
  /* The player's own clock counts whole seconds: a ZzFX sound, shorter than one, would read 0:00 / 0:00. */
  audio::-webkit-media-controls-current-time-display,
  audio::-webkit-media-controls-time-remaining-display { display: none; }
  #play-time { display: block; font-variant-numeric: tabular-nums; margin-bottom: 1em; }
  output { display: block; color: var(--vscode-descriptionForeground); }
</style>
</head>
<body data-plays="0">
<div id="label">No sound yet: click "▶ Play" above a sound.</div>
<audio id="player" controls></audio>
<span id="play-time"></span>
<output id="play-state"></output>
<script nonce="${nonce}">
(() => {
  const vscode = acquireVsCodeApi();
  const player = document.getElementById('player');
  const state = document.getElementById('play-state');
  const label = document.getElementById('label');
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
  window.addEventListener('message', (event) => {
    const message = event.data;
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
    label.textContent = String(message.label || '');
    document.body.dataset.plays = String(Number(document.body.dataset.plays) + 1);
    show('loading');
    clock.textContent = '';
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

/** One panel, reused: a second sound replaces the first, and playing again restarts it. */
export class PlayPanel {
  constructor(vscode) {
    this.vscode = vscode;
    this.panel = undefined;
    this.ready = false;
    this.pending = undefined;
  }

  /** Plays `bytes` (a WAV file, or an audio file of type `mime`) with `label` above the player. */
  play(bytes, label, mime = 'audio/wav') {
    const message = { type: 'play', wav: Buffer.from(bytes).toString('base64'), label, mime };
    if (!this.panel) this.open();
    else this.panel.reveal(undefined, true);
    if (this.ready) this.panel.webview.postMessage(message);
    else this.pending = message;
  }

  open() {
    const { vscode } = this;
    const panel = vscode.window.createWebviewPanel('tessaly.sound', PANEL_TITLE,
      { viewColumn: vscode.ViewColumn.Beside, preserveFocus: true },
      { enableScripts: true, localResourceRoots: [], retainContextWhenHidden: true });
    this.panel = panel;
    this.ready = false;
    panel.webview.onDidReceiveMessage((message) => {
      if (message?.type !== 'ready' || this.panel !== panel) return;
      this.ready = true;
      if (this.pending) panel.webview.postMessage(this.pending);
      this.pending = undefined;
    });
    panel.onDidDispose(() => {
      if (this.panel === panel) {
        this.panel = undefined;
        this.ready = false;
        this.pending = undefined;
      }
    });
    panel.webview.html = playPage(randomBytes(16).toString('base64'), panel.webview.cspSource);
  }

  dispose() {
    this.panel?.dispose();
  }
}
