// Moonlit Hop: the hero hops between floating platforms, collects stars and
// dodges bats. Arrow keys move, space jumps, P pauses.
import { playJump, playStar, playHit, playLanding, playGameOver } from './sfx.js';
import { startMusic, stopMusic, playFanfare } from './music.js';
import { bonusChime, levelUp, rumble } from './synths';
import { preload, playClip } from './assets.js';
import { levelOne, levelTwo, onPlatform, Level } from './levels';

const GRAVITY = 0.5;
const JUMP_SPEED = -9;

interface Hero {
  x: number;
  y: number;
  vy: number;
  grounded: boolean;
  lives: number;
}

const canvas = document.getElementById('game') as HTMLCanvasElement;
const ctx = canvas.getContext('2d')!;
const audio = new AudioContext();
const keys = new Set<string>();

let level: Level = levelOne;
let hero: Hero = { x: 20, y: 280, vy: 0, grounded: true, lives: 3 };
let score = 0;
let combo = 0;
let paused = false;

addEventListener('keydown', (e) => {
  keys.add(e.key);
  if (e.key === ' ' && hero.grounded) {
    hero.vy = JUMP_SPEED;
    hero.grounded = false;
    playJump();
  }
  if (e.key === 'p') togglePause();
});
addEventListener('keyup', (e) => keys.delete(e.key));

function togglePause(): void {
  paused = !paused;
  // A short tick, declared where it plays: the extended rules follow the local name.
  const tick = [.4, , 1800, , , .01, , , , , , , , , , , .1];
  zzfx(...tick);
  if (paused) stopMusic(); else startMusic();
}

function update(): void {
  if (keys.has('ArrowLeft')) hero.x -= 3;
  if (keys.has('ArrowRight')) hero.x += 3;
  hero.vy += GRAVITY;
  hero.y += hero.vy;

  const platform = onPlatform(level, hero.x, hero.y);
  if (platform && hero.vy > 0) {
    if (!hero.grounded) playLanding(hero.vy);
    hero.y = platform.y;
    hero.vy = 0;
    hero.grounded = true;
    combo = 0;
  }

  level.stars = level.stars.filter((star) => {
    const caught = Math.hypot(star.x - hero.x, star.y - hero.y) < 12;
    if (caught) {
      score += 10;
      playStar(++combo);
      if (score % 50 === 0) bonusChime();
    }
    return !caught;
  });

  if (level.bats.some((bat) => Math.hypot(bat.x - hero.x, bat.y - hero.y) < 14)) {
    playHit();
    rumble();
    hero = { ...hero, x: 20, y: 280, vy: 0, lives: hero.lives - 1 };
    if (hero.lives === 0) {
      playGameOver();
      stopMusic();
    }
  }

  if (level.stars.length === 0 && level === levelOne) {
    playFanfare();
    levelUp();
    level = levelTwo;
    playClip(audio, 'sfx/thunder.wav', .6);
  }
}

function draw(): void {
  ctx.fillStyle = '#0b0d2a';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.fillStyle = '#81b29a';
  for (const p of level.platforms) ctx.fillRect(p.x, p.y, p.width, 6);
  ctx.fillStyle = '#f2cc8f';
  for (const s of level.stars) ctx.fillRect(s.x - 3, s.y - 3, 6, 6);
  ctx.fillStyle = '#e07a5f';
  for (const b of level.bats) ctx.fillRect(b.x - 5, b.y - 3, 10, 6);
  ctx.fillStyle = '#f4f1de';
  ctx.fillRect(hero.x - 5, hero.y - 12, 10, 12);
}

function frame(): void {
  if (!paused && hero.lives > 0) update();
  draw();
  requestAnimationFrame(frame);
}

preload(audio).then(() => {
  startMusic();
  requestAnimationFrame(frame);
});
