// Rendering "zzfx.call" findings to sound with the zzfx package.

import type { Finding } from './protocol.js';
export { ZZFX_PARAM_NAMES, ZzfxRenderError, readZzfxParams } from './zzfx-params.js';

/** A rendered ZzFX sound. */
export interface RenderedSound {
  /** The positional parameters as zzfx() received them; `undefined` where ZzFX used its default. */
  params: (number | undefined)[];
  /** Samples per second: 44100. */
  sampleRate: number;
  /** The package's samples, floats where ±1 is full scale (ZzFX's master volume of 0.3 applied). */
  samples: Float64Array;
  /** A mono 16-bit PCM WAV file of the samples, clipped at full scale. */
  wav: Uint8Array;
}

export interface RenderOptions {
  /** Seed of the randomness that ZzFX gives each sound's pitch (default DEFAULT_SEED). */
  seed?: number;
  /**
   * The longest sound this caller accepts, in seconds (at most MAX_SECONDS).
   * A longer one is refused before it is built, with `overAllowance` true on
   * the error: a report uses it to keep a total audio budget.
   */
  maxSeconds?: number;
}

/** The seed used when none is given, so that a finding always renders to the same bytes. */
export declare const DEFAULT_SEED: number;

/** The longest sound rendered, in seconds; longer ones are refused before they are built. */
export declare const MAX_SECONDS: number;

/**
 * Renders a "zzfx.call" finding of the document `text` (the full text it was
 * found in) with the zzfx package's own sample builder.
 *
 * The parameters are read from the source, at the finding's `argRange` or at
 * its variable's initializer, never from `payload.params`. The same finding,
 * text and seed always give the same bytes. Rejects with a ZzfxRenderError
 * naming the expression that is not a number literal, or saying why the sound
 * cannot be built: the finding does not fit `text` (stale, or from another
 * text), its argument text is far longer than a sound's, or the sound would
 * be longer than MAX_SECONDS or `options.maxSeconds`, a parameter is too large
 * in magnitude for ZzFX's arithmetic, or the samples come out as non-numbers.
 */
export declare function renderZzfx(finding: Finding, text: string, options?: RenderOptions): Promise<RenderedSound>;

/**
 * The checks renderZzfx makes before it builds a sample, without building one:
 * the parameters, their magnitudes and the length in samples. Throws the
 * ZzfxRenderError renderZzfx would, but for the rare sound whose samples come out
 * as non-numbers; cheap enough to decide a lens's title.
 */
export declare function checkZzfx(finding: Finding, text: string, options?: RenderOptions):
  { params: (number | undefined)[]; sampleRate: number; length: number };

/**
 * The number of samples the sample builder makes for `params`, computed in its
 * order and with its 32-bit truncation. Throws ZzfxRenderError for a sound
 * longer than `maxSeconds` (default MAX_SECONDS), for times too large in
 * magnitude to give a meaningful length, and for a sound with no samples.
 */
export declare function zzfxLength(params: (number | undefined)[], sampleRate: number, maxSeconds?: number): number;

/** The bytes of a mono 16-bit PCM WAV file of float samples (±1 full scale, clipped beyond). */
export declare function encodeWav(samples: ArrayLike<number>, sampleRate: number): Uint8Array;

/** A deterministic generator of numbers in [0, 1), the one that seeds ZzFX's randomness. */
export declare function seededRandom(seed: number): () => number;

/** Runs `build` with Math.random replaced by `seededRandom(seed)`, and puts it back. */
export declare function withSeededRandom<T>(seed: number, build: () => T): T;

/** Loads the zzfx package once (in Node, without an AudioContext) and gives its ZZFX object. */
export declare function loadZzfx(): Promise<{
  sampleRate: number;
  volume: number;
  buildSamples(...params: (number | undefined)[]): number[];
}>;
