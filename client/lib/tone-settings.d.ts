// A "tone.synth" finding read as what a page renders with Tone.js.

import type { Finding } from './protocol.js';

/** Why a Tone.js synth cannot be played: a setting that is not data, a chain through effects, a PluckSynth. */
export declare class ToneRenderError extends Error {}

/** The longest Tone.js sound rendered, in seconds. */
export declare const MAX_TONE_SECONDS: number;

export interface ToneSettings {
  /** The synth's class, such as "FMSynth" or "PolySynth". */
  synth: string;
  /** A PolySynth's voice, such as "FMSynth". */
  voice?: string;
  /** The constructor's options. */
  options: Record<string, unknown>;
  /** The triggerAttackRelease arguments: note or chord, duration, time, velocity (a NoiseSynth has no note). */
  args: unknown[];
}

/** What a "tone.synth" finding of `text` plays; throws ToneRenderError with the reason it cannot be played. */
export declare function readToneSettings(finding: Finding, text: string): ToneSettings;
