// One line of plain text about a finding, for the demo's table and the
// report page: what it plays, or where its data is.

import { relative } from 'node:path';

import { pathToUri, uriToPath } from 'tessaly-service';
import {
  LinkedSourceError, ZZFX_PARAM_NAMES, ZzfxRenderError, lineStarts, linkedSource, readZzfxParams, squeeze, textOfRange,
} from 'tessaly-service/render';

import { readWorkspaceText } from './audio-files.mjs';

/**
 * A document as the descriptions read it; `starts` are its `lineStarts`. Given its
 * `path` and `workspace` as well, declarations in other modules are read from them.
 */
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

/**
 * The finding and text its renderer reads (linkedSource): a declaration in another
 * module of `file.workspace` is read from there. Throws LinkedSourceError when it cannot be.
 */
export function linkedSourceOf(file, finding) {
  if (!file.path) return { finding, text: file.text };  // a text of no file: its own declarations only
  const readText = (uri) => (file.workspace ? readWorkspaceText(file.workspace, uriToPath(uri)) : undefined);
  return linkedSource(finding, file.text, pathToUri(file.path), readText);
}

/** The module that holds a reference's declaration, when it is not `file` itself: its path in the workspace. */
export function declaringModule(file, ref) {
  if (!ref?.defUri || !file.path) return undefined;
  const path = uriToPath(ref.defUri);
  if (path === file.path) return undefined;
  return file.workspace ? relative(file.workspace, path) : path;
}

export function describeVariable(file, varRef) {
  if (!varRef.defUri) return `${varRef.name} (no top-level declaration found)`;
  if (!varRef.defRange) return `${varRef.name} (declared without a value)`;
  const module = declaringModule(file, varRef);
  if (module) return `${varRef.name} (declared in ${module} on line ${varRef.defRange.start.line + 1})`;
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
    const linked = linkedSourceOf(file, finding);
    params = readZzfxParams(linked.finding, linked.text);
  } catch (error) {
    if (!(error instanceof ZzfxRenderError) && !(error instanceof LinkedSourceError)) throw error;
    const call = finding.range ? snippet(file, finding.range, 60) : 'a call without a range';
    return `not renderable: ${call}${ref ? `; ${describeVariable(file, ref)}` : ''}`;
  }
  const module = declaringModule(file, ref);
  const where = module ? `in ${module} on line` : 'on line';
  const from = ref?.defRange ? ` from ${ref.name} (declared ${where} ${ref.defRange.start.line + 1}):` : '';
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
