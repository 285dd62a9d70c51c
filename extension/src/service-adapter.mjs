// The client as VS Code uses it: log options for a LogOutputChannel, a crash
// supervisor, the version check and URI/range conversion. Names and
// signatures are those of the client package's `tessaly-service/vscode`
// entry, which will take this module's place. Nothing here loads `vscode`:
// the functions that need it take it as an argument.

import clientPackage from '../../client/package.json' with { type: 'json' };
import { uriToPath } from '../../client/index.js';

const ID = /"id":(-?\d+|"(?:[^"\\]|\\.)*")/;
const METHOD = /"method":"((?:[^"\\]|\\.)*)"/;
/** Only the start of a traced message is searched for its id and method: the rest may be megabytes. */
const HEAD = 300;

/**
 * Options to spread into `startService()`: stderr lines go to the channel as
 * info (warn when they say so), the wire trace to its trace level, with the
 * id, the method and, for replies, how long the request took.
 * @param {{ info(s: string): void, warn(s: string): void, trace(s: string): void }} channel
 * @param {() => number} [now]
 */
export function logOptions(channel, now = () => performance.now()) {
  /** id -> { method, at } of requests sent and not yet answered. */
  const open = new Map();
  return {
    onStderr(line) {
      if (/\b(error|warning|warn|fail(ed|ure)?|fatal)\b/i.test(line)) channel.warn(line);
      else channel.info(line);
    },
    trace(line) {
      const direction = line.slice(0, 4);
      const head = line.slice(5, 5 + HEAD);
      const id = ID.exec(head)?.[1];
      const method = METHOD.exec(head)?.[1];
      let label = '';
      if (direction === 'send') {
        if (id !== undefined && method !== undefined) open.set(id, { method, at: now() });
        label = `${id === undefined ? '' : `#${id} `}${method ?? ''}`;
      } else if (direction === 'recv' && id !== undefined && open.has(id)) {
        const request = open.get(id);
        open.delete(id);
        label = `#${id} ${request.method} ${Math.round(now() - request.at)} ms`;
      } else {
        label = `${id === undefined ? '' : `#${id} `}${method ?? ''}`;
      }
      channel.trace(`${direction} ${label.trim()} ${line.slice(5)}`.replace(/ {2,}/, ' '));
    },
  };
}

/**
 * Restarts `client` after every exit it did not ask for, as long as fewer
 * than `maxCrashes` more crashes happened within the last `windowMs`; after
 * that it calls `onGaveUp` and restarts no more (until a new supervisor).
 * @param {import('../../client/index.js').TessalyClient} client
 * @param {{ maxCrashes?: number, windowMs?: number, onRestarting?: (attempt: number) => void,
 *   onGaveUp?: (exit: object) => void, now?: () => number }} [options]
 */
export function superviseService(client, options = {}) {
  const { maxCrashes = 4, windowMs = 180000, onRestarting, onGaveUp, now = Date.now } = options;
  const crashes = [];
  let stopped = false;
  const listener = client.onExit((exit) => {
    if (stopped || exit.requested) return;
    const at = now();
    crashes.push(at);
    while (crashes.length > 0 && crashes[0] <= at - windowMs) crashes.shift();
    if (crashes.length > maxCrashes) {
      stopped = true;
      onGaveUp?.(exit);
      return;
    }
    onRestarting?.(crashes.length);
    // A restart that fails ends in another exit, which counts as the next crash.
    client.restart().catch(() => {});
  });
  return {
    dispose() {
      stopped = true;
      listener.dispose();
    },
  };
}

/**
 * Undefined when the service is the version this client was made for, else a
 * message naming both versions.
 */
export function checkVersion(initializeResult, expected = clientPackage.version) {
  const actual = initializeResult?.version;
  if (actual === expected) return undefined;
  return `tessaly-service ${actual === undefined ? '(no version)' : actual} answered, but the extension was built for ${expected}`;
}

/** The editor's URI of a file:// URI the service wrote; never Uri.parse, which reads "#" and "?" as URI syntax. */
export function toVscodeUri(vscode, uri) {
  return vscode.Uri.file(uriToPath(uri));
}

/** The editor's Range of a range the service wrote. */
export function toRange(vscode, range) {
  return new vscode.Range(range.start.line, range.start.character, range.end.line, range.end.character);
}
