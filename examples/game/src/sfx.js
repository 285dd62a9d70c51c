// Sound effects made with ZzFX. zzfx() is a global loaded by index.html; each
// array is a ZzFX parameter list (volume, randomness, frequency, attack,
// sustain, release, shape, ...), where a hole keeps the default value.

export const jumpSound = [1.5, .05, 270, , .03, .13, , 1.6, , , , , , , , , .04, .7, .05];
const starSound = [, , 1675, , .06, .24, 1, 1.82, , , 837, .06];
const batHit = [2, .1, 160, .02, .1, .4, 4, 2.3, , , , , , 1.1, , .6, .1, .4, .2];

export function playJump() {
  zzfx(...jumpSound);
}

export function playStar(combo) {
  zzfx(...starSound);
  // A combo of more than three stars adds a rising second note.
  if (combo > 3) zzfx(1, .05, 880 + combo * 40, .01, .1, .2);
}

export function playHit() {
  zzfx(...batHit);
}

export function playLanding(speed) {
  // Softer thud for short falls.
  const volume = Math.min(1, speed / 12);
  zzfx(volume, 0, 90, .01, .02, .08, 4, 2);
}

export function playGameOver() {
  window.zzfx(...[1.2, , 55, .1, .5, .9, 2, .4, -0.5, , , , , , , .2]);
}
