// A finding whose references lead into other modules, made readable by the renderers.

import type { Finding } from './protocol.js';

/** A reference's module could not be read. */
export declare class LinkedSourceError extends Error {
  name: 'LinkedSourceError';
}

/**
 * The finding and text to render: as given when every reference (`varRef`, a Tone
 * synth's `synthRef`) is declared in the document `documentUri`; else the text with
 * each module those references name appended on lines of their own, and the
 * references' ranges moved onto them. `readText(uri)` gives a module's text, or
 * undefined when it cannot be read, for which this throws LinkedSourceError.
 */
export declare function linkedSource<F extends Finding>(
  finding: F,
  text: string,
  documentUri: string,
  readText: (uri: string) => string | undefined,
): { finding: F; text: string };
