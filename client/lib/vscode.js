'use strict';
// What a VS Code extension needs around the client: the log channel, a restart
// policy, a version check and the editor's URI and range types. Nothing here
// loads `vscode`; the functions that need it take the module as an argument, so
// the package loads in tests and bundles without the editor.

const { uriToPath } = require('./uri.js');
const { version: PACKAGE_VERSION } = require('../package.json');

/** Requests whose reply never came (abandoned, or the process ended) are forgotten past this many. */
const TIMED_REQUESTS_KEPT = 10_000;

/** The start of a traced message: id and method, read without parsing the (possibly cut) JSON. */
const ID_PATTERN = /^\{"jsonrpc":"2\.0","id":(-?\d+|"(?:[^"\\]|\\.)*"|null)/;
const METHOD_PATTERN = /"method":"((?:[^"\\]|\\.)*)"/;

function clock(date) {
  return date.toISOString().slice(11, 23);
}

/**
 * Options for `startService()` that log into a LogOutputChannel: the service's
 * stderr lines (its diagnostics) as warnings, other lines as info, and the wire
 * trace at trace level with a timestamp, the request's id and method, and for
 * replies the time the request took: "12:00:01.250 recv #7 document/parse 12 ms {...}".
 * @param {{ info(line: string): void, warn(line: string): void, trace(line: string): void }} channel
 */
function logOptions(channel, { now = () => Date.now() } = {}) {
  const sent = new Map();
  return {
    onStderr(line) {
      if (line.startsWith('tessaly-service:')) channel.warn(line);
      else channel.info(line);
    },
    trace(line) {
      const at = now();
      const direction = line.slice(0, 4);
      const json = line.slice(5);
      const id = ID_PATTERN.exec(json)?.[1];
      const method = METHOD_PATTERN.exec(json.slice(0, 300))?.[1];
      let label = '';
      if (direction === 'send' && id !== undefined) {
        sent.set(id, { method, at });
        if (sent.size > TIMED_REQUESTS_KEPT) sent.delete(sent.keys().next().value);
        label = ` #${id} ${method}`;
      } else if (direction === 'send') {
        label = ` ${method}`;
      } else if (direction === 'recv' && id !== undefined) {
        const request = sent.get(id);
        sent.delete(id);
        label = request ? ` #${id} ${request.method} ${Math.round(at - request.at)} ms` : ` #${id}`;
      }
      channel.trace(`${clock(new Date(at))} ${direction}${label} ${json}`);
    },
  };
}

/**
 * Restarts `client` after an exit it did not ask for, as language clients do:
 * up to `maxCrashes` restarts within `windowMs`; the next crash inside that
 * window calls `onGaveUp(exit)` and the service stays stopped.
 * @returns {{ dispose(): void }}
 */
function superviseService(client, { maxCrashes = 4, windowMs = 180_000, onRestarting, onGaveUp, now = () => Date.now() } = {}) {
  let crashes = [];
  let disposed = false;
  const subscription = client.onExit((exit) => {
    if (disposed || exit.requested) return;
    const at = now();
    crashes = crashes.filter((time) => at - time < windowMs);
    crashes.push(at);
    if (crashes.length > maxCrashes) {
      onGaveUp?.(exit);
      return;
    }
    onRestarting?.(crashes.length);
    // A restart that fails ends in another exit, which this counts; nothing else to do with it.
    client.restart().catch(() => {});
  });
  return {
    dispose() {
      disposed = true;
      subscription.dispose();
    },
  };
}

/**
 * Undefined when the service's `initialize` answer comes from the version this
 * client expects; otherwise a message that names both versions.
 */
function checkVersion(initializeResult, expected = PACKAGE_VERSION) {
  const actual = initializeResult?.version;
  if (actual === expected) return undefined;
  return `tessaly-service binary ${actual === undefined ? 'of an unknown version' : `version ${actual}`} does not match the client's version ${expected}`;
}

/** The editor's Uri of a file the service names: `vscode.Uri.parse` would misread "#" and "?". */
function toVscodeUri(vscode, uri) {
  return vscode.Uri.file(uriToPath(uri));
}

/** The editor's Range of a finding's range (zero-based lines, UTF-16 characters, as both use). */
function toRange(vscode, range) {
  return new vscode.Range(range.start.line, range.start.character, range.end.line, range.end.character);
}

module.exports = { PACKAGE_VERSION, checkVersion, logOptions, superviseService, toRange, toVscodeUri };
