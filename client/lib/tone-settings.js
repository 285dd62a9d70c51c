'use strict';
// A "tone.synth" finding read as what the player renders with Tone.js: the
// synth's type and voice from the payload, its constructor's options and the
// trigger call's arguments (note or chord, duration, time, velocity) from the
// source as data. A chain that routes through anything but the output
// (`.connect(reverb)`) is refused rather than played without its effects, and so
// is a PluckSynth, whose AudioWorklet the player's page does not load.

const { SourceDataError, readSourceData, readSourceList } = require('./source-data.js');
const { lineStarts } = require('./source-text.js');
const { tokenAt } = require('./source-tokens.js');

class ToneRenderError extends Error {
  constructor(message) {
    super(message);
    this.name = 'ToneRenderError';
  }
}

const SYNTHS = new Set(['Synth', 'AMSynth', 'FMSynth', 'DuoSynth', 'MonoSynth', 'MembraneSynth', 'MetalSynth', 'NoiseSynth', 'PluckSynth', 'PolySynth']);
const OUTPUTS = new Set(['toDestination', 'toMaster']);
/** The longest sound rendered, in seconds. */
const MAX_TONE_SECONDS = 30;

/** The token after `at`, which must be `text`. */
function expect(source, at, text, why) {
  const token = tokenAt(source, at);
  if (!token || token.text !== text) throw new ToneRenderError(why);
  return token;
}

/** The offset of the `)` that closes the `(` at `open`, counting brackets. */
function closing(source, open, end) {
  let depth = 0;
  for (let token = tokenAt(source, open); token && token.start < end; token = tokenAt(source, token.end)) {
    if (token.type === 'punct' && '([{'.includes(token.text)) depth++;
    if (token.type === 'punct' && ')]}'.includes(token.text) && --depth === 0) return token;
  }
  throw new ToneRenderError('its call is not closed');
}

function data(read) {
  try {
    return read();
  } catch (error) {
    if (error instanceof SourceDataError) throw new ToneRenderError(`${error.message}`);
    throw error;
  }
}

/**
 * What the player renders for a "tone.synth" finding of `text`: `{ synth, voice,
 * options, args }` where `args` are the trigger call's arguments as data. Throws
 * ToneRenderError with the reason it cannot be played.
 */
function readToneSettings(finding, text) {
  const p = finding.payload ?? {};
  const synth = p.synthType;
  if (!SYNTHS.has(synth)) throw new ToneRenderError(`${synth} is not a synth Tone.js plays here`);
  const voice = p.voiceType;
  if (synth === 'PluckSynth' || voice === 'PluckSynth') {
    throw new ToneRenderError('a PluckSynth needs an AudioWorklet, which the player does not load');
  }
  if (synth === 'PolySynth' && voice !== undefined && !SYNTHS.has(voice)) throw new ToneRenderError(`its voice ${voice} is not a synth`);
  const starts = lineStarts(text);
  const offset = (pos) => starts[pos.line] + pos.character;
  // A synth bound to a name is made where its synthRef says and played by the call.
  const made = p.synthRef?.defRange ?? (p.synthRef ? undefined : finding.range);
  if (!made) throw new ToneRenderError(`\`${p.synthRef.name}\` is not known to hold a synth here`);
  if (p.synthRef) {
    // Routed through effects on a line of its own: `synth.connect(reverb)`.
    const name = String(p.synthRef.name).replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replace(/\\\./g, '\\s*\\.\\s*');
    const routed = new RegExp(`(?<![\\w$.])${name}\\s*\\.\\s*(connect|chain|fan)\\s*\\(`).exec(text);
    if (routed) throw new ToneRenderError(`it routes through .${routed[1]}(…), whose effects are not played here`);
  }
  const madeEnd = offset(made.end);
  // new [Tone.]Name( [voice,] [options] ), where Tone may be any name it is imported as
  let at = expect(text, offset(made.start), 'new', 'it does not start with new').end;
  let name = tokenAt(text, at);
  for (let dots = 0; name?.type === 'name' && dots < 4; dots++) {
    const dot = tokenAt(text, name.end);
    if (dot?.text !== '.') break;
    name = tokenAt(text, dot.end);
  }
  if (name?.text !== synth) throw new ToneRenderError(`its constructor is not ${synth}`);
  const open = expect(text, name.end, '(', 'its constructor has no arguments');
  const close = closing(text, open.start, madeEnd);
  let inner = tokenAt(text, open.end);
  if (synth === 'PolySynth' && inner && inner.start < close.start && inner.type === 'name' && inner.text !== '{') {
    // The voice, `Tone.FMSynth` or `FMSynth`: the payload names it.
    let after = tokenAt(text, inner.end);
    if (after?.text === '.') after = tokenAt(text, tokenAt(text, after.end).end);
    inner = after?.text === ',' ? tokenAt(text, after.end) : after;
  }
  const options = inner && inner.start < close.start ? data(() => readSourceData(text, inner.start, close.start)) : {};
  if (options === null || typeof options !== 'object' || Array.isArray(options)) throw new ToneRenderError('its options are not an object');
  // .toDestination() and the like, then .triggerAttackRelease(...): in the chain, or
  // (a bound synth) in its initializer and then in the call.
  const chain = [{ at: close.end, end: madeEnd }];
  if (p.synthRef) chain.push({ at: offset(finding.range.start), end: offset(finding.range.end), call: true });
  for (const part of chain) {
    at = part.at;
    if (part.call) {
      // The bound name (`synth`, `this.synth`) before the method.
      const first = tokenAt(text, at);
      if (!first || first.type !== 'name') throw new ToneRenderError('its call does not start with the synth\'s name');
      at = first.end;
      for (let next = tokenAt(text, at); next?.text === '.' && tokenAt(text, next.end)?.text !== 'triggerAttackRelease'; next = tokenAt(text, at)) {
        at = tokenAt(text, next.end).end;
      }
    }
    for (;;) {
      const dot = tokenAt(text, at);
      if (!dot || dot.start >= part.end || dot.text !== '.') {
        if (!part.call && p.synthRef) break;
        throw new ToneRenderError('it is never played by triggerAttackRelease');
      }
      const method = tokenAt(text, dot.end);
      const call = expect(text, method.end, '(', `its .${method.text} is not a call`);
      const done = closing(text, call.start, part.end);
      if (method.text === 'triggerAttackRelease') {
        // The note (a NoiseSynth has none) and the duration are data; a time or a
        // velocity that is not is left to its default, as the sound is the same.
        const optionalFrom = synth === 'NoiseSynth' ? 1 : 2;
        const args = data(() => readSourceList(text, call.end, done.start, { optionalFrom }));
        return { synth, voice, options, args };
      }
      if (method.text === 'connect' || method.text === 'chain' || method.text === 'fan') {
        throw new ToneRenderError(`it routes through .${method.text}(…), whose effects are not played here`);
      }
      if (!OUTPUTS.has(method.text)) throw new ToneRenderError(`it calls .${method.text}(…) before it plays`);
      at = done.end;
    }
  }
  throw new ToneRenderError('it is never played by triggerAttackRelease');
}

module.exports = { MAX_TONE_SECONDS, ToneRenderError, readToneSettings };
