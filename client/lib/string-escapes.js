'use strict';
// The text a JavaScript string literal stands for.

/** The text of a string literal's content with its JavaScript escapes decoded; undefined when one is broken. */
function decodeEscapes(written) {
  let out = '';
  for (let i = 0; i < written.length; i++) {
    const c = written[i];
    if (c !== '\\') {
      out += c;
      continue;
    }
    const next = written[++i];
    if (next === undefined) return undefined;
    const hex = (from, count) => {
      const digits = written.slice(from, from + count);
      return /^[0-9A-Fa-f]+$/.test(digits) && digits.length === count ? parseInt(digits, 16) : undefined;
    };
    if (next === 'x') {
      const code = hex(i + 1, 2);
      if (code === undefined) return undefined;
      out += String.fromCharCode(code);
      i += 2;
    } else if (next === 'u' && written[i + 1] === '{') {
      const close = written.indexOf('}', i + 2);
      const code = close > i + 2 && close - i - 2 <= 6 ? hex(i + 2, close - i - 2) : undefined;
      if (code === undefined || code > 0x10ffff) return undefined;
      out += String.fromCodePoint(code);
      i = close;
    } else if (next === 'u') {
      const code = hex(i + 1, 4);
      if (code === undefined) return undefined;
      out += String.fromCharCode(code);
      i += 4;
    } else if (next === '\r' || next === '\n' || next === '\u2028' || next === '\u2029') {
      if (next === '\r' && written[i + 1] === '\n') i++;  // a line continuation
    } else {
      out += { n: '\n', r: '\r', t: '\t', b: '\b', f: '\f', v: '\v', 0: '\0' }[next] ?? next;
    }
  }
  return out;
}

module.exports = { decodeEscapes };
