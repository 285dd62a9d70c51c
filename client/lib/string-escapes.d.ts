// The text a JavaScript string literal stands for.

/** The content of a string literal (between its quotes) with its escapes decoded; undefined when one is broken. */
export declare function decodeEscapes(written: string): string | undefined;
