// A Tone.js synth rendered offline in a page.

import type { ToneSettings } from './tone-settings.js';

/**
 * Renders `settings` with the page's Tone.js 15 at 44.1 kHz and resolves with its
 * two channels, its peak brought to full scale where it passes it. It uses nothing
 * outside its own body, so a page can take it as source text.
 */
export declare function renderToneOffline(settings: ToneSettings, Tone: any): Promise<[Float32Array, Float32Array]>;
