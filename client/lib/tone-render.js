'use strict';
// A Tone.js synth rendered offline in a page, for the settings readToneSettings
// gives: `Tone.Offline` builds the synth, routes it to the output and plays the
// trigger call, for the note's duration plus the envelopes' release, then the
// peak is brought to full scale where it passes it (DuoSynth, MetalSynth and
// chords do). `renderToneOffline` uses nothing outside its own body, so a page
// can take it as source text (Function#toString).

/**
 * Renders `settings` with the page's `Tone` (Tone.js 15) at 44.1 kHz: resolves
 * with the two channels' samples, at most 30 s of them.
 */
async function renderToneOffline(settings, Tone) {
  const rate = 44100;
  const noteless = settings.synth === 'NoiseSynth';
  const [note, duration, time, velocity] = noteless ? [undefined, ...settings.args] : settings.args;
  const voice = Tone[settings.voice ?? 'Synth'];
  const Synth = settings.synth === 'PolySynth' ? voice : Tone[settings.synth];
  const seconds = Tone.Time(duration ?? '8n').toSeconds();
  const at = time === undefined ? 0 : Tone.Time(time).toSeconds();
  // The longest release of any envelope the synth has, given or by default.
  let release = 0;
  const releases = (value, depth) => {
    if (!value || typeof value !== 'object' || depth > 4) return;
    for (const [key, inner] of Object.entries(value)) {
      if (key === 'release' && typeof inner === 'number') release = Math.max(release, inner);
      else releases(inner, depth + 1);
    }
  };
  releases(Synth.getDefaults(), 0);
  releases(settings.options, 0);
  const length = Math.min(30, Math.max(0.05, at + seconds + release + 0.1));
  const buffer = await Tone.Offline(() => {
    const synth = settings.synth === 'PolySynth' ? new Tone.PolySynth(voice, settings.options) : new Synth(settings.options);
    synth.toDestination();
    if (noteless) synth.triggerAttackRelease(duration ?? '8n', at, velocity);
    else synth.triggerAttackRelease(note, duration ?? '8n', at, velocity);
  }, length, 2, rate);
  const channels = [Float32Array.from(buffer.getChannelData(0)), Float32Array.from(buffer.getChannelData(buffer.numberOfChannels > 1 ? 1 : 0))];
  let peak = 0;
  for (const channel of channels) for (const v of channel) peak = Math.max(peak, Math.abs(v));
  if (peak > 1) for (const channel of channels) for (let i = 0; i < channel.length; i++) channel[i] /= peak;
  return channels;
}

module.exports = { renderToneOffline };
