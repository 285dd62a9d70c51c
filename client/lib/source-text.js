'use strict';
// Maps the service's ranges onto the document text. Positions are zero-based
// lines and UTF-16 characters, which is exactly how JavaScript indexes
// strings, so a range maps straight onto the text once the line starts are known.

/** Offsets in `text` (UTF-16 units) at which each line starts; only "\n" ends a line. */
function lineStarts(text) {
  const starts = [0];
  for (let i = 0; i < text.length; i++) if (text.charCodeAt(i) === 10) starts.push(i + 1);
  return starts;
}

/** The source text of `range`; `starts` are the text's `lineStarts`, computed here when not given. */
function textOfRange(text, range, starts = lineStarts(text)) {
  const offset = (pos) => Math.min(text.length, (starts[pos.line] ?? text.length) + pos.character);
  return text.slice(offset(range.start), offset(range.end));
}

/** Source text on one line: white space squeezed, and cut to `max` characters with an ellipsis. */
function squeeze(source, max = 44) {
  const flat = source.replace(/\s+/g, ' ').replace(/([[({]) /g, '$1').replace(/ ([\])}])/g, '$1').trim();
  return flat.length > max ? `${flat.slice(0, max - 1)}…` : flat;
}

module.exports = {
  lineStarts,
  squeeze,
  textOfRange,
};
