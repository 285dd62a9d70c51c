// The service's ranges on the document text (lines and UTF-16 characters).

import type { Range } from './protocol.js';

/** Offsets (UTF-16 units) at which each line of `text` starts. */
export declare function lineStarts(text: string): number[];

/** The text of `range`; `starts` are the text's `lineStarts`, computed when not given. */
export declare function textOfRange(text: string, range: Range, starts?: number[]): string;

/**
 * Why `range` is not a range of `text` ("is missing", "lies past the end of its
 * line or of the text", "ends before it starts", ...), or null when it is one.
 */
export declare function rangeProblem(text: string, range: Range | undefined, starts?: number[]): string | null;

/** Source text on one line, white space squeezed, cut to `max` characters with an ellipsis. */
export declare function squeeze(source: string, max?: number): string;
