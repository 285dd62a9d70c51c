// The sound of a Wad description, rendered in a page with the Web Audio API.

import type { WadDescription } from './wad-settings.js';

/**
 * Renders `description` with the page's OfflineAudioContext at 44.1 kHz and
 * resolves with its two channels: the graph web-audio-daw builds when it plays.
 * It uses nothing outside its own body, so a page can take it as source text.
 */
export declare function renderWadGraph(description: WadDescription, OfflineContext: new (channels: number, length: number, rate: number) => any): Promise<[Float32Array, Float32Array]>;
