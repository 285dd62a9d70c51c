// Wad synths rendered by the project's own graph (client/lib/wad-graph.js)
// against the real web-audio-daw 4.13.4 in Chromium: each table case's settings
// are read as the extension reads them (wadDescription), rendered both ways
// offline at 44.1 kHz, and the samples compared. And the settings that are
// refused, with their reasons.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { openPage } from './helpers.mjs';

const require = createRequire(import.meta.url);
const { wadDescription } = require('../../client/lib/wad-settings.js');
const { renderWadGraph } = require('../../client/lib/wad-graph.js');
const WAD_SCRIPT = require.resolve('web-audio-daw/build/wad.js');

// name, settings (as a game writes them)
const CASES = [
  ['a sine of the defaults, shortened', { source: 'sine', env: { hold: 0.3 } }],
  ['a square with an envelope and a low-pass', { source: 'square', volume: 0.3, pitch: 'C#5',
    env: { attack: 0.01, decay: 0.05, sustain: 0.4, hold: 0.1, release: 0.15 }, filter: { type: 'lowpass', frequency: 900, q: 3 } }],
  ['a sawtooth whose filter moves', { source: 'sawtooth', pitch: 'A2', env: { hold: 0.25, release: 0.05 },
    filter: { frequency: 300, env: { attack: 0.2, frequency: 2400 } } }],
  ['a panned triangle, detuned', { source: 'triangle', pitch: 330, detune: 25, panning: -0.6, env: { hold: 0.2 } }],
  ['noise through a high-pass', { source: 'noise', volume: 0.5, env: { attack: 0.001, decay: 0.01, sustain: 0.2, hold: 0.03, release: 0.02 },
    filter: { type: 'highpass', frequency: 400, q: 1 } }],
  ['two filters in a row', { source: 'square', env: { hold: 0.2 }, filter: [{ type: 'lowpass', frequency: 2000 }, { type: 'highpass', frequency: 200, q: 0 }] }],
  ['vibrato', { source: 'sine', pitch: 'E4', env: { hold: 0.4 }, vibrato: { shape: 'sine', magnitude: 30, speed: 6, attack: 0.1 } }],
  ['tremolo', { source: 'triangle', env: { hold: 0.4 }, tremolo: { shape: 'square', magnitude: 0.5, speed: 8 } }],
  ['a delay', { source: 'sine', pitch: 'G4', env: { hold: 0.05, release: 0.05 }, delay: { delayTime: 0.1, feedback: 0.4, wet: 0.5 } }],
];

/** The samples the real Wad plays for `settings`, rendered offline in a fresh page. */
async function realWad(page, settings, length) {
  // Wad makes its one context when its script loads: an offline one, of the sound's length.
  await page.evaluate((frames) => {
    window.AudioContext = function OfflineForWad() { window.wadContext = new OfflineAudioContext(2, frames, 44100); return window.wadContext; };
  }, length);
  await page.addScriptTag({ path: WAD_SCRIPT });
  return page.evaluate(async (wadSettings) => {
    new window.Wad(wadSettings).play();
    const rendered = await window.wadContext.startRendering();
    return [Array.from(rendered.getChannelData(0)), Array.from(rendered.getChannelData(1))];
  }, settings);
}

test('each case sounds as the real Wad plays it (largest difference at most 0.02)', async (t) => {
  const page = await openPage(t);
  const results = [];
  for (const [name, settings] of CASES) {
    const description = wadDescription(settings);
    const length = Math.max(1, Math.ceil(description.seconds * 44100));
    await page.goto('about:blank');
    const real = await realWad(page, settings, length);
    const ours = await page.evaluate(async ({ source, d }) => {
      // eslint-disable-next-line no-new-func
      const render = new Function(`return (${source})`)();
      const channels = await render(d, OfflineAudioContext);
      return channels.map((c) => Array.from(c));
    }, { source: renderWadGraph.toString(), d: description });
    let most = 0;
    let peak = 0;
    for (let c = 0; c < 2; c++) {
      assert.equal(ours[c].length, real[c].length, name);
      for (let i = 0; i < real[c].length; i++) {
        most = Math.max(most, Math.abs(ours[c][i] - real[c][i]));
        peak = Math.max(peak, Math.abs(real[c][i]));
      }
    }
    results.push({ name, most: Number(most.toFixed(4)), peak: Number(peak.toFixed(3)) });
  }
  t.diagnostic(`largest differences: ${results.map(({ name, most }) => `${name} ${most}`).join('; ')}`);
  for (const { name, most, peak } of results) {
    assert.ok(peak > 0.05, `${name}: the real Wad plays something (peak ${peak})`);
    assert.ok(most <= 0.02, `${name}: the largest difference is ${most}`);
  }
});

test('what cannot be played faithfully is refused with its reason; a file source is that file', () => {
  const cases = [
    [{ source: 'sine', reverb: { wet: 1 } }, /reverb/],
    [{ source: 'sine', tuna: { Chorus: {} } }, /tuna/],
    [{ source: 'mic' }, /microphone/],
    [{ source: 'sine', panning: [1, 0, 0] }, /3-D/],
    [{ source: 'sine', env: { hold: -1 } }, /until it is stopped/],
    [{ source: 'https://example.com/a.mp3' }, /URL/],
    [{ source: 'sine', env: { hold: 20, release: 20 } }, /longer than 30 s/],
    [{ source: 'organ' }, /neither a wave/],
    [{ source: 'sine', pitch: 'H4' }, /not a note/],
    [{ source: 'sine', loop: true }, /loop is a setting that is not played here/],
  ];
  for (const [settings, reason] of cases) assert.throws(() => wadDescription(settings), reason, JSON.stringify(settings));
  assert.deepEqual(wadDescription({ source: 'sfx/laser.wav', volume: 0.5 }), { file: 'sfx/laser.wav' });
});
