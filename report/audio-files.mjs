// Which workspace file an audio string of a game names. A browser resolves such a
// string against the page, not the source file that holds it, and dev servers
// serve public/ (Vite) or static/ (webpack-dev-server) at the page's root, so the
// places are tried in this order:
//   1. the folder of each index.html from the source file's folder up to the
//      workspace root, nearest first, then its public/ and static/;
//   2. the workspace root;
//   3. the source file's own folder (a relative string only);
//   4. assets/, src/assets/, res/ and resources/ below the workspace root.
// The string's JavaScript escapes and its %-escapes are decoded, and a query or
// fragment (`?v=2`, `#t=1`) is dropped. Only a regular file whose real path lies
// inside the workspace's real path counts: a link out of the workspace does not,
// and a URL is never fetched. A file over 50 MB is not loaded.

import { closeSync, constants, existsSync, fstatSync, openSync, readSync, realpathSync, statSync } from 'node:fs';
import { open } from 'node:fs/promises';
import { dirname, isAbsolute, join, relative, resolve, sep } from 'node:path';

import { decodeEscapes } from 'tessaly-service/render';

export { decodeEscapes };

/** The largest audio file read to be played. */
export const AUDIO_FILE_MOST_BYTES = 50 * 1024 * 1024;

/** Folders below the workspace root where games keep their assets, tried last. */
export const ASSET_FOLDERS = ['assets', 'src/assets', 'res', 'resources'];

/** The MIME type of each audio file extension the service finds. */
export const AUDIO_MIME_TYPES = {
  '.wav': 'audio/wav', '.mp3': 'audio/mpeg', '.ogg': 'audio/ogg', '.webm': 'audio/webm',
  '.m4a': 'audio/mp4', '.aac': 'audio/aac', '.flac': 'audio/flac',
};

const URL_FORM = /^[A-Za-z][A-Za-z\d+.-]*:|^\/\//;

/** `%XX` escapes decoded, as a browser decodes a URL path; the text as it is when one is broken. */
function decodePercent(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

function realPath(path) {
  try {
    return realpathSync(path);
  } catch {
    return null;
  }
}

/** Whether `path` lies inside the folder `root` (both resolved the same way). */
export function isInside(root, path) {
  const inside = relative(root, path);
  return inside !== '' && inside !== '..' && !inside.startsWith(`..${sep}`) && !isAbsolute(inside);
}

/** The folders a string is resolved against, in order, for a source file inside `workspace`. */
function baseFolders(workspace, sourcePath, relativeString) {
  const bases = [];
  const pages = [];
  for (let folder = dirname(sourcePath); ; folder = dirname(folder)) {
    if (folder !== workspace && !isInside(workspace, folder)) break;
    if (existsSync(join(folder, 'index.html'))) pages.push(folder);
    if (folder === workspace) break;
  }
  for (const page of pages) bases.push(page, join(page, 'public'), join(page, 'static'));
  bases.push(workspace);
  if (relativeString) bases.push(dirname(sourcePath));
  for (const folder of ASSET_FOLDERS) bases.push(join(workspace, folder));
  return [...new Set(bases)];
}

/**
 * The workspace file the audio string `written` (the literal's text between its
 * quotes, escapes not decoded) of the file `sourcePath` names. Returns
 * `{ file, size, mime, tried, matches }` when found (`file` the first match,
 * `matches` every place that holds one, `tried` every place looked at, relative
 * to the workspace), else `{ reason, tried }`.
 */
export function resolveAudioFile({ workspace, sourcePath, written }) {
  if (URL_FORM.test(written)) return { reason: 'a URL: files are played only from the workspace, never fetched', tried: [] };
  const decoded = decodeEscapes(written);
  if (decoded === undefined || decoded.includes('\0')) return { reason: 'its escapes do not name a file', tried: [] };
  const path = decodePercent(decoded.replace(/[?#].*$/s, ''));
  if (path === '' || path.includes('\0') || URL_FORM.test(path)) return { reason: 'it names no file', tried: [] };
  const realWorkspace = realPath(workspace);
  if (!realWorkspace) return { reason: 'the workspace folder cannot be read', tried: [] };
  const relativeString = !path.startsWith('/');
  const tail = path.replace(/^\/+/, '');
  const tried = [];
  const matches = [];
  let tooLarge;
  for (const base of baseFolders(workspace, sourcePath, relativeString)) {
    const candidate = resolve(base, tail);
    if (!isInside(workspace, candidate)) continue;  // `..` out of the workspace
    const shown = relative(workspace, candidate);
    if (tried.includes(shown)) continue;
    tried.push(shown);
    const real = realPath(candidate);
    if (!real || !isInside(realWorkspace, real)) continue;
    let info;
    try {
      info = statSync(real);
    } catch {
      continue;
    }
    if (!info.isFile()) continue;
    if (info.size > AUDIO_FILE_MOST_BYTES) {
      tooLarge ??= shown;
      continue;
    }
    matches.push(shown);
  }
  if (matches.length === 0) {
    const reason = tooLarge ? `${tooLarge} is larger than 50 MB` : 'not found';
    return { reason, tried };
  }
  const file = join(workspace, matches[0]);
  const extension = /\.[^./\\]+$/.exec(file)?.[0].toLowerCase() ?? '';
  return { file, size: statSync(file).size, mime: AUDIO_MIME_TYPES[extension] ?? 'application/octet-stream', tried, matches };
}

/**
 * The bytes of a file `resolveAudioFile` found, checked again as they are read:
 * the file may have been replaced meanwhile (by a link out of the workspace, or a
 * larger file). Returns `{ bytes }` or `{ reason }`.
 */
export async function readAudioFile(workspace, file) {
  const realWorkspace = realPath(workspace);
  const real = realPath(file);
  if (!realWorkspace || !real || !isInside(realWorkspace, real)) return { reason: 'not found' };
  let handle;
  try {
    // Not blocking: a FIFO put in the file's place must not hold the read up.
    handle = await open(real, constants.O_RDONLY | (constants.O_NONBLOCK ?? 0));
    const info = await handle.stat();
    if (!info.isFile()) return { reason: 'not found' };
    if (info.size > AUDIO_FILE_MOST_BYTES) return { reason: 'larger than 50 MB' };
    const bytes = Buffer.alloc(info.size);
    let read = 0;
    while (read < info.size) {
      const { bytesRead } = await handle.read(bytes, read, info.size - read, read);
      if (bytesRead === 0) break;
      read += bytesRead;
    }
    return { bytes: bytes.subarray(0, read) };
  } catch (error) {
    return { reason: `cannot be read (${error.code ?? error.message})` };
  } finally {
    await handle?.close();
  }
}

/** The largest module read for a declaration another module names, as the service reads them. */
export const MODULE_MOST_BYTES = 1024 * 1024;

/**
 * The UTF-8 text of a module inside the workspace, read at once (a renderer waits for
 * it): undefined for a file outside the workspace's real path, one that is not a
 * regular file (a FIFO is never waited on), one of MODULE_MOST_BYTES or more, or one
 * that cannot be read.
 */
export function readWorkspaceText(workspace, file) {
  const realWorkspace = realPath(workspace);
  const real = realPath(file);
  if (!realWorkspace || !real || !isInside(realWorkspace, real)) return undefined;
  let fd;
  try {
    fd = openSync(real, constants.O_RDONLY | (constants.O_NONBLOCK ?? 0));
    const info = fstatSync(fd);
    if (!info.isFile() || info.size >= MODULE_MOST_BYTES) return undefined;
    const bytes = Buffer.alloc(info.size);
    let read = 0;
    while (read < info.size) {
      const got = readSync(fd, bytes, read, info.size - read, read);
      if (got === 0) break;
      read += got;
    }
    return bytes.subarray(0, read).toString('utf8');
  } catch {
    return undefined;
  } finally {
    if (fd !== undefined) closeSync(fd);
  }
}
