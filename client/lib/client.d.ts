// The client object: start, typed requests, state and events, shutdown and restart.

import type { ChildProcess } from 'node:child_process';

import type {
  DidChangeParams, InitializeParams, InitializeResult, ParseParams, ParseResult, ScanParams, ScanResult,
} from './protocol.js';

/** Something to call `dispose()` on, as in VS Code. */
export interface Disposable {
  dispose(): void;
}

/** An event in VS Code's shape: subscribing returns a Disposable. */
export interface Event<T> {
  (listener: (value: T) => unknown, thisArgs?: unknown, disposables?: Disposable[]): Disposable;
}

/** How a process ended. */
export interface ExitInfo {
  code: number | null;
  signal: NodeJS.Signals | null;
  /** Set when the process could not be started at all (its `code` is "ENOENT", "EACCES", ...). */
  error?: Error;
}

/** What `onExit` tells: the exit, and whether this client asked for it. */
export interface ExitEvent extends ExitInfo {
  /** True after shutdown(), kill() or restart(); false when the service crashed or was killed from outside. */
  requested: boolean;
}

/**
 * "starting" from start() until the process is running; "stopping" from
 * shutdown() until it has ended; "stopped" after any end, requested or not.
 */
export type ServiceState = 'starting' | 'running' | 'stopping' | 'stopped';

export interface StateChangeEvent {
  oldState: ServiceState;
  newState: ServiceState;
}

export interface StartOptions {
  /** Path of the service executable; by default the running platform's, from its package (DEFAULT_BINARY). */
  binary?: string;
  /** Arguments for the executable: the service takes none, but a wrapper (such as setpriv) may. */
  args?: string[];
  /**
   * The Node.js executable that runs the WebAssembly service's launcher, when no
   * `binary` is given and no native package fits this platform (default
   * `process.execPath`: in an Electron host, such as an editor, that is the host,
   * which `env` must then run as Node; the default `env` does).
   */
  node?: string;
  /**
   * The environment of the service's process (default this process's own; for the
   * WebAssembly launcher, this process's own with ELECTRON_RUN_AS_NODE=1).
   */
  env?: Record<string, string | undefined>;
  /**
   * Restarts the service once it has been idle for `idleRestartMs` while holding
   * more than this many bytes in RAM (the restart repeats the last initialize).
   * Default: WASM_IDLE_RESTART_BYTES when the client chose the WebAssembly package
   * itself, whose memory never shrinks; otherwise off.
   */
  idleRestartBytes?: number;
  /** How long the service must have been idle before `idleRestartBytes` is checked, in ms (default 30000). */
  idleRestartMs?: number;
  /** Working folder of the process; a relative storage folder is resolved against it. */
  cwd?: string;
  /** Called with each line the service writes to stderr. */
  onStderr?: (line: string) => void;
  /** Called with one text line per message on the wire: "send {json}" or "recv {json}"; long lines are cut. */
  trace?: (line: string) => void;
  /** How many of the last stderr lines `stderrLines` keeps; default 200. */
  stderrTailLines?: number;
  /**
   * Time limit of every request, in milliseconds (default 60000; 0 turns it off), counted from the
   * call or from the service's last answer to any request, whichever is later.
   */
  requestTimeoutMs?: number;
}

export interface RequestOptions {
  /** Rejects the request with a ServiceError "timeout" after this many milliseconds (0: no limit); the service goes on running. */
  timeoutMs?: number;
  /** Cancels the request: dropped if not yet written, else settled as "cancelled" when its answer comes. */
  signal?: AbortSignal;
}

/** A parse result; `superseded` is true when a newer parse of the same URI replaced this call. */
export type ParseOutcome = ParseResult & { superseded?: true };

export { DEFAULT_BINARY } from './binary.js';

/**
 * 256 MiB: the default `idleRestartBytes` of a WebAssembly service, whose linear
 * memory never shrinks (it starts with about 80 MiB; a 9 MB document leaves 300).
 */
export declare const WASM_IDLE_RESTART_BYTES: number;

/**
 * One service, across restarts. Every method returns a promise and never
 * throws: a request rejects with a ResponseError when the service answers
 * with an error, and with a ServiceError when no answer can come.
 */
export declare class TessalyClient {
  /** Use startService(), or call start() after this. */
  constructor(options?: StartOptions);

  readonly state: ServiceState;
  readonly onDidChangeState: Event<StateChangeEvent>;
  /** Fires once per process, after the requests it left unanswered were rejected. */
  readonly onExit: Event<ExitEvent>;
  /** The current (or last) process. */
  readonly child: ChildProcess | undefined;
  readonly pid: number | undefined;
  /** The last lines the current (or last) process wrote to stderr, at most `stderrTailLines`. */
  readonly stderrLines: readonly string[];
  /** The answer of the last initialize that succeeded (repeated by restart()). */
  readonly initializeResult: InitializeResult | undefined;
  /** Settles when the current process has ended and its pipes are drained. */
  readonly exited: Promise<ExitInfo>;

  /** Starts a process unless one is running; does nothing after dispose(). */
  start(): this;
  initialize(params: InitializeParams, options?: RequestOptions): Promise<InitializeResult>;
  scan(params?: ScanParams, options?: RequestOptions): Promise<ScanResult>;
  /**
   * While a parse of the same URI is in flight, only the newest waits; a call it
   * replaces resolves with the newest one's result and `superseded: true`.
   */
  parse(params: ParseParams, options?: RequestOptions): Promise<ParseOutcome>;
  /** A notification: resolves once written; a newer change of the same URI replaces one still waiting for the pipe. */
  didChange(params: DidChangeParams, options?: { signal?: AbortSignal }): Promise<void>;
  /** Any method by name; the typed methods above go through it. */
  request(method: string, params?: unknown, options?: RequestOptions): Promise<unknown>;
  /**
   * Sends "shutdown" after the requests already made and waits for the process
   * to end, killing it timeoutMs (default 5000) after the service reached the
   * shutdown request (written, and every request before it answered), or after
   * timeoutMs without an answer before that. Every reply the service wrote
   * before it ended has resolved its request by then.
   */
  shutdown(options?: { timeoutMs?: number }): Promise<ExitInfo>;
  /** Stops the service as shutdown() does, for good; for `context.subscriptions`. */
  dispose(): Promise<void>;
  /**
   * Stops the process if it runs, starts a new one and repeats the last
   * initialize that succeeded; resolves with its result, or undefined if there
   * was none. Requests made while it stops the old process reject. Rejects
   * as "disposed" after dispose().
   */
  restart(options?: { timeoutMs?: number }): Promise<InitializeResult | undefined>;
  /** Waits up to timeoutMs for the process to end by itself, then kills it. */
  waitForExit(timeoutMs: number): Promise<ExitInfo>;
  /** Sends a signal (default SIGKILL) and waits for the process to end. */
  kill(signal?: NodeJS.Signals): Promise<ExitInfo>;

}

/** Starts the service; it runs until shutdown(), kill() or its own end. */
export declare function startService(options?: StartOptions): TessalyClient;
