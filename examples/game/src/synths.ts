// Melodic cues with Tone.js and retro effects with Wad, both loaded as
// globals by index.html. Nothing here names a ZzFX function or a sound file.

const bonusNote = 'E5';

const laserSettings = {
  source: 'sawtooth',
  pitch: 'A5',
  env: { attack: .01, decay: .1, sustain: .2, hold: .05, release: .1 },
  filter: { type: 'lowpass', frequency: 1200 },
};

export function bonusChime(): void {
  new Tone.PolySynth(Tone.FMSynth).toDestination().triggerAttackRelease(['C5', 'E5', 'G5'], '8n');
}

export function levelUp(): void {
  new Tone.Synth().toDestination().triggerAttackRelease(bonusNote, '4n');
}

export function rumble(): void {
  new Tone.NoiseSynth({ volume: -12 }).toDestination().triggerAttackRelease('16n');
}

export function bossAppears(): void {
  new Tone.MembraneSynth().toDestination().triggerAttackRelease('C1', '2n');
}

// Wad synths are built once and played on demand.
export const laser = new Wad(laserSettings);
export const blip = new Wad({ source: 'square', volume: .3, env: { hold: .04 } });
export const wobble = new Wad(makeWobble(4));

function makeWobble(rate: number) {
  return { source: 'sine', vibrato: { shape: 'sine', magnitude: 3, speed: rate } };
}
