'use strict';
// The service as an extension drives it: typed requests, a state to ask for
// and events to follow, shutdown and restart. Every start runs a new
// ServiceProcess; the client object stays the same across restarts.

// The modules in lib/ take Node's modules through process.getBuiltinModule where
// Node has it: an ES module bundle of them has no require() for them.

const { DEFAULT_BINARY, resolveBinary } = require('./binary.js');
const { ServiceError } = require('./errors.js');
const { Emitter } = require('./events.js');
const { NewestPerKey } = require('./newest.js');
const { ServiceProcess } = require('./process.js');
const { residentBytes } = require('./resident.js');

const DEFAULT_STDERR_TAIL_LINES = 200;
const DEFAULT_SHUTDOWN_TIMEOUT_MS = 5000;
/** Every request settles: without an answer in this time it rejects as "timeout". 0 turns it off. */
const DEFAULT_REQUEST_TIMEOUT_MS = 60_000;
/**
 * A WebAssembly service's linear memory never shrinks: one large document leaves
 * it holding hundreds of MB (a 9 MB file, 300 MiB; it starts with 80). Idle this
 * long and above this many resident bytes, it is restarted; the cache makes the
 * new one's first answers cheap.
 */
const WASM_IDLE_RESTART_BYTES = 256 * 1024 * 1024;
const DEFAULT_IDLE_RESTART_MS = 30_000;

function positiveNumber(value, name) {
  if (value === undefined) return undefined;
  if (typeof value !== 'number' || !(value > 0)) throw new TypeError(`${name} must be a positive number`);
  return value;
}

/** A time limit in milliseconds; 0 or Infinity means none (undefined). */
function timeLimit(value, name) {
  if (value === undefined) return undefined;
  if (value === 0 || value === Infinity) return 0;
  return positiveNumber(value, name);
}

/** What a `parse` replaced by a newer one of its document resolves with. */
function superseded(result) {
  return result !== null && typeof result === 'object' ? { ...result, superseded: true } : result;
}

function documentKey(params) {
  return params !== null && typeof params === 'object' && typeof params.uri === 'string' ? params.uri : undefined;
}

/** One service, started, stopped and restarted as a whole. */
class TessalyClient {
  /** Use `startService`, or call `start()` after this. */
  constructor(options = {}) {
    // Without a binary option, the one of this platform's package; a start without one fails, saying why.
    // The WebAssembly package's binary is a Node script: Node runs it, by default this process's own,
    // which in an Electron host (an editor) runs as plain Node with ELECTRON_RUN_AS_NODE.
    const found = options.binary == null ? resolveBinary() : undefined;
    const wasm = found?.runtime === 'wasm';
    this.options = {
      binary: wasm ? (options.node ?? process.execPath) : found ? found.binary : options.binary,
      args: wasm ? [found.binary, ...(options.args ?? [])] : options.args ?? [],
      env: options.env ?? (wasm ? { ...process.env, ELECTRON_RUN_AS_NODE: '1' } : undefined),
      runtime: found?.runtime ?? 'given',
      cwd: options.cwd,
      onStderr: options.onStderr,
      trace: options.trace,
      stderrTailLines: positiveNumber(options.stderrTailLines, 'stderrTailLines') ?? DEFAULT_STDERR_TAIL_LINES,
      requestTimeoutMs: timeLimit(options.requestTimeoutMs, 'requestTimeoutMs') ?? DEFAULT_REQUEST_TIMEOUT_MS,
      startHint: found?.problem,
      // Linear memory never shrinks: a WebAssembly service that grew past this, once idle, is restarted.
      idleRestartBytes: positiveNumber(options.idleRestartBytes, 'idleRestartBytes') ?? (wasm ? WASM_IDLE_RESTART_BYTES : 0),
      idleRestartMs: timeLimit(options.idleRestartMs, 'idleRestartMs') ?? DEFAULT_IDLE_RESTART_MS,
    };
    this.idleTimer = undefined;
    this.currentState = 'stopped';
    this.process = undefined;
    this.exitRequested = false;
    this.lastInitialize = undefined;
    this.restarting = undefined;
    this.disposed = false;
    this.parses = new NewestPerKey('document/parse', (params, options) => this.request('document/parse', params, options), superseded);
    this.changes = new NewestPerKey('document/didChange', (params, options) => this.sendChange(params, options), () => undefined);
    this.stateEmitter = new Emitter();
    this.exitEmitter = new Emitter();
    /** Fires on every change of `state`. */
    this.onDidChangeState = this.stateEmitter.event;
    /** Fires once per process, when it has ended; `requested` is false for a crash. */
    this.onExit = this.exitEmitter.event;
  }

  /** "starting", "running", "stopping" or "stopped". */
  get state() { return this.currentState; }
  get child() { return this.process?.child; }
  get pid() { return this.process?.child?.pid; }
  /** The last lines the current (or last) process wrote to stderr. */
  get stderrLines() { return this.process?.stderrLines ?? []; }
  /** The answer of the last initialize that succeeded. */
  get initializeResult() { return this.lastInitializeResult; }
  /** Settles with the current process's ExitInfo once it has ended. */
  get exited() { return this.process?.exited ?? Promise.resolve({ code: null, signal: null }); }

  /** Starts a service process unless one is running; does nothing once disposed. */
  start() {
    if (this.process?.running || this.disposed) return this;
    this.exitRequested = false;
    const started = new ServiceProcess(this.options, () => {
      if (this.process === started && this.currentState === 'starting') this.setState('running');
    }, (exit) => {
      if (this.process !== started) return;
      this.setState('stopped');
      this.exitEmitter.fire({ ...exit, requested: this.exitRequested });
    });
    this.process = started;
    this.setState('starting');
    return this;
  }

  initialize(params, options) {
    const result = this.request('initialize', params, options);
    // restart() repeats the last initialize that the service accepted.
    result.then((answer) => {
      this.lastInitialize = params;
      this.lastInitializeResult = answer;
    }, () => {});
    return result;
  }

  scan(params = {}, options) { return this.request('workspace/scan', params, options); }

  /**
   * While a parse of the same URI is in flight, only the newest waits; one it
   * replaces resolves with the newest one's result, marked `superseded: true`.
   */
  parse(params, options = {}) {
    const key = documentKey(params);
    if (key === undefined) return this.request('document/parse', params, options);
    return this.parses.submit(key, params, options);
  }

  /**
   * A notification: resolves once written; the service never answers it. While
   * one for the same URI waits to be written, a newer one replaces it.
   */
  didChange(params, options = {}) {
    const key = documentKey(params);
    if (key === undefined) return this.sendChange(params, options);
    return this.changes.submit(key, params, options);
  }

  sendChange(params, { signal } = {}) {
    const refusal = this.refusal('document/didChange');
    if (refusal) return Promise.reject(refusal);
    return this.process.notify('document/didChange', params, { signal });
  }

  /**
   * Sends one request and resolves with its result. Rejects with a ResponseError
   * when the service answers with an error, and with a ServiceError when no
   * answer can come or counts: not running, exited, timed out, cancelled, or
   * refused before sending.
   */
  request(method, params, options = {}) {
    const refusal = this.refusal(method);
    if (refusal) return Promise.reject(refusal);
    let timeoutMs;
    try {
      timeoutMs = timeLimit(options.timeoutMs, 'timeoutMs') ?? this.options.requestTimeoutMs;
    } catch (error) {
      return Promise.reject(error);
    }
    const current = this.process;
    const answer = current.request(method, params, { timeoutMs: timeoutMs || undefined, signal: options.signal });
    if (this.options.idleRestartBytes > 0 && method !== 'shutdown') {
      // Only work grows memory: a process that has answered its initialize alone is never restarted for it.
      const settled = () => {
        if (method !== 'initialize') current.didWork = true;
        this.armIdleCheck();
      };
      answer.then(settled, settled);
    }
    return answer;
  }

  /**
   * Once nothing is waiting for `idleRestartMs`, restarts a service that holds
   * more than `idleRestartBytes` in RAM. The timer never keeps Node running.
   */
  armIdleCheck() {
    clearTimeout(this.idleTimer);
    const current = this.process;
    if (!current?.running || current.pending.size > 0) return;
    this.idleTimer = setTimeout(() => this.checkIdleMemory(current), this.options.idleRestartMs);
    this.idleTimer.unref?.();
  }

  async checkIdleMemory(current) {
    const idle = () => this.process === current && current.running && current.didWork && current.pending.size === 0
      && this.currentState === 'running' && !this.restarting && !this.disposed;
    if (!idle()) return;
    const bytes = await residentBytes(current.child?.pid);
    if (bytes === undefined || bytes <= this.options.idleRestartBytes || !idle()) return;
    this.options.trace?.(`restart: the idle service holds ${bytes} bytes, over ${this.options.idleRestartBytes}`);
    this.restart().catch(() => {});
  }

  /**
   * Asks the service to stop and waits for the process to end. Requests sent
   * before are answered first: `timeoutMs` runs from the moment the service
   * reaches the shutdown request (it is written and every request before it
   * is answered), and until then from the last answer, so a backlog is not cut
   * short and a service that answers nothing is still killed. When it kills
   * the process, the rejections of waiting requests name the timeout.
   */
  shutdown({ timeoutMs = DEFAULT_SHUTDOWN_TIMEOUT_MS } = {}) {
    const current = this.process;
    if (!current?.running) return this.exited;
    if (!current.stopping) {
      this.exitRequested = true;
      this.setState('stopping');
      current.stopping = this.stop(current, timeoutMs);
    }
    return current.stopping;
  }

  async stop(current, timeoutMs) {
    let timer;
    let resolveKill;
    const killed = new Promise((resolve) => { resolveKill = resolve; });
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => resolveKill(current.killAfterShutdownTimeout(timeoutMs)), timeoutMs);
    };
    const shutdownId = current.nextId;
    let written = false;
    let reached = false;
    // Each answer before the shutdown request's turn shows the service working through the backlog.
    const progress = () => {
      if (reached) return;
      reached = written && current.unanswered[0] === shutdownId;
      arm();
    };
    current.onAnswer = progress;
    arm();
    // The reply may never come if the service is gone; the exit decides.
    current.request('shutdown', undefined, {
      onWritten: () => {
        written = true;
        progress();
      },
    }).catch(() => {});
    const exit = await Promise.race([current.exited, killed]);
    clearTimeout(timer);
    return exit;
  }

  /** Shuts the service down for good: `start()` and `restart()` are refused after it. For `context.subscriptions`. */
  async dispose() {
    this.disposed = true;
    await this.shutdown();
  }

  /**
   * Stops the service if it runs (as `shutdown` does), starts a new process
   * and repeats the last initialize that succeeded; resolves with its result,
   * or undefined when there was none. Rejects once the client is disposed.
   */
  restart(options = {}) {
    if (this.disposed) {
      return Promise.reject(new ServiceError('disposed', 'restart: the client was disposed; start a new one instead'));
    }
    this.restarting ??= (async () => {
      try {
        if (this.process?.running) await this.shutdown(options);
        if (this.disposed) throw new ServiceError('disposed', 'restart: the client was disposed while it restarted');
        this.start();
        return this.lastInitialize === undefined ? undefined : await this.initialize(this.lastInitialize);
      } finally {
        this.restarting = undefined;
      }
    })();
    return this.restarting;
  }

  /** Waits up to `timeoutMs` for the process to end by itself, then kills it. */
  async waitForExit(timeoutMs) {
    const current = this.process;
    if (!current) return this.exited;
    let timer;
    const timedOut = new Promise((resolve) => { timer = setTimeout(resolve, timeoutMs, 'timeout'); });
    const first = await Promise.race([current.exited, timedOut]);
    clearTimeout(timer);
    if (first !== 'timeout') return first;
    return this.kill('SIGKILL');
  }

  /** Sends a signal (SIGKILL by default) and waits for the process to end. */
  kill(signal = 'SIGKILL') {
    if (!this.process) return this.exited;
    if (this.process.running) this.exitRequested = true;
    return this.process.kill(signal);
  }

  setState(state) {
    if (state === this.currentState) return;
    const oldState = this.currentState;
    this.currentState = state;
    this.stateEmitter.fire({ oldState, newState: state });
  }

  /** Why a message cannot be sent now, or undefined; the process itself refuses once it has ended. */
  refusal(method) {
    if (this.disposed && this.currentState !== 'stopping') {
      return new ServiceError('disposed', `${method}: the client was disposed`, { method });
    }
    if (!this.process) return new ServiceError('not-running', `${method}: tessaly-service was never started`, { method });
    if (this.currentState === 'stopping') {
      return new ServiceError('not-running', `${method}: tessaly-service is shutting down`, { method });
    }
    return undefined;
  }
}

/** Starts the service and connects to it; it runs until `shutdown()`, `kill()` or its own end. */
function startService(options = {}) {
  return new TessalyClient(options).start();
}

module.exports = { DEFAULT_BINARY, TessalyClient, WASM_IDLE_RESTART_BYTES, startService };
