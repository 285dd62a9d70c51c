'use strict';
// One service process and the JSON-RPC traffic on its standard streams:
// requests matched to replies by id, stderr kept as a bounded tail, and the
// exit settled once the process has ended and its pipes are drained, so that
// every reply the service wrote has resolved its request by then.

// See client.js for why Node's modules are not simply required.
const { spawn } = process.getBuiltinModule?.('node:child_process') ?? require('node:child_process');

const { ResponseError, ServiceError, describeExit, exitError } = require('./errors.js');
const { FrameReader, MAX_BODY_BYTES, frame } = require('./framing.js');

/** Ids of messages sent with `sendRaw`/`requestRaw` start with this; their replies go to `rawReplies`. */
const RAW_ID_PREFIX = 'raw:';

/** Longer stderr lines are split; longer trace lines are cut. */
const STDERR_LINE_LIMIT = 4096;
const TRACE_LINE_LIMIT = 10000;

function cut(text, limit) {
  return text.length <= limit ? text : `${text.slice(0, limit)}… (${text.length - limit} more characters)`;
}

class ServiceProcess {
  /**
   * @param {object} options
   * @param {string} options.binary
   * @param {string[]} options.args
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
    /** @type {Map<number, { method: string, resolve: Function, reject: Function, timer?: NodeJS.Timeout }>} */
    this.pending = new Map();
    this.rawWaiters = new Map();
    this.rawReplies = [];
    this.stderrLines = [];
    this.stderrPartial = '';
    this.nextId = 1;
    this.spawned = false;
    this.exit = undefined;
    this.readError = undefined;
    this.exited = new Promise((resolve) => { this.resolveExited = resolve; });

    let child;
    try {
      if (!options.binary) throw Object.assign(new Error('no binary to start'), { code: 'ENOENT' });
      child = spawn(options.binary, options.args, { cwd: options.cwd, stdio: ['pipe', 'pipe', 'pipe'] });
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

    const reader = new FrameReader((body) => this.receive(body), (error) => {
      this.readError = error;
      child.kill('SIGKILL');
    });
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

  /** The JSON text of a message; one above the service's limit is refused, since it would end the service. */
  encode(method, message) {
    const body = JSON.stringify(message);
    const size = Buffer.byteLength(body);
    if (size > MAX_BODY_BYTES) {
      throw new ServiceError('too-large',
        `${method}: the message is ${size} bytes, above the service's ${MAX_BODY_BYTES}-byte limit; it was not sent`,
        { method });
    }
    return body;
  }

  request(method, params, timeoutMs) {
    if (!this.running) return Promise.reject(this.notRunning(method));
    const id = this.nextId++;
    let body;
    try {
      body = this.encode(method, { jsonrpc: '2.0', id, method, params });
    } catch (error) {
      return Promise.reject(error);
    }
    return new Promise((resolve, reject) => {
      const entry = { method, resolve, reject };
      if (timeoutMs !== undefined) {
        entry.timer = setTimeout(() => {
          this.pending.delete(id);
          reject(new ServiceError('timeout',
            `${method}: no reply within ${timeoutMs} ms; the request was abandoned and the service goes on`, { method }));
        }, timeoutMs);
      }
      this.pending.set(id, entry);
      // A failed write leaves the request waiting: the exit that caused it rejects it with the reason.
      this.write(body).catch(() => {});
    });
  }

  async notify(method, params) {
    if (!this.running) throw this.notRunning(method);
    const body = this.encode(method, { jsonrpc: '2.0', method, params });
    try {
      await this.write(body);
    } catch (error) {
      throw new ServiceError('not-running', `${method}: could not write to tessaly-service: ${error.message}`,
        { method, cause: error });
    }
  }

  /** Writes a message object exactly as given; no size check, so tests can reach the service's own limit. */
  async sendRaw(message) {
    if (!this.running) throw this.notRunning('sendRaw');
    return this.write(JSON.stringify(message));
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

  write(body) {
    this.options.trace?.(`send ${cut(body, TRACE_LINE_LIMIT)}`);
    return new Promise((resolve, reject) => {
      this.child.stdin.write(frame(body), (error) => (error ? reject(error) : resolve()));
    });
  }

  receive(body) {
    const text = body.toString('utf8');
    this.options.trace?.(`recv ${cut(text, TRACE_LINE_LIMIT)}`);
    let message;
    try {
      message = JSON.parse(text);
    } catch (error) {
      this.readError = new Error(`a reply that is not JSON (${error.message})`);
      this.child.kill('SIGKILL');
      return;
    }
    if (message === null || typeof message !== 'object' || 'method' in message) return;
    const { id } = message;
    if (id === null || (typeof id === 'string' && id.startsWith(RAW_ID_PREFIX))) {
      this.rawReplies.push(message);
      const waiter = this.rawWaiters.get(id);
      if (waiter) {
        this.rawWaiters.delete(id);
        waiter.resolve(message);
      }
      return;
    }
    const entry = this.pending.get(id);
    if (!entry) return; // the reply to a request that timed out
    this.pending.delete(id);
    clearTimeout(entry.timer);
    if (message.error) {
      const { code, message: text, data } = message.error;
      entry.reject(new ResponseError(code, text, data));
    } else {
      entry.resolve(message.result);
    }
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
      this.options.onStderr?.(piece);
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
    if (exit.error) note = this.startHint();
    for (const entry of this.pending.values()) {
      clearTimeout(entry.timer);
      entry.reject(exitError(entry.method, exit, this.stderrLines, note));
    }
    this.pending.clear();
    for (const waiter of this.rawWaiters.values()) {
      waiter.reject(exitError(waiter.method ?? 'request', exit, this.stderrLines, note));
    }
    this.rawWaiters.clear();
    this.resolveExited(exit);
    if (deferExit) process.nextTick(() => this.onExit(exit));
    else this.onExit(exit);
  }
}

module.exports = { RAW_ID_PREFIX, ServiceProcess };
