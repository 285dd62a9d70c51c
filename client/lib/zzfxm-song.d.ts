// Reading a "zzfxm.song" finding's song from the document text.

import type { Finding } from './protocol.js';
import type { ZzfxmSong } from './render-song.js';

/** Characters of source read for one song, over all the declarations it names. */
export declare const MAX_SONG_SOURCE: number;

/** Declarations that one song may name. */
export declare const MAX_SONG_NAMES: number;

/** The song of the finding as zzfxM() would receive it; throws ZzfxRenderError naming what cannot be read. */
export declare function readZzfxmSong(finding: Finding, text: string): ZzfxmSong;
