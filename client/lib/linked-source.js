'use strict';
// A finding whose references lead into other modules, made readable by renderers
// that read one text. Under the extended rules a `varRef` or a Tone synth's `synthRef`
// may name its declaration in another module of the workspace (`defUri`). The
// renderers read every range on the text they are given, so that module's text is
// appended after the document's, on a line of its own, and the reference's range is
// moved onto it. Names the renderers look up anywhere in the text (a song's arrays)
// are then found in either file.

const { uriToPath } = require('./uri.js');

class LinkedSourceError extends Error {
  constructor(message) {
    super(message);
    this.name = 'LinkedSourceError';
  }
}

const REFERENCES = ['varRef', 'synthRef'];

/**
 * `{ finding, text }` to render: as given when every reference is declared in the
 * document `documentUri`, else with the modules they name appended. `readText(uri)`
 * gives a module's text, or undefined when it cannot be read; then this throws
 * LinkedSourceError saying which.
 * @param {object} finding
 * @param {string} text
 * @param {string} documentUri
 * @param {(uri: string) => string | undefined} readText
 */
function linkedSource(finding, text, documentUri, readText) {
  const p = finding?.payload;
  if (!p || typeof p !== 'object') return { finding, text };
  const home = uriToPath(documentUri);
  const foreign = REFERENCES.filter((key) => p[key]?.defUri && p[key].defRange && uriToPath(p[key].defUri) !== home);
  if (foreign.length === 0) return { finding, text };
  let linked = text;
  const firstLine = new Map();  // module URI -> the line its text starts on
  const payload = { ...p };
  for (const key of foreign) {
    const ref = p[key];
    if (!firstLine.has(ref.defUri)) {
      const other = readText(ref.defUri);
      if (typeof other !== 'string') {
        throw new LinkedSourceError(`\`${ref.name}\` is declared in ${uriToPath(ref.defUri)}, which cannot be read`);
      }
      firstLine.set(ref.defUri, linked.split('\n').length);
      linked = `${linked}\n${other}`;
    }
    const shift = firstLine.get(ref.defUri);
    const moved = (pos) => ({ line: pos.line + shift, character: pos.character });
    payload[key] = { ...ref, defRange: { start: moved(ref.defRange.start), end: moved(ref.defRange.end) } };
  }
  return { finding: { ...finding, payload }, text: linked };
}

module.exports = { LinkedSourceError, linkedSource };
