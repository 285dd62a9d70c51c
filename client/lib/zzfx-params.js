'use strict';
// Reads the positional parameter list of a "zzfx.call" finding from the
// document text. The service's `params` cannot serve: it drops holes and
// arguments that are not number literals, which shifts every later value to a
// wrong position, and it is empty for a call through a variable.
//
// The text is read as data, never evaluated: number literals (with signs,
// fractions, exponents) keep their positions, holes and `undefined` become
// ZzFX's defaults, and any other expression makes the call unrenderable with
// an error that names it.

const { lineStarts, rangeProblem, squeeze, textOfRange } = require('./source-text.js');
const { tokenize } = require('./source-tokens.js');

/** ZzFX's parameters in the order in which zzfx() reads them. */
const ZZFX_PARAM_NAMES = Object.freeze([
  'volume', 'randomness', 'frequency', 'attack', 'sustain', 'release', 'shape', 'shapeCurve',
  'slide', 'deltaSlide', 'pitchJump', 'pitchJumpTime', 'repeatTime', 'noise', 'modulation',
  'bitCrush', 'delay', 'sustainVolume', 'decay', 'tremolo', 'filter',
]);

/**
 * Longest argument list or initializer read, in UTF-16 units. A real ZzFX
 * sound is a few dozen numbers; a longer text (a generated table, or a range
 * forged to cover a whole bundle) is refused before it is tokenized.
 */
const MAX_SOURCE = 16 * 1024;

/** Why a finding cannot be turned into sound; the message names the expression at fault. */
class ZzfxRenderError extends Error {
  constructor(message) {
    super(message);
    this.name = 'ZzfxRenderError';
  }
}

// --- lists ------------------------------------------------------------------

/**
 * Splits tokens at the commas outside any bracket into elements, each
 * { tokens, text }. Empty elements stand for holes; a trailing comma adds none.
 */
function splitList(source, tokens) {
  const elements = [];
  let depth = 0;
  let current = [];
  let commas = 0;
  const close = () => {
    const text = current.length ? source.slice(current[0].start, current[current.length - 1].end) : '';
    elements.push({ tokens: current, text });
    current = [];
  };
  for (const token of tokens) {
    if (token.type === 'punct' && '([{'.includes(token.text)) depth++;
    if (token.type === 'punct' && ')]}'.includes(token.text)) depth = Math.max(0, depth - 1);
    if (token.type === 'punct' && token.text === ',' && depth === 0) {
      commas++;
      close();
    } else {
      current.push(token);
    }
  }
  close();
  if (elements[elements.length - 1].tokens.length === 0 && (commas > 0 || elements.length === 1)) elements.pop();
  return elements;
}

/** The elements of an array literal written as `tokens`, or null when the tokens are not one array literal. */
function arrayElements(source, tokens) {
  if (tokens.length < 2 || tokens[0].text !== '[' || tokens[tokens.length - 1].text !== ']') return null;
  let depth = 0;
  for (let k = 0; k < tokens.length - 1; k++) {
    if (tokens[k].type !== 'punct') continue;
    if ('([{'.includes(tokens[k].text)) depth++;
    if (')]}'.includes(tokens[k].text)) depth--;
    if (depth === 0) return null; // the first bracket closes before the end: `[1][0]`, `[1].concat(x)`
  }
  return splitList(source, tokens.slice(1, -1));
}

// --- values -------------------------------------------------------------------

function describePosition(index) {
  const name = ZZFX_PARAM_NAMES[index];
  return name ? `position ${index + 1} (${name})` : `position ${index + 1}`;
}

/** The value of one number literal token, or an error message. */
function literalValue(text) {
  if (text.endsWith('n')) return { error: 'is a BigInt literal, not a number' };
  if (/^0\d+$/.test(text)) return { error: 'is a legacy octal literal' };
  const value = Number(text.replaceAll('_', ''));
  if (Number.isNaN(value)) return { error: 'is not a number literal' };
  if (!Number.isFinite(value)) return { error: 'is too large to be a finite number' };
  return { value };
}

/**
 * The value of one element: a number literal with any number of + and - signs
 * before it, `undefined`, or a hole. Returns { value } (undefined for the
 * default) or { error }.
 */
function elementValue(element) {
  const { tokens } = element;
  if (tokens.length === 0) return { value: undefined };
  if (tokens.length === 1 && tokens[0].type === 'name' && tokens[0].text === 'undefined') return { value: undefined };
  let negative = false;
  let k = 0;
  for (; k < tokens.length - 1 && tokens[k].type === 'punct' && '+-'.includes(tokens[k].text); k++) {
    if (tokens[k].text === '-') negative = !negative;
  }
  if (k !== tokens.length - 1 || tokens[k].type !== 'number') return { error: 'is not a number literal' };
  const literal = literalValue(tokens[k].text);
  if (literal.error) return literal;
  return { value: negative ? -literal.value : literal.value };
}

/** True when the finding's range starts with `new`: a constructor, not a call. */
function startsWithNew(text, range, starts) {
  const at = starts[range.start.line] + range.start.character;
  return /^new\b/.test(text.slice(at, at + 4));
}

function fail(expression, message) {
  throw new ZzfxRenderError(`\`${squeeze(expression, 60)}\` ${message}`);
}

// --- the finding ----------------------------------------------------------------

/**
 * The initializer text of the variable that a "zzfx.call" finding names.
 * Throws ZzfxRenderError when the service found no declaration or no value.
 */
function declaredValue(finding, text, starts) {
  const ref = finding.payload.varRef;
  if (!ref.defUri) fail(ref.name, 'has no top-level declaration in this file, so its value is not known');
  if (!ref.defRange) fail(ref.name, 'is declared without a value');
  return rangedText(text, starts, ref.defRange, `the declaration range of \`${squeeze(String(ref.name), 40)}\``);
}

/**
 * The text of `range`, which the finding gives. A range that is not one of
 * `text` means a stale finding, or one made from another text: rendering it
 * would play whatever now lies there, or ZzFX's default sound.
 */
function rangedText(text, starts, range, what) {
  const problem = rangeProblem(text, range, starts);
  if (problem) throw new ZzfxRenderError(`${what} ${problem}: the finding is stale or was made from another text`);
  const source = textOfRange(text, range, starts);
  if (source.length > MAX_SOURCE) {
    throw new ZzfxRenderError(`${what} holds ${source.length} characters, more than the ${MAX_SOURCE} read for one sound`);
  }
  return source;
}

/**
 * The argument text of the call that `finding` names in `text`, after
 * checking that the finding fits the text: its range holds the call, and the
 * argument range lies between that call's parentheses.
 */
function callArguments(finding, text, starts) {
  const p = finding.payload;
  if (!p || typeof p !== 'object') throw new ZzfxRenderError('the finding has no payload');
  const callProblem = rangeProblem(text, finding.range, starts);
  if (callProblem) throw new ZzfxRenderError(`its range ${callProblem}: the finding is stale or was made from another text`);
  const argText = rangedText(text, starts, p.argRange, 'its argument range');
  const offset = (pos) => starts[pos.line] + pos.character;
  const [callStart, callEnd] = [offset(finding.range.start), offset(finding.range.end)];
  const [argStart, argEnd] = [offset(p.argRange.start), offset(p.argRange.end)];
  const between = callStart < argStart && argEnd < callEnd && text[argStart - 1] === '(' && text[argEnd] === ')';
  if (!between) throw new ZzfxRenderError('its argument range is not between the parentheses of a call in this text: the finding was made from another text');
  return argText;
}

/**
 * The values that the elements of an array literal put at the next positions.
 * `name` is how the array is written at the call, for messages.
 */
function pushArray(params, source, name) {
  const tokens = tokenize(source);
  // TypeScript's `[...] as const` holds the same values.
  const last = tokens.length - 1;
  if (last >= 2 && tokens[last - 1].text === 'as' && tokens[last].text === 'const') tokens.length -= 2;
  const elements = arrayElements(source, tokens);
  if (!elements) fail(name, `holds \`${squeeze(source, 40)}\`, not an array literal`);
  for (const element of elements) {
    if (params.length >= ZZFX_PARAM_NAMES.length) return; // zzfx() reads no further
    if (element.tokens[0]?.type === 'spread') fail(element.text, `at ${describePosition(params.length)} spreads inside an array`);
    const result = elementValue(element);
    if (result.error) fail(element.text, `at ${describePosition(params.length)} ${result.error}`);
    params.push(result.value);
  }
}

/**
 * Reads the positional parameter list of a "zzfx.call" finding from `text`,
 * the full document text the finding was made from.
 *
 * Returns the list as zzfx() reads it, at most its 21 positions, `undefined`
 * where ZzFX uses its default. Throws ZzfxRenderError when a position holds anything but a
 * number literal or a default, when a variable's value is not known, when
 * the finding's ranges do not fit `text`, or when the argument text is far
 * longer than any sound's.
 * @param {import('./protocol.js').Finding} finding
 * @param {string} text
 * @returns {(number | undefined)[]}
 */
function readZzfxParams(finding, text) {
  if (!finding || typeof finding !== 'object') throw new ZzfxRenderError('no finding was given');
  if (typeof text !== 'string') throw new ZzfxRenderError('no document text was given');
  if (finding.kind !== 'zzfx.call') throw new ZzfxRenderError(`a "${finding.kind}" finding is not a zzfx call`);
  const starts = lineStarts(text);
  const argText = callArguments(finding, text, starts);
  const args = splitList(argText, tokenize(argText));
  const ref = finding.payload.varRef;
  const params = [];
  if (startsWithNew(text, finding.range, starts)) {
    // LittleJS's new Sound(sound, ...): its first argument is the parameter array.
    const [sound] = args;
    if (!sound || sound.tokens.length === 0) fail(argText, 'has no sound as its first argument');
    if (ref?.defRange) {
      pushArray(params, declaredValue(finding, text, starts), ref.name);
    } else {
      pushArray(params, sound.text, sound.text);
    }
    return params;
  }
  for (const arg of args) {
    if (params.length >= ZZFX_PARAM_NAMES.length) break; // zzfx() reads no further
    const [first, ...rest] = arg.tokens;
    if (arg.tokens.length === 0) fail(argText, 'has an empty argument');
    if (first.type === 'spread') {
      const spread = argText.slice(rest[0]?.start ?? first.end, arg.tokens[arg.tokens.length - 1].end);
      if (ref && !arrayElements(argText, rest)) {
        // The array the service followed the spread name, member or element to.
        pushArray(params, declaredValue(finding, text, starts), ref.name);
      } else if (arrayElements(argText, rest)) {
        pushArray(params, spread, arg.text);
      } else {
        fail(arg.text, `at ${describePosition(params.length)} spreads something other than an array literal`);
      }
      continue;
    }
    if (arg.tokens.length === 1 && first.type === 'name' && ref?.name === first.text && first.text !== 'undefined') {
      // zzfx(sound) passes the variable's value as the first parameter, not spread.
      const source = declaredValue(finding, text, starts);
      const value = elementValue({ tokens: tokenize(source) });
      if (value.error) fail(ref.name, `at ${describePosition(params.length)} holds \`${squeeze(source, 40)}\`, which ${value.error}`);
      params.push(value.value);
      continue;
    }
    const result = elementValue(arg);
    if (result.error) fail(arg.text, `at ${describePosition(params.length)} ${result.error}`);
    params.push(result.value);
  }
  return params.slice(0, ZZFX_PARAM_NAMES.length);
}

module.exports = {
  MAX_SOURCE,
  ZZFX_PARAM_NAMES,
  ZzfxRenderError,
  literalValue,
  readZzfxParams,
};
