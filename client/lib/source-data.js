'use strict';
// Source text read as data, the way the synth renderers take their settings:
// numbers (with signs), strings without substitutions, true, false, null,
// undefined, arrays (holes are undefined), objects with plain keys, and names
// declared once in the file (`const NAME = <data>`, anywhere, as the sound readers
// take names) whose initializer is data too. Anything else (a call, an
// expression, a spread, a name declared twice or not at all) is refused with the
// text it met, so a reason can say where. The work is bounded by the tokens read.

const { decodeEscapes } = require('./string-escapes.js');
const { literalValue } = require('./zzfx-params.js');
const { squeeze } = require('./source-text.js');
const { tokenAt } = require('./source-tokens.js');

/** Tokens read for one value, names included. */
const MAX_TOKENS = 20000;
/** Names followed inside one another. */
const MAX_NAME_DEPTH = 16;

class SourceDataError extends Error {
  constructor(message) {
    super(message);
    this.name = 'SourceDataError';
  }
}

/** A reader over `text`: the token at hand, the budget left, the declarations found. */
function reader(text) {
  return { text, budget: MAX_TOKENS, declarations: undefined, depth: 0 };
}

function next(ctx, at) {
  if (--ctx.budget < 0) throw new SourceDataError('its settings are too long to read');
  return tokenAt(ctx.text, at);
}

/** The offsets of each `const|let|var NAME =` initializer in the text, by name. */
function declarations(ctx) {
  if (ctx.declarations) return ctx.declarations;
  const found = new Map();
  const pattern = /\b(?:const|let|var)\s+([A-Za-z_$][\w$]*)\s*=(?!=)/g;
  for (const match of ctx.text.matchAll(pattern)) {
    const list = found.get(match[1]) ?? [];
    list.push(match.index + match[0].length);
    found.set(match[1], list);
  }
  ctx.declarations = found;
  return found;
}

function refuse(token, what) {
  const shown = token ? squeeze(token.text, 40) : 'the end';
  throw new SourceDataError(`\`${shown}\` ${what}`);
}

/** The value at offset `at`: { value, end }. */
function readAt(ctx, at) {
  const token = next(ctx, at);
  if (!token) refuse(null, 'is where a value should be');
  if (token.type === 'punct' && (token.text === '-' || token.text === '+')) {
    const inner = readAt(ctx, token.end);
    if (typeof inner.value !== 'number') refuse(token, 'is a sign before something that is not a number');
    return { value: token.text === '-' ? -inner.value : inner.value, end: inner.end };
  }
  if (token.type === 'number') {
    const literal = literalValue(token.text);
    if (literal.error) refuse(token, literal.error);
    return { value: literal.value, end: token.end };
  }
  if (token.type === 'string') {
    const quote = token.text[0];
    const body = token.text.slice(1, token.text.endsWith(quote) && token.text.length > 1 ? -1 : undefined);
    if (quote === '`' && body.includes('${')) refuse(token, 'is a template with substitutions');
    const decoded = decodeEscapes(body);
    if (decoded === undefined) refuse(token, 'has an escape that is not valid');
    return { value: decoded, end: token.end };
  }
  if (token.type === 'name') {
    const words = { true: true, false: false, null: null, undefined };
    if (Object.hasOwn(words, token.text)) return { value: words[token.text], end: token.end };
    const after = tokenAt(ctx.text, token.end);
    if (after?.type === 'punct' && (after.text === '(' || after.text === '.' || after.text === '[')) {
      if (after.text === '(') refuse({ text: `${token.text}(…)` }, 'is a call, not data');
      refuse({ text: `${token.text}${after.text}…` }, 'reaches into a value, which is not data');
    }
    return { value: nameValue(ctx, token), end: token.end };
  }
  if (token.type === 'punct' && token.text === '[') return readArray(ctx, token);
  if (token.type === 'punct' && token.text === '{') return readObject(ctx, token);
  return refuse(token, 'is not data');
}

/** The value a name is declared with, once, in the file. */
function nameValue(ctx, token) {
  const found = declarations(ctx).get(token.text) ?? [];
  if (found.length === 0) refuse(token, 'is declared nowhere in this file, so its value is not known');
  if (found.length > 1) refuse(token, 'is declared more than once in this file');
  if (++ctx.depth > MAX_NAME_DEPTH) refuse(token, 'leads through too many names');
  const { value, end } = readAt(ctx, found[0]);
  const after = next(ctx, end);
  if (after && !(after.type === 'punct' && [';', ','].includes(after.text)) && !(after.type === 'name')) {
    refuse(token, 'is declared with more than a value');
  }
  ctx.depth--;
  return value;
}

/** After a value in a list: ',' or the closing bracket. */
function afterElement(ctx, end, close) {
  const token = next(ctx, end);
  if (token?.type === 'punct' && (token.text === ',' || token.text === close)) return token;
  return refuse(token, 'follows a value where a comma should');
}

function readArray(ctx, open) {
  const values = [];
  let at = open.end;
  for (;;) {
    const token = next(ctx, at);
    if (!token) refuse(open, 'is not closed');
    if (token.type === 'punct' && token.text === ']') return { value: values, end: token.end };
    if (token.type === 'punct' && token.text === ',') {
      values.push(undefined);  // a hole
      at = token.end;
      continue;
    }
    if (token.type === 'spread') refuse(token, 'spreads a value the settings do not hold');
    const element = readAt(ctx, at);
    values.push(element.value);
    const after = afterElement(ctx, element.end, ']');
    if (after.text === ']') return { value: values, end: after.end };
    at = after.end;
  }
}

function readObject(ctx, open) {
  const value = {};
  let at = open.end;
  for (;;) {
    const key = next(ctx, at);
    if (!key) refuse(open, 'is not closed');
    if (key.type === 'punct' && key.text === '}') return { value, end: key.end };
    let name;
    if (key.type === 'name') name = key.text;
    else if (key.type === 'string') name = readAt(ctx, at).value;
    else if (key.type === 'number') name = String(literalValue(key.text).value);
    else refuse(key, 'is not a key of plain data');
    const colon = next(ctx, key.end);
    let end;
    if (colon?.type === 'punct' && colon.text === ':') {
      const member = readAt(ctx, colon.end);
      Object.defineProperty(value, name, { value: member.value, enumerable: true, writable: true, configurable: true });
      end = member.end;
    } else if (key.type === 'name' && colon?.type === 'punct' && (colon.text === ',' || colon.text === '}')) {
      Object.defineProperty(value, name, { value: nameValue(ctx, key), enumerable: true, writable: true, configurable: true });
      end = key.end;
    } else {
      refuse(key, 'is a member that is not data');
    }
    const after = afterElement(ctx, end, '}');
    if (after.text === '}') return { value, end: after.end };
    at = after.end;
  }
}

/**
 * The data at offset `start` of `text`, which must end at `end` (or before a `)`):
 * the value, or a SourceDataError saying what is not data.
 */
function readSourceData(text, start, end = text.length) {
  const ctx = reader(text);
  const { value, end: after } = readAt(ctx, start);
  const rest = tokenAt(text, after);
  if (rest && rest.start < end && !(rest.type === 'punct' && rest.text === ')')) refuse(rest, 'follows the settings');
  return value;
}

/**
 * The comma-separated values from offset `start` of `text` up to `end` (an
 * argument list without its parentheses): the values, or a SourceDataError.
 */
/**
 * The values of a comma-separated list between `start` and `end`. From position
 * `optionalFrom` on, a value that is not data is read as undefined instead of refused
 * (a trigger call's time, such as `Tone.now() + 0.5`, which an offline render does
 * not need).
 */
function readSourceList(text, start, end, { optionalFrom = Infinity } = {}) {
  const ctx = reader(text);
  const values = [];
  let at = start;
  for (;;) {
    const token = tokenAt(text, at);
    if (!token || token.start >= end) return values;
    let value;
    let after;
    try {
      ({ value, end: after } = readAt(ctx, at));
    } catch (error) {
      if (!(error instanceof SourceDataError) || values.length < optionalFrom) throw error;
      [value, after] = [undefined, endOfExpression(ctx, at, end)];
    }
    values.push(value);
    const next = tokenAt(text, after);
    if (!next || next.start >= end) return values;
    if (!(next.type === 'punct' && next.text === ',')) refuse(next, 'follows a value where a comma should');
    at = next.end;
  }
}

/** Where the expression at `at` ends: before the next comma outside brackets, or at `end`. */
function endOfExpression(ctx, at, end) {
  let depth = 0;
  let last = at;
  for (let token = next(ctx, at); token && token.start < end; token = next(ctx, token.end)) {
    if (token.type === 'punct' && '([{'.includes(token.text)) depth++;
    if (token.type === 'punct' && ')]}'.includes(token.text)) depth--;
    if (depth < 0 || (depth === 0 && token.type === 'punct' && token.text === ',')) return last;
    last = token.end;
  }
  return last;
}

module.exports = { SourceDataError, readSourceData, readSourceList };
