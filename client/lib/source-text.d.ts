// The service's ranges on the document text (lines and UTF-16 characters).

import type { Range } from './protocol.js';

/** Offsets (UTF-16 units) at which each line of `text` starts. */
export declare function lineStarts(text: string): number[];

/** The text of `range`; `starts` are the text's `lineStarts`, computed when not given. */
export declare function textOfRange(text: string, range: Range, starts?: number[]): string;

/** Source text on one line, white space squeezed, cut to `max` characters with an ellipsis. */
export declare function squeeze(source: string, max?: number): string;
