'use strict';
// file:// URIs as the service writes and reads them. The service names a
// walked file "file:///" + its path without percent-encoding it, except that a
// "%" followed by two hex digits is written "%25", and reads a URI back by
// decoding every "%" and two hex digits. URL parsers read such URIs
// differently: `new URL` ends the path at "#" or "?", and `fileURLToPath`
// rejects or misreads a "%" that starts no escape. These two functions follow
// the service, so a path survives `pathToUri` and then `uriToPath` unchanged.

const SCHEME = 'file://';
const utf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

function hexValue(byte) {
  if (byte >= 0x30 && byte <= 0x39) return byte - 0x30;
  if (byte >= 0x41 && byte <= 0x46) return byte - 0x41 + 10;
  if (byte >= 0x61 && byte <= 0x66) return byte - 0x61 + 10;
  return -1;
}

/**
 * The path the service reads from a file:// URI: the document's file and its
 * cache key. Text that does not start with "file://" comes back unchanged, and
 * so does the part after "file://" when its decoded bytes are not UTF-8.
 */
function uriToPath(uri) {
  if (!uri.startsWith(SCHEME)) return uri;
  const rest = uri.slice(SCHEME.length);
  const bytes = Buffer.from(rest, 'utf8');
  const decoded = Buffer.allocUnsafe(bytes.length);
  let length = 0;
  for (let i = 0; i < bytes.length; i++) {
    const high = bytes[i] === 0x25 && i + 2 < bytes.length ? hexValue(bytes[i + 1]) : -1;
    const low = high >= 0 ? hexValue(bytes[i + 2]) : -1;
    if (low >= 0) {
      decoded[length++] = high * 16 + low;
      i += 2;
    } else {
      decoded[length++] = bytes[i];
    }
  }
  try {
    return utf8.decode(decoded.subarray(0, length));
  } catch {
    return rest;
  }
}

/**
 * The URI the service gives a file path: backslashes become slashes, one
 * leading slash is dropped, a "%" that two hex digits follow becomes "%25",
 * and "file:///" goes in front. Nothing else is encoded.
 */
function pathToUri(path) {
  const text = path.toWellFormed().replaceAll('\\', '/').replace(/^\//, '');
  return `file:///${text.replace(/%(?=[0-9A-Fa-f]{2})/g, '%25')}`;
}

module.exports = { pathToUri, uriToPath };
