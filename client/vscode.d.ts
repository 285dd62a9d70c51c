// The VS Code adapter of tessaly-service. It imports nothing from `vscode` at
// load; the helpers that need the editor's types take the module as `vscode`.

import type { StartOptions, TessalyClient, ExitEvent } from './lib/client.js';
import type { InitializeResult, Range } from './lib/protocol.js';

/** The version of this package; the binary's `initialize` answer should carry the same. */
export declare const PACKAGE_VERSION: string;

/** The parts of a VS Code LogOutputChannel the log options write to. */
export interface LogChannel {
  info(message: string): void;
  warn(message: string): void;
  trace(message: string): void;
}

/**
 * `onStderr` and `trace` for startService(): the service's diagnostics as
 * warnings, other stderr lines as info, the wire trace at trace level with a
 * timestamp, id and method, and for replies the request's duration.
 */
export declare function logOptions(channel: LogChannel, options?: { now?: () => number }): Required<Pick<StartOptions, 'onStderr' | 'trace'>>;

export interface SuperviseOptions {
  /** Restarts allowed within windowMs; the next crash in the window gives up. Default 4. */
  maxCrashes?: number;
  /** Default 180000 (3 minutes). */
  windowMs?: number;
  /** Called before each restart with its number within the window (1 for the first). */
  onRestarting?: (attempt: number) => void;
  /** Called with the exit that was one too many; the service stays stopped. */
  onGaveUp?: (exit: ExitEvent) => void;
  now?: () => number;
}

/** Restarts the client after exits it did not request, within the limits; dispose() stops watching. */
export declare function superviseService(client: TessalyClient, options?: SuperviseOptions): { dispose(): void };

/** Undefined when the binary's version is the expected one (default: this package's); else a message naming both. */
export declare function checkVersion(initializeResult: InitializeResult | undefined, expected?: string): string | undefined;

/** The parts of the `vscode` module the helpers use. */
export interface VscodeTypes<U, R> {
  Uri: { file(path: string): U };
  Range: new (startLine: number, startCharacter: number, endLine: number, endCharacter: number) => R;
}

/** `vscode.Uri.file(uriToPath(uri))`: the editor's Uri of a file the service names. */
export declare function toVscodeUri<U>(vscode: Pick<VscodeTypes<U, unknown>, 'Uri'>, uri: string): U;
/** The editor's Range of a finding's range. */
export declare function toRange<R>(vscode: Pick<VscodeTypes<unknown, R>, 'Range'>, range: Range): R;
