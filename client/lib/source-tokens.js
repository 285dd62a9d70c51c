'use strict';
// The tokens of JavaScript source that the sound readers (zzfx-params.js,
// zzfxm-song.js) read as data: numbers, names, strings, `...` and single
// punctuation characters. White space and comments are skipped. This is not a
// full JavaScript tokenizer: it needs only to keep each literal in one piece
// and to tell the readers' brackets, commas and signs apart.

/** A number literal: decimal with fraction and exponent, hex, octal, binary, separators, BigInt `n`. */
const NUMBER = /(?:0[xX][\da-fA-F_]+|0[oO][0-7_]+|0[bB][01_]+|(?:\d[\d_]*(?:\.[\d_]*)?|\.\d[\d_]*)(?:[eE][+-]?\d[\d_]*)?)n?/y;
const IDENTIFIER = /[A-Za-z_$][\w$]*/y;

/** The length of `pattern`'s match at `at` in `source` (0 for none); `pattern` is sticky. */
function matchLength(pattern, source, at) {
  pattern.lastIndex = at;
  return pattern.exec(source)?.[0].length ?? 0;
}

/**
 * The first token at or after offset `i` of `source`: { type, text, start, end }
 * with `type` "number", "name", "string" (quotes and templates, to the closing
 * quote or the end of the source), "spread" (...) or "punct" (any other single
 * character); null when only white space and comments remain.
 */
function tokenAt(source, i) {
  while (i < source.length) {
    const ch = source[i];
    if (/\s/.test(ch)) {
      i++;
    } else if (source.startsWith('//', i)) {
      const newline = source.indexOf('\n', i);
      i = newline < 0 ? source.length : newline + 1;
    } else if (source.startsWith('/*', i)) {
      const close = source.indexOf('*/', i + 2);
      i = close < 0 ? source.length : close + 2;
    } else {
      let type = 'punct';
      let end = i + 1;
      if (source.startsWith('...', i)) {
        type = 'spread';
        end = i + 3;
      } else if (/[\d.]/.test(ch) && matchLength(NUMBER, source, i) > 0) {
        type = 'number';
        end = i + matchLength(NUMBER, source, i);
      } else if (matchLength(IDENTIFIER, source, i) > 0) {
        type = 'name';
        end = i + matchLength(IDENTIFIER, source, i);
      } else if (ch === '"' || ch === "'" || ch === '`') {
        type = 'string';
        while (end < source.length && source[end] !== ch) end += source[end] === '\\' ? 2 : 1;
        end = Math.min(source.length, end + 1);
      }
      return { type, text: source.slice(i, end), start: i, end };
    }
  }
  return null;
}

/** Every token of `source`, in order (see tokenAt). */
function tokenize(source) {
  const tokens = [];
  for (let token = tokenAt(source, 0); token; token = tokenAt(source, token.end)) tokens.push(token);
  return tokens;
}

module.exports = {
  IDENTIFIER,
  NUMBER,
  tokenAt,
  tokenize,
};
