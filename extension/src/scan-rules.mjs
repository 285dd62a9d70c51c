// Which files a workspace scan lists, as the service's walk decides it: the
// folders it never enters, the extensions it takes, and the user's include and
// exclude globs, matched as the service matches them (byte for byte on the
// UTF-8 path relative to the folder). A watched change is judged by these rules,
// so that a file the scan would not list (a bundle in dist/, a package in
// node_modules/, an excluded vendor/ file) is never parsed because it changed.
// tests/extension/scan-rules.test.mjs holds these rules to the service's walk.

import { isAbsolute, relative, sep } from 'node:path';

/** Folders the walk never enters, at any depth below the root (case-sensitive). */
export const SKIPPED_FOLDERS = Object.freeze(['node_modules', '.git', 'dist', 'build', 'target', 'out', '.turbo', '.next', 'coverage']);

/** Extensions the walk takes when no include glob is given (case-sensitive). */
export const SOURCE_EXTENSIONS = Object.freeze(['ts', 'js', 'tsx', 'jsx', 'mjs', 'cjs']);

/** Extensions of the pages whose inline scripts a walk under the extended rules takes too. */
export const PAGE_EXTENSIONS = Object.freeze(['html', 'htm']);

/** Text as a string of its UTF-8 bytes, one character each: the matcher compares bytes. */
const bytes = (text) => Buffer.from(text, 'utf8').toString('latin1');

const segments = (text) => text.split('/').filter((s) => s.length > 0);

/** One pattern segment against one path segment: `*` any run of bytes, `?` one byte. */
function matchSegment(pattern, text) {
  let j = 0;
  let t = 0;
  let star = -1;
  let starText = 0;
  while (t < text.length) {
    if (j < pattern.length && (pattern[j] === '?' || pattern[j] === text[t])) {
      j++;
      t++;
    } else if (j < pattern.length && pattern[j] === '*') {
      star = j;
      starText = t;
      j++;
    } else if (star >= 0) {
      t = ++starText;
      j = star + 1;
    } else {
      return false;
    }
  }
  while (j < pattern.length && pattern[j] === '*') j++;
  return j === pattern.length;
}

/**
 * Whether the path (relative, slashes) matches the glob: `**` any number of whole
 * segments, `*` and `?` inside one; everything else literal, anchored at both ends.
 * One row per pattern segment, as the service does it: linear in the path.
 */
export function globMatch(pattern, path) {
  const p = segments(bytes(pattern));
  const s = segments(bytes(path));
  const n = s.length;
  let row = Array(n + 1).fill(false);
  row[n] = true;
  for (let k = p.length - 1; k >= 0; k--) {
    const next = Array(n + 1).fill(false);
    if (p[k] === '**') {
      let any = false;
      for (let i = n; i >= 0; i--) next[i] = any = any || row[i];
    } else {
      for (let i = 0; i < n; i++) next[i] = row[i + 1] && matchSegment(p[k], s[i]);
    }
    row = next;
  }
  return row[0];
}

/** The extension of a file name: the text after its last dot; none when its only dot is its first character. */
function extensionOf(name) {
  const dot = name.lastIndexOf('.');
  return dot > 0 ? name.slice(dot + 1) : undefined;
}

/**
 * Whether a scan of `root` with these settings lists the file at `path` (a full path):
 * below the root, in no skipped folder, and taken by the globs or its extension.
 * @param {string} root
 * @param {string} path
 * @param {{ include?: string | null, exclude?: string | null }} [settings] empty or null: none
 * @param {{ pages?: boolean }} [rules] `pages`: the service runs the extended rules, whose walk lists HTML pages
 */
export function scanLists(root, path, { include, exclude } = {}, { pages = false } = {}) {
  const rel = relative(root, path);
  if (rel === '' || isAbsolute(rel) || rel === '..' || rel.startsWith(`..${sep}`)) return false;
  const parts = rel.split(sep);
  if (parts.slice(0, -1).some((folder) => SKIPPED_FOLDERS.includes(folder))) return false;
  const slashed = parts.join('/').replace(/\\/g, '/');
  if (exclude && globMatch(exclude, slashed)) return false;
  if (include) return globMatch(include, slashed);
  const extension = extensionOf(parts.at(-1));
  return SOURCE_EXTENSIONS.includes(extension) || (pages && PAGE_EXTENSIONS.includes(extension));
}
