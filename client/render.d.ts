// Types of `tessaly-service/render`: rendering "zzfx.call" findings to sound.

export * from './lib/render.js';
