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

/**
 * Why `range` cannot be a range of `text` (a sentence), or null when it is one:
 * both ends must be whole, non-negative positions on lines of the text, at most
 * at the end of their line, and the end must not come before the start. A
 * stale finding, or one made from another text, fails here.
 */
function rangeProblem(text, range, starts = lineStarts(text)) {
  const offset = (pos) => {
    if (!pos || !Number.isInteger(pos.line) || !Number.isInteger(pos.character) || pos.line < 0 || pos.character < 0) return NaN;
    if (pos.line >= starts.length) return Infinity;
    const lineEnd = pos.line + 1 < starts.length ? starts[pos.line + 1] - 1 : text.length;
    return starts[pos.line] + pos.character <= lineEnd ? starts[pos.line] + pos.character : Infinity;
  };
  if (!range || typeof range !== 'object') return 'is missing';
  const start = offset(range.start);
  const end = offset(range.end);
  if (Number.isNaN(start) || Number.isNaN(end)) return 'is not a range of lines and characters';
  if (start === Infinity || end === Infinity) return 'lies past the end of its line or of the text';
  if (end < start) return 'ends before it starts';
  return null;
}

/** Source text on one line: white space squeezed, and cut to `max` characters with an ellipsis. */
function squeeze(source, max = 44) {
  // Only the head can show: a huge text is cut before it is squeezed.
  const head = source.length > max * 8 ? source.slice(0, max * 8) : source;
  const flat = head.replace(/\s+/g, ' ').replace(/([[({]) /g, '$1').replace(/ ([\])}])/g, '$1').trim();
  return flat.length > max || head !== source ? `${flat.slice(0, max - 1)}…` : flat;
}

module.exports = {
  lineStarts,
  rangeProblem,
  squeeze,
  textOfRange,
};
