// The Audio view's shape, apart from VS Code: files with findings, each with
// its findings in source order, filtered by kind.

/** Kinds in the order the filter offers them. */
export const KINDS = Object.freeze(['zzfx.call', 'zzfxm.song', 'audio.file', 'wad.synth', 'tone.synth']);

function byPosition(a, b) {
  return a.range.start.line - b.range.start.line || a.range.start.character - b.range.start.character
    || a.range.end.line - b.range.end.line || a.range.end.character - b.range.end.character;
}

/** What each kind of finding is, in words. */
export const KIND_NAMES = Object.freeze({
  'zzfx.call': 'ZzFX sound', 'zzfxm.song': 'ZzFXM song', 'tone.synth': 'Tone.js synth', 'wad.synth': 'Wad synth',
  'audio.file': 'audio file',
});

/**
 * A finding's row: its `name` (what the sound is called, see texts.mjs soundName),
 * else its kind in words; described by its kind in words and its 1-based line.
 */
export function findingRow(finding, name) {
  const kind = KIND_NAMES[finding.kind] ?? finding.kind;
  return { label: name ?? kind, description: `${kind}, line ${finding.range.start.line + 1}` };
}

/**
 * The view's nodes.
 * @param {Iterable<{ path: string, label: string, findings: object[], names?: Map<string, string> }>} files
 *   every analysed file: its path, the label shown (workspace-relative), its findings
 *   and their names by id
 * @param {ReadonlySet<string> | undefined} kinds the kinds shown; all when undefined
 * @returns {{ path: string, label: string, description: string, findings: { label: string, description: string, finding: object }[] }[]}
 */
export function buildTree(files, kinds) {
  const nodes = [];
  for (const file of files) {
    const shown = file.findings.filter((f) => !kinds || kinds.has(f.kind)).sort(byPosition);
    if (shown.length === 0) continue;
    nodes.push({
      path: file.path,
      label: file.label,
      description: String(shown.length),
      findings: shown.map((finding) => ({ ...findingRow(finding, file.names?.get(finding.id)), finding })),
    });
  }
  // Code-unit order, the same on every machine, unlike localeCompare.
  nodes.sort((a, b) => (a.label < b.label ? -1 : a.label > b.label ? 1 : a.path < b.path ? -1 : a.path > b.path ? 1 : 0));
  return nodes;
}

/** The finding of `findings` whose range holds `pos`, the innermost if they nest. */
export function findingAt(findings, pos) {
  const before = (a, b) => a.line < b.line || (a.line === b.line && a.character <= b.character);
  let best;
  for (const finding of findings) {
    if (!before(finding.range.start, pos) || !before(pos, finding.range.end)) continue;
    if (!best || before(best.range.start, finding.range.start)) best = finding;
  }
  return best;
}


/**
 * A text that changes whenever the view's rows would: the files and, for
 * each finding, its id, kind, range and name. Equal texts need no refresh.
 * @param {Map<string, { findings: object[] }>} files
 */
export function treeSignature(files) {
  const parts = [];
  for (const [path, entry] of files) {
    const findings = entry.findings.map((f) => `${f.id}|${f.kind}|${f.range.start.line}:${f.range.start.character}-${f.range.end.line}:${f.range.end.character}|${entry.names?.get(f.id) ?? ''}`);
    parts.push(`${path}\u0000${findings.join('\u0000')}`);
  }
  return parts.sort().join('\u0001');
}
