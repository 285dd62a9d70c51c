// A "wad.synth" finding's settings, read from its source as data, as the description that renderWadGraph plays.

import type { Finding } from './protocol.js';

/** Why a Wad cannot be played: a setting that is not data, or one not played faithfully. */
export declare class WadRenderError extends Error {}

/** The longest Wad sound rendered, in seconds. */
export declare const MAX_WAD_SECONDS: number;

/** What a Wad plays, with web-audio-daw 4.13.4's defaults filled in. */
export interface WadDescription {
  source: 'sine' | 'square' | 'sawtooth' | 'triangle' | 'noise';
  /** Hz; a note name is turned into its frequency as Wad's table holds it. */
  frequency: number;
  volume: number;
  /** Cents. */
  detune: number;
  env: { attack: number; decay: number; sustain: number; hold: number; release: number };
  filters: { type: BiquadFilterTypeLike; frequency: number; q: number; env?: { attack: number; frequency: number } }[];
  /** Stereo panning, -1 to 1. */
  pan: number;
  delay?: { delayTime: number; maxDelayTime: number; feedback: number; wet: number };
  vibrato?: { shape: string; speed: number; magnitude: number; attack: number };
  tremolo?: { shape: string; speed: number; magnitude: number; attack: number };
  /** How long the sound lasts, its echoes included. */
  seconds: number;
}

export type BiquadFilterTypeLike = 'lowpass' | 'highpass' | 'bandpass' | 'lowshelf' | 'highshelf' | 'peaking' | 'notch' | 'allpass';

/** The description of Wad settings given as plain data, or `{ file }` for a Wad whose source is an audio file; throws WadRenderError. */
export declare function wadDescription(settings: unknown): WadDescription | { file: string };

/** The description of a "wad.synth" finding of `text`, read from its source; throws WadRenderError with the reason. */
export declare function readWadSettings(finding: Finding, text: string): WadDescription | { file: string };

/** The frequency of a note name (such as "C#5") in Wad's table, or undefined. */
export declare function noteFrequency(name: string): number | undefined;
