// Reading a ZzFX call's positional parameters from its source text, as data.

import type { Finding } from './protocol.js';

/** ZzFX's parameter names in the order in which zzfx() reads them. */
export declare const ZZFX_PARAM_NAMES: readonly string[];

/** Why a finding cannot be rendered; the message names the expression at fault. */
export declare class ZzfxRenderError extends Error {
  name: 'ZzfxRenderError';
}

/**
 * The positional parameter list of a "zzfx.call" finding, read from `text`:
 * number literals keep their positions; holes and `undefined` are `undefined`,
 * ZzFX's default. Throws ZzfxRenderError for anything else.
 */
export declare function readZzfxParams(finding: Finding, text: string): (number | undefined)[];
