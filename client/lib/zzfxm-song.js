'use strict';
// Reads the song of a "zzfxm.song" finding from the document text: the
// instruments, patterns, sequence and BPM that zzfxM() would receive.
//
// The text is read as data, never evaluated: number literals (with signs),
// holes, `undefined` and nested array literals. A name is read as the value
// of its one `const`/`let`/`var` declaration in the same text, as songs keep
// their instruments in a variable. Anything else makes the song unrenderable
// with an error that names the expression and where it sits in the song.
//
// Hostile text is bounded: the source read for one song is at most
// MAX_SONG_SOURCE characters and MAX_SONG_NAMES declarations, checked as the
// tokens are read, and arrays are read with an explicit stack, never by recursion.

const { ZzfxRenderError, literalValue } = require('./zzfx-params.js');
const { tokenAt } = require('./source-tokens.js');
const { lineStarts, squeeze, textOfRange } = require('./source-text.js');

/** Characters of source read for one song, over all its declarations. */
const MAX_SONG_SOURCE = 1 << 20;

/** Declarations that one song may name (the song's own variable included). */
const MAX_SONG_NAMES = 16;

/** The four arguments of zzfxM(), in order; later ones are ignored as zzfxM ignores them. */
const SONG_PARTS = Object.freeze(['instruments', 'patterns', 'sequence', 'BPM']);

// --- cursors ------------------------------------------------------------------

/**
 * A cursor over one source text (the argument list or a declaration's
 * initializer), `offset` characters into the document. Every token read is
 * charged to the song's shared `budget` of characters.
 */
function cursor(source, offset, budget) {
  let at = 0;
  let charged = 0;
  const self = {
    source,
    offset,
    peek: () => tokenAt(source, at),
    next() {
      const token = tokenAt(source, at);
      if (token) {
        at = token.end;
        budget.left -= token.end - charged;
        charged = token.end;
        if (budget.left < 0) throw new ZzfxRenderError(`the song's source is longer than the ${MAX_SONG_SOURCE} characters read for one song`);
      }
      return token;
    },
    /**
     * The source of the expression that starts at `token`: up to the next comma, semicolon or
     * closing bracket outside brackets (a declaration's initializer ends at its `;`).
     */
    expressionAt(token) {
      let depth = 0;
      let end = token.end;
      for (let t = token; t && end - token.start < 200; t = tokenAt(source, t.end)) {
        if (t.type === 'punct' && '([{'.includes(t.text)) depth++;
        else if (t.type === 'punct' && ')]}'.includes(t.text) && depth-- === 0) break;
        else if (t.type === 'punct' && (t.text === ',' || t.text === ';') && depth === 0) break;
        end = t.end;
      }
      return source.slice(token.start, end);
    },
  };
  return self;
}

// --- values ---------------------------------------------------------------------

/** "patterns[0][1][4]" for a path of a part name and indexes. */
function pathText(path) {
  return path.map((step, k) => (k === 0 ? step : `[${step}]`)).join('');
}

/** The state shared by one song's reading: the document, its line starts, the budget and the declarations read. */
function songContext(text) {
  return { text, starts: lineStarts(text), budget: { left: MAX_SONG_SOURCE }, names: new Map() };
}

function refuse(ctx, cur, token, path, message) {
  const at = cur.offset + (token?.start ?? cur.source.length);
  const line = ctx.starts.findLastIndex((start) => start <= at) + 1;
  const what = token ? `\`${squeeze(cur.expressionAt(token), 60)}\` ` : '';
  throw new ZzfxRenderError(`${what}at ${pathText(path)} (line ${line}) ${message}`);
}

/**
 * The one `const`, `let` or `var` declaration of `name` in the document, as a
 * cursor at its initializer. Refuses a name declared nowhere or more than once.
 */
function declarationOf(ctx, name, use) {
  const pattern = new RegExp(`(?<![\\w$.])(?:const|let|var)\\s+${name.replace(/\$/g, '\\$')}\\s*=(?![=>])`, 'g');
  const found = [...ctx.text.matchAll(pattern)].slice(0, 2);
  if (found.length !== 1) {
    use(found.length === 0 ? 'is not declared with a value in this file' : 'is declared more than once in this file');
  }
  const start = found[0].index + found[0][0].length;
  return cursor(ctx.text.slice(start), start, ctx.budget);
}

/**
 * The value of the declaration of `name`, read once per song. A name that
 * refers back to itself is refused; the number of names read is bounded, and
 * so is the depth of this call.
 */
function nameValue(ctx, name, use, readFrom) {
  const known = ctx.names.get(name);
  if (known?.reading) use('refers to its own value');
  if (known) return known.value;
  if (ctx.names.size >= MAX_SONG_NAMES) use(`is one name more than the ${MAX_SONG_NAMES} read for one song`);
  const entry = { reading: true, value: undefined };
  ctx.names.set(name, entry);
  entry.value = readFrom(declarationOf(ctx, name, use));
  entry.reading = false;
  return entry.value;
}

/**
 * Reads one value at the cursor: a number literal with signs, `undefined`, a
 * declared name, or an array literal of such values and holes. Arrays are
 * read with an explicit stack. `path` says where the value sits in the song;
 * the paths inside it are worked out only for a message.
 */
function readValue(ctx, cur, path) {
  const stack = []; // the open arrays, outermost first
  // Where the element being read sits: the open arrays' lengths so far are its indexes.
  const where = (depth = stack.length) => [...path, ...stack.slice(0, depth).map((open) => open.length)];
  for (;;) {
    // A value, or inside an array a hole or the closing bracket.
    let token = cur.next();
    let value;
    const top = stack[stack.length - 1];
    if (top && token?.type === 'punct' && token.text === ']') {
      value = stack.pop();
    } else if (top && token?.type === 'punct' && token.text === ',') {
      top.push(undefined); // a hole
      continue;
    } else if (token?.type === 'punct' && token.text === '[') {
      stack.push([]);
      continue;
    } else {
      value = scalarValue(ctx, cur, token, where);
    }
    // After a value: the end, or inside an array a comma or the closing bracket.
    for (;;) {
      const parent = stack[stack.length - 1];
      if (!parent) return value;
      parent.push(value);
      token = cur.next();
      if (token?.type === 'punct' && token.text === ',') break;
      if (token?.type !== 'punct' || token.text !== ']') refuse(ctx, cur, token, where(stack.length - 1), 'is not a comma or the end of the array');
      value = stack.pop();
    }
  }
}

/** A number literal with any + and - signs, `undefined`, or a declared name's value; `where()` gives its path. */
function scalarValue(ctx, cur, token, where) {
  const first = token;
  let negative = false;
  while (token?.type === 'punct' && (token.text === '-' || token.text === '+')) {
    if (token.text === '-') negative = !negative;
    token = cur.next();
  }
  if (token?.type === 'number') {
    const literal = literalValue(token.text);
    if (literal.error) refuse(ctx, cur, first, where(), literal.error);
    return negative ? -literal.value : literal.value;
  }
  // A name stands for its declaration's value only on its own: `note(3)` and `a.b` are not read.
  const after = token?.type === 'name' ? cur.peek() : null;
  const alone = !after || (after.type === 'punct' && ',])};'.includes(after.text)) || after.text === 'as';
  if (token?.type === 'name' && token === first && alone) {
    if (token.text === 'undefined') return undefined;
    const path = where();
    const use = (message) => refuse(ctx, cur, token, path, message);
    return nameValue(ctx, token.text, use, (declaration) => readValue(ctx, declaration, path));
  }
  if (!first) refuse(ctx, cur, null, where(), 'is missing');
  return refuse(ctx, cur, first, where(), first.type === 'spread' ? 'spreads inside an array' : 'is not a number literal, an array literal or a declared name');
}

// --- the finding --------------------------------------------------------------------

/** A cursor over the document text of `range`, refused beyond the size read for one song before any token is read. */
function rangeCursor(ctx, range) {
  const offset = Math.min(ctx.text.length, (ctx.starts[range.start.line] ?? ctx.text.length) + range.start.character);
  const source = textOfRange(ctx.text, range, ctx.starts);
  if (source.length > MAX_SONG_SOURCE) throw new ZzfxRenderError(`the song's source is longer than the ${MAX_SONG_SOURCE} characters read for one song`);
  return cursor(source, offset, ctx.budget);
}

/**
 * Reads the arguments of the finding's call: up to four values, where a
 * spread of an array literal or of a declared name gives its elements. Stops
 * after the fourth value: zzfxM() ignores the rest (the tracker's metadata).
 */
function readArguments(ctx, finding) {
  const args = [];
  const lists = [{ cur: rangeCursor(ctx, finding.payload.argRange), close: null }];
  while (args.length < SONG_PARTS.length && lists.length) {
    const list = lists[lists.length - 1];
    const path = [SONG_PARTS[args.length]];
    const token = list.cur.peek();
    if (!token || (list.close && token.type === 'punct' && token.text === list.close)) {
      lists.pop(); // the end of the arguments or of a spread array
      if (token) list.cur.next();
      if (list.close) endOfArgument(ctx, lists[lists.length - 1].cur, path, null); // after the spread, in the arguments
      continue;
    }
    if (list.close && token.type === 'punct' && token.text === ',') {
      list.cur.next();
      args.push(undefined); // a hole in a spread array
      continue;
    }
    if (token.type === 'spread') {
      if (list.close) refuse(ctx, list.cur, token, path, 'spreads inside a spread array');
      list.cur.next();
      lists.push(spreadList(ctx, list.cur, path));
      continue;
    }
    args.push(readValue(ctx, list.cur, path));
    endOfArgument(ctx, list.cur, path, list.close);
  }
  return args;
}

/** After a value in a list that ends with `close` (null: the argument list): a comma, consumed, or the end, left. */
function endOfArgument(ctx, cur, path, close) {
  const after = cur.peek();
  if (after?.type === 'punct' && after.text === ',') cur.next();
  else if (close ? !(after?.type === 'punct' && after.text === close) : after) {
    refuse(ctx, cur, after, path, 'is not a comma or the end of the list');
  }
}

/** The list that `...x` spreads: an array literal's elements, or those of a declared name's array literal. */
function spreadList(ctx, cur, path) {
  const token = cur.peek();
  if (token?.type === 'punct' && token.text === '[') {
    cur.next();
    return { cur, close: ']' };
  }
  if (token?.type === 'name' && token.text !== 'undefined') {
    cur.next();
    const use = (message) => refuse(ctx, cur, token, path, message);
    const entry = { reading: true };
    if (ctx.names.has(token.text)) use('is spread twice in one call');
    ctx.names.set(token.text, entry);
    const ref = ctx.varRef?.name === token.text ? ctx.varRef : null;
    if (ref && !ref.defRange) use('is declared without a value, or not at the top level of this file');
    const declaration = ref ? rangeCursor(ctx, ref.defRange) : declarationOf(ctx, token.text, use);
    const open = declaration.next();
    if (open?.type !== 'punct' || open.text !== '[') use('is spread, but its value is not an array literal');
    return { cur: declaration, close: ']' };
  }
  return refuse(ctx, cur, token, path, 'spreads something other than an array literal or a declared name');
}

/**
 * Reads the song of a "zzfxm.song" finding from `text`, the full document
 * text the finding was made from. Returns { instruments, patterns, sequence, bpm }
 * as zzfxM() would receive them (`bpm` undefined for its default); their
 * shapes are not checked here. Throws ZzfxRenderError naming the expression
 * that cannot be read.
 * @param {import('./protocol.js').Finding} finding
 * @param {string} text
 */
function readZzfxmSong(finding, text) {
  if (finding.kind !== 'zzfxm.song') throw new ZzfxRenderError(`a "${finding.kind}" finding is not a ZzFXM song`);
  const ctx = { ...songContext(text), varRef: finding.payload.varRef };
  const [instruments, patterns, sequence, bpm] = readArguments(ctx, finding);
  return { instruments, patterns, sequence, bpm };
}

module.exports = {
  MAX_SONG_NAMES,
  MAX_SONG_SOURCE,
  readZzfxmSong,
};
