'use strict';
// One service process and the JSON-RPC traffic on its standard streams:
// requests matched to replies by id, stderr kept as a bounded tail, and the
// exit settled once the process has ended and its pipes are drained, so that
// every reply the service wrote has resolved its request by then.
//
// Messages wait in the client's own queue until the pipe takes them: the
// service reads the next message only after answering the current one, so a
// backlog stays here, where a request can still be dropped unsent.

// See client.js for why Node's modules are not simply required.
const { spawn } = process.getBuiltinModule?.('node:child_process') ?? require('node:child_process');

const { ResponseError, ServiceError, cancelledError, describeExit, exitError } = require('./errors.js');
const { FrameReader, MAX_BODY_BYTES, MAX_REPLY_BYTES, frame } = require('./framing.js');
const { checkParams } = require('./well-formed.js');

/** Ids of messages sent with the testing entry's `sendRaw`/`requestRaw` start with this; their replies go to `rawReplies`. */
const RAW_ID_PREFIX = 'raw:';

/** Longer stderr lines are split; longer trace lines are cut. */
const STDERR_LINE_LIMIT = 4096;
const TRACE_LINE_LIMIT = 10000;

/** How many replies `rawReplies` keeps, the newest. */
const RAW_REPLIES_KEPT = 100;

/** Calls a listener of the caller's; one that throws is reported and changes nothing here. */
function callListener(listener, value) {
  if (!listener) return;
  try {
    listener(value);
  } catch (error) {
    console.error(error);
  }
}

function cut(text, limit) {
  return text.length <= limit ? text : `${text.slice(0, limit)}… (${text.length - limit} more characters)`;
}

class ServiceProcess {
  /**
   * @param {object} options
   * @param {string} options.binary
   * @param {string[]} options.args
   * @param {NodeJS.ProcessEnv} [options.env] the process's environment; this process's own when not given
   * @param {string} [options.cwd]
   * @param {number} options.stderrTailLines
   * @param {(line: string) => void} [options.onStderr]
   * @param {(line: string) => void} [options.trace]
   * @param {string} [options.startHint] added to the message of a failed start
   * @param {() => void} onSpawn
   * @param {(exit: object) => void} onExit called once, after every waiting request was rejected
   */
  constructor(options, onSpawn, onExit) {
    this.options = options;
    this.onExit = onExit;
    /** Requests without a settled promise, by id. */
    this.pending = new Map();
    /** Ids of the requests written and not yet answered, oldest first: the order the service answers in. */
    this.unanswered = [];
    /** Messages not yet handed to the pipe, oldest first. */
    this.queue = [];
    this.rawWaiters = new Map();
    this.rawReplies = [];
    this.stderrLines = [];
    this.stderrPartial = '';
    this.nextId = 1;
    /** When the service last answered (Date.now()); time limits count from it. */
    this.lastAnswerAt = 0;
    this.spawned = false;
    this.exit = undefined;
    this.readError = undefined;
    /** Set when the client killed the process because its shutdown took too long. */
    this.killNote = undefined;
    this.exited = new Promise((resolve) => { this.resolveExited = resolve; });

    let child;
    try {
      if (!options.binary) throw Object.assign(new Error('no binary to start'), { code: 'ENOENT' });
      child = spawn(options.binary, options.args, { cwd: options.cwd, env: options.env, stdio: ['pipe', 'pipe', 'pipe'] });
    } catch (error) {
      // Arguments spawn refuses outright (no binary at all): a start that failed, reported like the others.
      // Nothing can be waiting yet; the client hears of the end after it has the object.
      this.child = undefined;
      this.finish({ code: null, signal: null, error }, { deferExit: true });
      return;
    }
    this.child = child;
    child.once('spawn', () => {
      this.spawned = true;
      onSpawn();
    });
    child.once('error', (error) => {
      if (!this.spawned) this.finish({ code: null, signal: null, error });
    });
    // 'close' comes after the exit and after stdout and stderr have ended.
    child.once('close', (code, signal) => this.finish({ code, signal }));
    // A write to a service that is gone fails; the exit reports why.
    child.stdin.on('error', () => {});
    child.stdin.on('drain', () => this.flush());

    const reader = new FrameReader((body) => this.receive(body), (error) => {
      this.readError = error;
      child.kill('SIGKILL');
    }, { onOversized: (bytes) => this.receiveOversized(bytes) });
    child.stdout.on('data', (chunk) => reader.push(chunk));
    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (text) => this.receiveStderr(text));
    child.stderr.on('end', () => {
      if (this.stderrPartial !== '') this.addStderrLine(this.stderrPartial);
      this.stderrPartial = '';
    });
  }

  get running() { return this.exit === undefined; }

  /** The rejection for a call made once this process has ended. */
  notRunning(method) {
    if (this.exit.error) return exitError(method, this.exit, [], this.startHint());
    return new ServiceError('not-running', `${method}: tessaly-service is not running: it ${describeExit(this.exit)}`,
      { method, exit: this.exit, stderrTail: [...this.stderrLines] });
  }

  /**
   * The JSON text of a message, or the ServiceError that refuses it: params the
   * service could not decode (it would answer without an id), or a body above
   * its limit (it would end).
   */
  encode(method, message) {
    const refusal = checkParams(method, message.params);
    if (refusal) return refusal;
    const body = JSON.stringify(message);
    const size = Buffer.byteLength(body);
    if (size > MAX_BODY_BYTES) {
      return new ServiceError('too-large',
        `${method}: the message is ${size} bytes, above the service's ${MAX_BODY_BYTES}-byte limit; it was not sent`,
        { method });
    }
    return body;
  }

  /**
   * Sends a request; resolves with its result, rejects with a ResponseError for
   * an error answer and a ServiceError when no answer counts.
   * @param {{ timeoutMs?: number, signal?: AbortSignal, onWritten?: () => void }} options
   */
  request(method, params, { timeoutMs, signal, onWritten } = {}) {
    if (!this.running) return Promise.reject(this.notRunning(method));
    if (signal?.aborted) return Promise.reject(cancelledError(method, 'before it was sent'));
    const body = this.encode(method, { jsonrpc: '2.0', id: this.nextId, method, params });
    if (typeof body !== 'string') return Promise.reject(body);
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      const entry = { id, method, resolve, reject, timer: undefined, cancelled: false, unhook: undefined };
      const item = {
        body, id, typed: true, method, written: false, dropped: false,
        onWritten: onWritten && ((error) => { if (!error) onWritten(); }),
      };
      if (timeoutMs !== undefined) {
        const calledAt = Date.now();
        // The limit runs from the call or from the service's last answer, whichever is later:
        // a backlog the service is working through does not use up the time of the requests behind it.
        const expire = () => {
          const left = Math.max(calledAt, this.lastAnswerAt) + timeoutMs - Date.now();
          if (left > 0) {
            entry.timer = setTimeout(expire, left);
            return;
          }
          item.dropped = true;
          this.settle(entry, () => reject(new ServiceError('timeout',
            `${method}: no reply within ${timeoutMs} ms; the request was abandoned and the service goes on`, { method })));
        };
        entry.timer = setTimeout(expire, timeoutMs);
      }
      if (signal) {
        const onAbort = () => {
          if (!item.written) {
            item.dropped = true;
            this.settle(entry, () => reject(cancelledError(method, 'before it was sent')));
          } else {
            // The service is working on it and will answer; that answer settles it as cancelled.
            entry.cancelled = true;
          }
        };
        signal.addEventListener('abort', onAbort, { once: true });
        entry.unhook = () => signal.removeEventListener('abort', onAbort);
      }
      this.pending.set(id, entry);
      this.enqueue(item);
    });
  }

  /** Ends a request's wait: no timer, no abort listener, no entry left behind. */
  settle(entry, outcome) {
    if (this.pending.get(entry.id) !== entry) return;
    this.pending.delete(entry.id);
    clearTimeout(entry.timer);
    entry.unhook?.();
    outcome();
  }

  /** A notification: resolves once handed to the pipe; the service never answers it. */
  notify(method, params, { signal } = {}) {
    if (!this.running) return Promise.reject(this.notRunning(method));
    if (signal?.aborted) return Promise.reject(cancelledError(method, 'before it was sent'));
    const body = this.encode(method, { jsonrpc: '2.0', method, params });
    if (typeof body !== 'string') return Promise.reject(body);
    return new Promise((resolve, reject) => {
      let unhook;
      const item = {
        body,
        method,
        written: false,
        dropped: false,
        onWritten: (error) => {
          unhook?.();
          if (!error) resolve();
          else if (error instanceof ServiceError) reject(error);
          else reject(new ServiceError('not-running', `${method}: could not write to tessaly-service: ${error.message}`, { method, cause: error }));
        },
      };
      if (signal) {
        const onAbort = () => {
          if (item.written || item.dropped) return;
          item.dropped = true;
          reject(cancelledError(method, 'before it was sent'));
        };
        signal.addEventListener('abort', onAbort, { once: true });
        unhook = () => signal.removeEventListener('abort', onAbort);
      }
      this.enqueue(item);
    });
  }

  /** Writes a message object exactly as given, with no checks, so tests can reach the service's own limits. */
  sendRaw(message) {
    if (!this.running) return Promise.reject(this.notRunning('sendRaw'));
    const isRequest = message !== null && typeof message === 'object' && 'id' in message && 'method' in message;
    return new Promise((resolve, reject) => {
      this.enqueue({
        body: JSON.stringify(message),
        id: isRequest ? message.id : undefined,
        method: 'sendRaw',
        written: false,
        dropped: false,
        onWritten: (error) => (error ? reject(error) : resolve()),
      });
    });
  }

  requestMessage(message) {
    const reply = new Promise((resolve, reject) => this.rawWaiters.set(message.id, { method: message.method, resolve, reject }));
    reply.catch(() => {}); // when the write itself fails, that error is the one reported
    return this.sendRaw(message).then(() => reply);
  }

  kill(signal) {
    if (this.running) this.child.kill(signal);
    return this.exited;
  }

  /** Kills the process because the client's shutdown timeout ran out; the rejections say so. */
  killAfterShutdownTimeout(timeoutMs) {
    if (!this.running) return this.exited;
    this.killNote = `: the client killed it when its shutdown timeout of ${timeoutMs} ms ran out`;
    return this.kill('SIGKILL');
  }

  enqueue(item) {
    this.queue.push(item);
    this.flush();
  }

  /** Hands waiting messages to the pipe while it takes them without buffering. */
  flush() {
    if (!this.child) return;
    while (this.queue.length > 0 && this.running && !this.child.stdin.writableNeedDrain) {
      const item = this.queue.shift();
      if (item.dropped) continue;
      item.written = true;
      if (item.id !== undefined) this.unanswered.push(item.id);
      callListener(this.options.trace, `send ${cut(item.body, TRACE_LINE_LIMIT)}`);
      this.child.stdin.write(frame(item.body), (error) => item.onWritten?.(error ?? undefined));
    }
  }

  receive(body) {
    const text = body.toString('utf8');
    callListener(this.options.trace, `recv ${cut(text, TRACE_LINE_LIMIT)}`);
    let message;
    try {
      message = JSON.parse(text);
    } catch (error) {
      this.readError = new Error(`a reply that is not JSON (${error.message})`);
      this.child.kill('SIGKILL');
      return;
    }
    if (message === null || typeof message !== 'object' || 'method' in message) return;
    this.lastAnswerAt = Date.now();
    let { id } = message;
    if (id === null) {
      // The service answers strictly in order, so an answer without an id is the oldest one's.
      if (this.unanswered.length === 0) {
        this.onAnswer?.();
        this.keepRawReply(message);
        return;
      }
      id = this.unanswered.shift();
    } else {
      const at = this.unanswered.indexOf(id);
      if (at >= 0) this.unanswered.splice(at, 1);
    }
    this.onAnswer?.();
    if (typeof id === 'string' && id.startsWith(RAW_ID_PREFIX)) {
      this.keepRawReply(message);
      const waiter = this.rawWaiters.get(id);
      if (waiter) {
        this.rawWaiters.delete(id);
        waiter.resolve(message);
      }
      return;
    }
    const entry = this.pending.get(id);
    if (!entry) return; // the reply to a request that timed out
    this.settle(entry, () => {
      if (entry.cancelled) {
        entry.reject(cancelledError(entry.method, 'after it was sent; the service\'s answer was dropped'));
      } else if (message.error) {
        const { code, message: errorText, data } = message.error;
        entry.reject(new ResponseError(code, errorText, data));
      } else {
        entry.resolve(message.result);
      }
    });
  }

  /**
   * A reply too long to become a string was dropped unread: it answers the oldest
   * request waiting, as the service answers in order, which is rejected; the service
   * and the requests after it go on.
   */
  receiveOversized(bytes) {
    this.lastAnswerAt = Date.now();
    const id = this.unanswered.shift();
    this.onAnswer?.();
    if (id === undefined) return;
    const note = `the reply of ${bytes} bytes is longer than the ${MAX_REPLY_BYTES} characters a string can hold here, so it was dropped unread; the service goes on`;
    const waiter = this.rawWaiters.get(id);
    if (waiter) {
      this.rawWaiters.delete(id);
      waiter.reject(new ServiceError('reply-too-large', `${waiter.method ?? 'request'}: ${note}`, { method: waiter.method }));
      return;
    }
    const entry = this.pending.get(id);
    if (!entry) return; // the reply to a request that timed out
    this.settle(entry, () => entry.reject(entry.cancelled
      ? cancelledError(entry.method, 'after it was sent; the service\'s answer was dropped')
      : new ServiceError('reply-too-large', `${entry.method}: ${note}`, { method: entry.method })));
  }

  keepRawReply(message) {
    this.rawReplies.push(message);
    if (this.rawReplies.length > RAW_REPLIES_KEPT) this.rawReplies.shift();
  }

  receiveStderr(text) {
    this.stderrPartial += text;
    let newline;
    while ((newline = this.stderrPartial.indexOf('\n')) >= 0) {
      this.addStderrLine(this.stderrPartial.slice(0, newline));
      this.stderrPartial = this.stderrPartial.slice(newline + 1);
    }
    while (this.stderrPartial.length > STDERR_LINE_LIMIT) {
      this.addStderrLine(this.stderrPartial.slice(0, STDERR_LINE_LIMIT));
      this.stderrPartial = this.stderrPartial.slice(STDERR_LINE_LIMIT);
    }
  }

  addStderrLine(line) {
    for (let at = 0; at < line.length || at === 0; at += STDERR_LINE_LIMIT) {
      const piece = line.slice(at, at + STDERR_LINE_LIMIT);
      this.stderrLines.push(piece);
      if (this.stderrLines.length > this.options.stderrTailLines) this.stderrLines.shift();
      callListener(this.options.onStderr, piece);
    }
  }

  /** What to add to the message of a failed start. */
  startHint() {
    return this.options.startHint ? `; ${this.options.startHint}` : '';
  }

  finish(exit, { deferExit = false } = {}) {
    if (this.exit) return;
    this.exit = exit;
    // The tail is where logs look for why the service is gone, also when it never ran.
    if (exit.error) {
      this.stderrLines.push(`client: could not start ${this.options.binary}: ${exit.error.message}`);
      if (this.stderrLines.length > this.options.stderrTailLines) this.stderrLines.shift();
    }
    let note = this.readError ? ` after an unreadable reply (${this.readError.message})` : ' before replying';
    if (this.killNote) note += this.killNote;
    if (exit.error) note = this.startHint();
    const failure = (method) => exitError(method, exit, this.stderrLines, note);
    for (const entry of [...this.pending.values()]) {
      this.settle(entry, () => entry.reject(entry.cancelled
        ? cancelledError(entry.method, 'after it was sent; the service ended before answering')
        : failure(entry.method)));
    }
    for (const waiter of this.rawWaiters.values()) waiter.reject(failure(waiter.method ?? 'request'));
    this.rawWaiters.clear();
    // Messages still waiting for the pipe are never written.
    for (const item of this.queue.splice(0)) {
      if (!item.dropped && !item.typed) item.onWritten?.(failure(item.method));
    }
    this.resolveExited(exit);
    if (deferExit) process.nextTick(() => this.onExit(exit));
    else this.onExit(exit);
  }
}

module.exports = { RAW_ID_PREFIX, ServiceProcess };
