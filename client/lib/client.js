'use strict';
// The service as an extension drives it: typed requests, a state to ask for
// and events to follow, shutdown and restart. Every start runs a new
// ServiceProcess; the client object stays the same across restarts.

// The modules in lib/ take Node's modules through process.getBuiltinModule where
// Node has it: an ES module bundle of them has no require() for them.

const { DEFAULT_BINARY, resolveBinary } = require('./binary.js');
const { ServiceError } = require('./errors.js');
const { Emitter } = require('./events.js');
const { RAW_ID_PREFIX, ServiceProcess } = require('./process.js');

const DEFAULT_STDERR_TAIL_LINES = 200;
const DEFAULT_SHUTDOWN_TIMEOUT_MS = 5000;

function positiveNumber(value, name) {
  if (value === undefined) return undefined;
  if (typeof value !== 'number' || !(value > 0)) throw new TypeError(`${name} must be a positive number`);
  return value;
}

/** One service, started, stopped and restarted as a whole. */
class TessalyClient {
  /** Use `startService`, or call `start()` after this. */
  constructor(options = {}) {
    // Without a binary option, the one of this platform's package; a start without one fails, saying why.
    const found = options.binary == null ? resolveBinary() : undefined;
    this.options = {
      binary: found ? found.binary : options.binary,
      args: options.args ?? [],
      cwd: options.cwd,
      onStderr: options.onStderr,
      trace: options.trace,
      stderrTailLines: positiveNumber(options.stderrTailLines, 'stderrTailLines') ?? DEFAULT_STDERR_TAIL_LINES,
      requestTimeoutMs: positiveNumber(options.requestTimeoutMs, 'requestTimeoutMs'),
      startHint: found?.problem,
    };
    this.currentState = 'stopped';
    this.process = undefined;
    this.exitRequested = false;
    this.lastInitialize = undefined;
    this.restarting = undefined;
    this.nextRawId = 1;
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
  /** Replies to messages sent with sendRaw/requestRaw, and replies with a null id. */
  get rawReplies() { return this.process?.rawReplies ?? []; }
  /** Settles with the current process's ExitInfo once it has ended. */
  get exited() { return this.process?.exited ?? Promise.resolve({ code: null, signal: null }); }

  /** Starts a service process unless one is running. */
  start() {
    if (this.process?.running) return this;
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
    result.then(() => { this.lastInitialize = params; }, () => {});
    return result;
  }

  scan(params = {}, options) { return this.request('workspace/scan', params, options); }

  parse(params, options) { return this.request('document/parse', params, options); }

  /** A notification: resolves once written; the service never answers it. */
  didChange(params) {
    const refusal = this.refusal('document/didChange');
    if (refusal) return Promise.reject(refusal);
    return this.process.notify('document/didChange', params);
  }

  /**
   * Sends one request and resolves with its result. Rejects with a ResponseError
   * when the service answers with an error, and with a ServiceError when no
   * answer can come: not running, exited, timed out, or too large to send.
   */
  request(method, params, options = {}) {
    const refusal = this.refusal(method);
    if (refusal) return Promise.reject(refusal);
    let timeoutMs;
    try {
      timeoutMs = positiveNumber(options.timeoutMs, 'timeoutMs') ?? this.options.requestTimeoutMs;
    } catch (error) {
      return Promise.reject(error);
    }
    return this.process.request(method, params, timeoutMs);
  }

  /**
   * Asks the service to stop and waits for the process to end; kills it with
   * SIGKILL if it has not ended after `timeoutMs`. Replies the service wrote
   * before it ended have all been delivered by then.
   */
  shutdown({ timeoutMs = DEFAULT_SHUTDOWN_TIMEOUT_MS } = {}) {
    const current = this.process;
    if (!current?.running) return this.exited;
    if (!current.stopping) {
      this.exitRequested = true;
      this.setState('stopping');
      // The reply may never come if the service is gone; the exit decides.
      current.request('shutdown', undefined).catch(() => {});
      current.stopping = this.waitForExit(timeoutMs);
    }
    return current.stopping;
  }

  /** Shuts the service down; for `context.subscriptions`. */
  async dispose() {
    await this.shutdown();
  }

  /**
   * Stops the service if it runs (as `shutdown` does), starts a new process
   * and repeats the last initialize that succeeded; resolves with its result,
   * or undefined when there was none.
   */
  restart(options = {}) {
    this.restarting ??= (async () => {
      try {
        if (this.process?.running) await this.shutdown(options);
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

  /**
   * Writes one message object exactly as given, for messages the typed methods
   * cannot express. Give ids made by `rawId()` (or no id) so that any reply is
   * captured in `rawReplies`.
   */
  sendRaw(message) {
    const refusal = this.refusal('sendRaw');
    return refusal ? Promise.reject(refusal) : this.process.sendRaw(message);
  }

  /** A fresh id for `sendRaw`; a reply to it is kept in `rawReplies`. */
  rawId() { return `${RAW_ID_PREFIX}${this.nextRawId++}`; }

  /** Sends a request with params written exactly as given (undefined leaves them out); resolves with the whole response. */
  requestRaw(method, params) {
    const message = { jsonrpc: '2.0', id: this.rawId(), method };
    if (params !== undefined) message.params = params;
    return this.requestMessage(message);
  }

  /** Sends a complete request message whose id came from `rawId()`; resolves with the whole response. */
  requestMessage(message) {
    const refusal = this.refusal(message.method ?? 'request');
    return refusal ? Promise.reject(refusal) : this.process.requestMessage(message);
  }

  setState(state) {
    if (state === this.currentState) return;
    const oldState = this.currentState;
    this.currentState = state;
    this.stateEmitter.fire({ oldState, newState: state });
  }

  /** Why a message cannot be sent now, or undefined; the process itself refuses once it has ended. */
  refusal(method) {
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

module.exports = { DEFAULT_BINARY, TessalyClient, startService };
