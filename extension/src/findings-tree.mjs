// The Audio view's shape, apart from VS Code: files with findings, each with
// its findings in source order, filtered by kind.

/** Kinds in the order the filter offers them. */
export const KINDS = Object.freeze(['zzfx.call', 'zzfxm.song', 'audio.file', 'wad.synth', 'tone.synth']);

function byPosition(a, b) {
  return a.range.start.line - b.range.start.line || a.range.start.character - b.range.start.character
    || a.range.end.line - b.range.end.line || a.range.end.character - b.range.end.character;
}

/** "12 zzfx.call": the 1-based line of the finding's start and its kind. */
export function findingLabel(finding) {
  return `${finding.range.start.line + 1} ${finding.kind}`;
}

/**
 * The view's nodes.
 * @param {Iterable<{ path: string, label: string, findings: object[] }>} files
 *   every analysed file: its path, the label shown (workspace-relative) and its findings
 * @param {ReadonlySet<string> | undefined} kinds the kinds shown; all when undefined
 * @returns {{ path: string, label: string, description: string, findings: { label: string, finding: object }[] }[]}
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
      findings: shown.map((finding) => ({ label: findingLabel(finding), finding })),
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

