// The client object: start, typed requests, state and events, shutdown and restart.

import type { ChildProcess } from 'node:child_process';
// The declaration files themselves, not vscode-jsonrpc's entry, whose other declarations
// do not compile with TypeScript's newer Map iterator types unless skipLibCheck is on.
import type { Event } from 'vscode-jsonrpc/lib/common/events.js';

import type {
  DidChangeParams, InitializeParams, InitializeResult, ParseParams, ParseResult, ResponseMessage, ScanParams,
  ScanResult,
} from './protocol.js';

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
  /** Working folder of the process; a relative storage folder is resolved against it. */
  cwd?: string;
  /** Called with each line the service writes to stderr. */
  onStderr?: (line: string) => void;
  /** Called with one text line per message on the wire: "send {json}" or "recv {json}"; long lines are cut. */
  trace?: (line: string) => void;
  /** How many of the last stderr lines `stderrLines` keeps; default 200. */
  stderrTailLines?: number;
  /** Default time limit of every request, in milliseconds; none when absent. */
  requestTimeoutMs?: number;
}

export interface RequestOptions {
  /** Rejects the request with a ServiceError "timeout" after this many milliseconds; the service goes on running. */
  timeoutMs?: number;
}

export { DEFAULT_BINARY } from './binary.js';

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
  /** Replies to messages sent with sendRaw/requestRaw, and replies with a null id, in arrival order. */
  readonly rawReplies: readonly ResponseMessage[];
  /** Settles when the current process has ended and its pipes are drained. */
  readonly exited: Promise<ExitInfo>;

  /** Starts a process unless one is running. */
  start(): this;
  initialize(params: InitializeParams, options?: RequestOptions): Promise<InitializeResult>;
  scan(params?: ScanParams, options?: RequestOptions): Promise<ScanResult>;
  parse(params: ParseParams, options?: RequestOptions): Promise<ParseResult>;
  /** A notification: resolves once written; the service never answers it. */
  didChange(params: DidChangeParams): Promise<void>;
  /** Any method by name; the typed methods above go through it. */
  request(method: string, params?: unknown, options?: RequestOptions): Promise<unknown>;
  /**
   * Sends "shutdown" and waits for the process to end, killing it after
   * timeoutMs (default 5000). Every reply the service wrote before it ended
   * has resolved its request by then.
   */
  shutdown(options?: { timeoutMs?: number }): Promise<ExitInfo>;
  /** Stops the service as shutdown() does; for `context.subscriptions`. */
  dispose(): Promise<void>;
  /**
   * Stops the process if it runs, starts a new one and repeats the last
   * initialize that succeeded; resolves with its result, or undefined if there
   * was none. Requests made while it stops the old process reject.
   */
  restart(options?: { timeoutMs?: number }): Promise<InitializeResult | undefined>;
  /** Waits up to timeoutMs for the process to end by itself, then kills it. */
  waitForExit(timeoutMs: number): Promise<ExitInfo>;
  /** Sends a signal (default SIGKILL) and waits for the process to end. */
  kill(signal?: NodeJS.Signals): Promise<ExitInfo>;

  /** Writes a message object exactly as given, with no size check; use ids from rawId() to capture replies. */
  sendRaw(message: object): Promise<void>;
  rawId(): string;
  /** Sends a request with params of any shape (undefined leaves them out); resolves with the whole response. */
  requestRaw(method: string, params?: unknown): Promise<ResponseMessage>;
  /** Sends a complete request whose id came from rawId(); resolves with the whole response. */
  requestMessage(message: { id: string; method?: string }): Promise<ResponseMessage>;
}

/** Starts the service; it runs until shutdown(), kill() or its own end. */
export declare function startService(options?: StartOptions): TessalyClient;
