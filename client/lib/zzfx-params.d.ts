// Reading a ZzFX call's positional parameters from its source text, as data.

import type { Finding } from './protocol.js';

/** ZzFX's parameter names in the order in which zzfx() reads them. */
export declare const ZZFX_PARAM_NAMES: readonly string[];

/** Longest argument list or variable initializer read, in UTF-16 units; longer ones are refused unread. */
export declare const MAX_SOURCE: number;

/** Why a finding cannot be rendered; the message names the expression at fault. */
export declare class ZzfxRenderError extends Error {
  name: 'ZzfxRenderError';
  /** True when the sound was refused only for being longer than the caller's `maxSeconds`. */
  overAllowance?: boolean;
}

/**
 * The positional parameter list of a "zzfx.call" finding, read from `text`:
 * number literals keep their positions; holes and `undefined` are `undefined`,
 * ZzFX's default; at most ZzFX's 21 positions. Throws ZzfxRenderError for
 * anything else, and for a finding whose ranges do not fit `text`.
 */
export declare function readZzfxParams(finding: Finding, text: string): (number | undefined)[];
