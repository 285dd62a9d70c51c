// Globals that index.html loads from the sound libraries' own scripts.

/** Plays one ZzFX sound from its parameter list; holes mean "default". */
declare function zzfx(...params: (number | undefined)[]): AudioBufferSourceNode;
/** Renders a ZzFXM song (instruments, patterns, sequence, bpm) into channel buffers. */
declare function zzfxM(...song: unknown[]): number[][];
/** Plays rendered channels; returns the playing node. */
declare function zzfxP(...channels: number[][]): AudioBufferSourceNode;

interface Window {
  zzfx: typeof zzfx;
}

declare namespace Tone {
  class Synth { constructor(options?: object); toDestination(): this; triggerAttackRelease(note: string | number, duration: string | number): this; }
  class FMSynth extends Synth {}
  class MembraneSynth extends Synth {}
  class NoiseSynth { constructor(options?: object); toDestination(): this; triggerAttackRelease(duration: string | number): this; }
  class PolySynth { constructor(voice?: typeof Synth, options?: object); toDestination(): this; triggerAttackRelease(notes: (string | number)[], duration: string | number): this; }
}

/** LittleJS's sound: a ZzFX parameter list, built once and played many times. */
declare class Sound {
  constructor(zzfxSound: (number | undefined)[], range?: number, taper?: number);
  play(pos?: unknown, volume?: number, pitch?: number): AudioBufferSourceNode;
}

declare class Wad {
  constructor(settings: object);
  play(options?: object): Promise<void>;
  stop(): void;
}
