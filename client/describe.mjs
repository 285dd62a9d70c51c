// One line of plain text about a finding, for the demo's table and the
// report page: what it plays, or where its data is.

import { lineStarts, squeeze, textOfRange } from './lib/source-text.js';

/** A document as the descriptions read it; `starts` are its `lineStarts`. */
export function sourceFile(text) {
  return { text, starts: lineStarts(text) };
}

/** The source text of `range` in `file`. */
export function sourceOf(file, range) {
  return textOfRange(file.text, range, file.starts);
}

/** Source text on one line, squeezed and cut to `max` characters. */
export function snippet(file, range, max = 44) {
  return squeeze(sourceOf(file, range), max);
}

/** A zero-based position as people and editors count: line:column from 1. */
export function human(pos) {
  return `${pos.line + 1}:${pos.character + 1}`;
}

function formatNumber(value) {
  return value === null ? 'inf' : String(value);
}

export function describeVariable(file, varRef) {
  if (!varRef.defUri) return `${varRef.name} (no top-level declaration found)`;
  if (!varRef.defRange) return `${varRef.name} (declared without a value)`;
  return `${varRef.name} (declared on line ${varRef.defRange.start.line + 1}): ${snippet(file, varRef.defRange, 30)}`;
}

/** The top-level, comma-separated arguments of a call, as source text. */
function splitArguments(text) {
  const parts = [];
  let depth = 0;
  let current = '';
  for (const ch of text) {
    if ('([{'.includes(ch)) depth++;
    if (')]}'.includes(ch)) depth--;
    if (ch === ',' && depth === 0) {
      parts.push(current.trim());
      current = '';
    } else {
      current += ch;
    }
  }
  parts.push(current.trim());
  return parts.filter((part) => part !== '');
}

const NUMBER_LITERAL = /^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i;

function describeZzfx(file, p) {
  if (p.varRef) return `params from ${describeVariable(file, p.varRef)}`;
  const args = sourceOf(file, p.argRange);
  if (p.params.length === 0) return `no numeric params in (${snippet(file, p.argRange)})`;
  const values = `params ${p.params.map(formatNumber).join(', ')}`;
  // Only number literals are read; say which arguments were left out, so the list is not mistaken for the call.
  const skipped = args.trim().startsWith('...') ? [] : splitArguments(args).filter((a) => !NUMBER_LITERAL.test(a));
  return skipped.length ? `${values} (not literals, skipped: ${skipped.join('; ')})` : values;
}

/** One line about `finding` of `file` (made by `sourceFile`). */
export function describe(file, finding) {
  const p = finding.payload;
  switch (finding.kind) {
    case 'zzfx.call':
      return describeZzfx(file, p);
    case 'zzfxm.song':
      if (p.varRef) return `song from ${describeVariable(file, p.varRef)}`;
      return `inline song ${snippet(file, p.argRange)}`;
    case 'audio.file':
      return `file ${p.path}`;
    case 'wad.synth':
      if (p.varRef) return `settings from ${describeVariable(file, p.varRef)}`;
      if (p.unresolved) return `settings not recognised: ${snippet(file, p.argRange)}`;
      return `inline settings ${snippet(file, p.argRange, 50)}`;
    case 'tone.synth': {
      const synth = p.voiceType ? `${p.synthType} of ${p.voiceType}` : p.synthType;
      if (p.varRef) return `${synth}, note from ${describeVariable(file, p.varRef)}`;
      return `${synth} plays ${snippet(file, p.argRange)}`;
    }
    default:
      return JSON.stringify(p);
  }
}
