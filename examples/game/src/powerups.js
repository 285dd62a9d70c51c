// Power-ups, with their sounds kept as bigger games keep them: a table of ZzFX
// sounds played by a computed key, a sound made in another module, LittleJS's
// Sound class, and a Tone.js synth bound to a name and played later.
import { jumpSound } from './sfx.js';

const POWER_UPS = {
  shield: [1.2, , 520, .02, .2, .3, 1, 1.5],
  speed: [, , 940, , .05, .15, 2, 2.4, 12],
};

const magnet = new Sound([.8, , 330, .05, .1, .4, 3, .5, , , 200]);

const chime = new Tone.FMSynth().toDestination();

export function collect(kind) {
  zzfx(...POWER_UPS[kind]);
}

export function boost() {
  zzfx(...jumpSound);
}

export function attract() {
  magnet.play();
}

export function sparkle() {
  chime.triggerAttackRelease('A5', '16n');
}
