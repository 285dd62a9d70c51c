// Types of `tessaly-service/render`: rendering "zzfx.call" and "zzfxm.song" findings to sound.

export * from './lib/render.js';
export { RenderedSong, ZzfxmSong, renderZzfxm } from './lib/render-song.js';
