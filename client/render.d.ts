// Types of `tessaly-service/render`: rendering "zzfx.call" and "zzfxm.song" findings to sound,
// "wad.synth" and "tone.synth" findings to what a page renders, and reading a finding's range on
// its document text. Each name here is one render.js exports.

export {
  DEFAULT_SEED, MAX_SECONDS, RenderOptions, RenderedSound, ZZFX_PARAM_NAMES, ZzfxRenderError, checkZzfx, encodeWav,
  readZzfxParams, renderZzfx, zzfxLength,
} from './lib/render.js';
export {
  MAX_SONG_SECONDS, MAX_SONG_WORK, RenderedSong, ZzfxmSong, beatLength, checkZzfxm, encodeStereoWav, renderZzfxm,
} from './lib/render-song.js';
export { LinkedSourceError, linkedSource } from './lib/linked-source.js';
export { lineStarts, rangeProblem, squeeze, textOfRange } from './lib/source-text.js';
export { decodeEscapes } from './lib/string-escapes.js';
export { renderToneOffline } from './lib/tone-render.js';
export { MAX_TONE_SECONDS, ToneRenderError, ToneSettings, readToneSettings } from './lib/tone-settings.js';
export { renderWadGraph } from './lib/wad-graph.js';
export {
  BiquadFilterTypeLike, MAX_WAD_SECONDS, WadDescription, WadRenderError, noteFrequency, readWadSettings, wadDescription,
} from './lib/wad-settings.js';
