// One line of plain text about a finding, for the demo's table and the
// report page: what it plays, or where its data is.

import {
  ZZFX_PARAM_NAMES, ZzfxRenderError, lineStarts, readZzfxParams, squeeze, textOfRange,
} from 'tessaly-service/render';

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

export function describeVariable(file, varRef) {
  if (!varRef.defUri) return `${varRef.name} (no top-level declaration found)`;
  if (!varRef.defRange) return `${varRef.name} (declared without a value)`;
  return `${varRef.name} (declared on line ${varRef.defRange.start.line + 1}): ${snippet(file, varRef.defRange, 30)}`;
}

/** The positional parameters that the renderer reads, by name; holes and defaults left out. */
export function namedParams(params) {
  const named = params.flatMap((value, i) => (value === undefined ? [] : [`${ZZFX_PARAM_NAMES[i]} ${value}`]));
  return named.length ? named.join(', ') : 'all defaults';
}

/**
 * The parameters as the renderer reads them, by name; a call it cannot read
 * is shown as its source text instead, since any list would mislead.
 */
function describeZzfx(file, finding) {
  const ref = finding.payload?.varRef;
  let params;
  try {
    params = readZzfxParams(finding, file.text);
  } catch (error) {
    if (!(error instanceof ZzfxRenderError)) throw error;
    const call = finding.range ? snippet(file, finding.range, 60) : 'a call without a range';
    return `not renderable: ${call}${ref ? `; ${describeVariable(file, ref)}` : ''}`;
  }
  const from = ref?.defRange ? ` from ${ref.name} (declared on line ${ref.defRange.start.line + 1}):` : '';
  return `params${from} ${namedParams(params)}`;
}

/** One line about `finding` of `file` (made by `sourceFile`). */
export function describe(file, finding) {
  const p = finding.payload;
  switch (finding.kind) {
    case 'zzfx.call':
      return describeZzfx(file, finding);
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
