// Rendering "zzfxm.song" findings to sound with littlejsengine's ZzFXM renderer.

import type { Finding } from './protocol.js';
import type { RenderOptions } from './render.js';

/** A song as zzfxM() receives it; `undefined` stands for a hole or a default. */
export interface ZzfxmSong {
  instruments: ((number | undefined)[] | undefined)[];
  patterns: (((number | undefined)[] | undefined)[])[];
  sequence: number[];
  /** Beats per minute; `undefined` for ZzFXM's default of 125. */
  bpm: number | undefined;
}

/** A rendered ZzFXM song. */
export interface RenderedSong {
  /** The song as read from the source. */
  song: ZzfxmSong;
  /** Samples per second: 44100. */
  sampleRate: number;
  /** The left and right channels, floats where ±1 is full scale. */
  channels: [Float64Array, Float64Array];
  /** A stereo 16-bit PCM WAV file of the channels, clipped at full scale. */
  wav: Uint8Array;
}

/** The longest song rendered, in seconds; longer ones are refused before they are built. */
export declare const MAX_SONG_SECONDS: number;

/** Samples that building one song may cost (each channel's beats and each distinct note); costlier songs are refused. */
export declare const MAX_SONG_WORK: number;

/**
 * Renders a "zzfxm.song" finding of the document `text` (the full text it was
 * found in) with littlejsengine's ZzFXM renderer, each note built by the zzfx
 * package's sample builder.
 *
 * The song is read from the source at the finding's `argRange`, or at its
 * variable's initializer: number literals, holes, `undefined`, array literals
 * and names declared once in the same text. The same finding, text and seed
 * always give the same bytes. Rejects with a ZzfxRenderError naming the
 * expression that cannot be read and where it sits in the song, or saying why
 * the song cannot be built.
 */
export declare function renderZzfxm(finding: Finding, text: string, options?: RenderOptions): Promise<RenderedSong>;

/**
 * The checks renderZzfxm makes before it builds a note, without building one: the
 * song read, its shape, its length and work within the limits. Throws the
 * ZzfxRenderError renderZzfxm would.
 */
export declare function checkZzfxm(finding: Finding, text: string, options?: RenderOptions): { song: ZzfxmSong; length: number };

/** Samples per beat (a pattern row) at `bpm`, as zzfxM() computes it. */
export declare function beatLength(bpm?: number): number;

/** The bytes of a stereo 16-bit PCM WAV file of two channels of float samples. */
export declare function encodeStereoWav(left: ArrayLike<number>, right: ArrayLike<number>, sampleRate: number): Uint8Array;
