'use strict';
// The sound of a Wad description (wad-settings.js), rendered offline with the
// Web Audio API: the graph Wad (web-audio-daw 4.13.4) builds when it plays, node
// for node, so that the browser computes the same samples. It runs in a page (the
// editor's player, the report), not in Node: `renderWadGraph` uses nothing from
// outside its own body, so a page can take it as source text (Function#toString).
//
// The graph: an oscillator, or Wad's noise (two seconds of its seeded random
// numbers, looped) -> each filter -> the gain envelope (linear ramps from 0.0001
// to the volume, to volume x sustain, held, back to 0.0001) -> a stereo panner ->
// the delay (dry, and wet through a delay line with feedback) -> the output.
// Vibrato and tremolo are small Wads of their own whose output drives the
// oscillator's frequency or the envelope's gain through their own panner.

/**
 * Renders `d` with `OfflineContext` (the page's OfflineAudioContext) at 44.1 kHz:
 * resolves with the two channels' samples.
 */
async function renderWadGraph(d, OfflineContext) {
  const rate = 44100;
  const ctx = new OfflineContext(2, Math.max(1, Math.ceil(d.seconds * rate)), rate);
  const start = 0;

  // Wad's envelope on `param` (a gain), with its tiny offsets between the points.
  const envelope = (param, volume, env) => {
    param.linearRampToValueAtTime(0.0001, start);
    param.linearRampToValueAtTime(volume, start + env.attack + 0.00001);
    param.linearRampToValueAtTime(volume * env.sustain, start + env.attack + env.decay + 0.00002);
    param.linearRampToValueAtTime(volume * env.sustain, start + env.attack + env.decay + env.hold + 0.00003);
    param.linearRampToValueAtTime(0.0001, start + env.attack + env.decay + env.hold + env.release + 0.00004);
    return start + env.attack + env.decay + env.hold + env.release + 0.00005;
  };
  const panner = (pan) => {
    const node = ctx.createStereoPanner();
    node.pan.value = pan;
    return node;
  };
  // A low-frequency Wad: an oscillator at `speed` Hz through its envelope and panner into `target`.
  const lfo = ({ shape, speed, magnitude, attack }, hold, target) => {
    const osc = ctx.createOscillator();
    osc.type = shape;
    osc.frequency.value = speed;
    const gain = ctx.createGain();
    const pan = panner(0);
    osc.connect(gain).connect(pan).connect(target);
    const end = envelope(gain.gain, magnitude, { attack, decay: 0, sustain: 1, hold, release: 0 });
    osc.start(start);
    osc.stop(end);
  };

  let source;
  if (d.source === 'noise') {
    let seed = 6;
    const noise = ctx.createBuffer(1, 2 * rate, rate);
    const samples = noise.getChannelData(0);
    for (let i = 0; i < samples.length; i++) {
      seed = (seed * 9301 + 49297) % 233280;
      samples[i] = (seed / 233280) * 2 - 1;
    }
    source = ctx.createBufferSource();
    source.buffer = noise;
    source.loop = true;
  } else {
    source = ctx.createOscillator();
    source.type = d.source;
    source.frequency.value = d.frequency;
  }
  if (source.detune) source.detune.value = d.detune;

  const chain = [source];
  const filters = d.filters.map((f) => {
    const node = ctx.createBiquadFilter();
    node.type = f.type;
    node.frequency.value = f.frequency;
    node.Q.value = f.q;
    chain.push(node);
    return node;
  });
  const gain = ctx.createGain();
  chain.push(gain, panner(d.pan));
  for (let i = 1; i < chain.length; i++) chain[i - 1].connect(chain[i]);
  let last = chain[chain.length - 1];
  if (d.delay) {
    const output = ctx.createGain();
    const line = ctx.createDelay(d.delay.maxDelayTime);
    line.delayTime.value = d.delay.delayTime;
    const feedback = ctx.createGain();
    feedback.gain.value = d.delay.feedback;
    const wet = ctx.createGain();
    wet.gain.value = d.delay.wet;
    const input = ctx.createGain();
    last.connect(input);
    input.connect(line);
    input.connect(output);
    line.connect(feedback).connect(line);
    line.connect(wet).connect(output);
    last = output;
  }
  last.connect(ctx.destination);

  if (d.filters[0]?.env) {
    d.filters.forEach((f, i) => {
      filters[i].frequency.linearRampToValueAtTime(f.frequency, start);
      filters[i].frequency.linearRampToValueAtTime(f.env.frequency, start + f.env.attack);
    });
  }
  const end = envelope(gain.gain, d.volume, d.env);
  source.start(start);
  if (!source.playbackRate) source.stop(end);  // Wad lets its buffers (the noise) run on
  if (d.vibrato) lfo(d.vibrato, 3.14159, source.frequency);
  if (d.tremolo) lfo(d.tremolo, 10, gain.gain);

  const rendered = await ctx.startRendering();
  return [rendered.getChannelData(0), rendered.getChannelData(1)];
}

module.exports = { renderWadGraph };
