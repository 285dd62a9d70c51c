// file:// URIs as the service writes and reads them. URL parsers do not apply:
// the service does not percent-encode, so `new URL` cuts "a#b.js" at the "#"
// and `fileURLToPath` misreads "100% done.js".

/**
 * The path the service reads from a file:// URI, as its cache key. Other text
 * comes back unchanged.
 */
export declare function uriToPath(uri: string): string;

/**
 * The URI the service gives a file path: "file:///" + the path, with
 * backslashes as slashes and a "%" that two hex digits follow written "%25".
 */
export declare function pathToUri(path: string): string;
