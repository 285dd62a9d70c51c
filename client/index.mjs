// A small client for tessaly-service: starts the binary as a child process,
// talks JSON-RPC to it over the child's stdin/stdout through vscode-jsonrpc,
// and stops it cleanly. Types of every params, result and finding are in
// index.d.ts; the JSDoc below mirrors them for plain JavaScript users.

import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';

// vscode-jsonrpc is CommonJS; require() also honours NODE_PATH, which ESM
// imports do not, so the client works wherever the packages were installed.
const require = createRequire(import.meta.url);
const rpc = require('vscode-jsonrpc/node.js');

/** Where scripts/build.sh puts the service, relative to the repository root. */
export const DEFAULT_BINARY = 'build/tessaly-service';

/**
 * @typedef {{ line: number, character: number }} Pos
 * @typedef {{ start: Pos, end: Pos }} Range
 * @typedef {{ start: number, end: number }} ByteRange
 * @typedef {{ name: string, defUri?: string, defRange?: Range }} VarRef
 * @typedef {{ id: string, range: Range, byteRange: ByteRange }} FindingBase
 * @typedef {FindingBase & { kind: 'zzfx.call', payload: { params: (number|null)[], argRange: Range, varRef?: VarRef } }} ZzfxCallFinding
 * @typedef {FindingBase & { kind: 'zzfxm.song', payload: { argRange: Range, varRef?: VarRef } }} ZzfxmSongFinding
 * @typedef {FindingBase & { kind: 'audio.file', payload: { path: string, pathRange: Range } }} AudioFileFinding
 * @typedef {FindingBase & { kind: 'wad.synth', payload: { argRange: Range, varRef?: VarRef, unresolved?: boolean } }} WadSynthFinding
 * @typedef {FindingBase & { kind: 'tone.synth', payload: { synthType: string, voiceType?: string, argRange: Range, varRef?: VarRef } }} ToneSynthFinding
 * @typedef {ZzfxCallFinding | ZzfxmSongFinding | AudioFileFinding | WadSynthFinding | ToneSynthFinding} Finding
 *
 * @typedef {{ workspaceRoot: string, storageUri: string }} InitializeParams
 * @typedef {{ version: string, capabilities: { scan: boolean, parse: boolean, incremental: boolean }, degraded?: true }} InitializeResult
 * @typedef {{ candidates?: string[] | null, include?: string | null, exclude?: string | null, maxFiles?: number | null }} ScanParams
 * @typedef {{ uri: string, contentHash: string, hasCandidate: boolean }} ScanMatch
 * @typedef {{ matches: ScanMatch[] }} ScanResult
 * @typedef {{ uri: string, text: string }} ParseParams
 * @typedef {{ uri: string, findings: Finding[] }} ParseResult
 * @typedef {{ uri: string, text: string }} DidChangeParams
 *
 * @typedef {{ code: number | null, signal: string | null }} ExitInfo
 * @typedef {{ jsonrpc: '2.0', id: unknown, result?: unknown, error?: { code: number, message: string } }} ResponseMessage
 *
 * @typedef {object} StartOptions
 * @property {string} [binary] path of the service executable (default build/tessaly-service)
 * @property {string[]} [args] arguments for the executable (the service takes none; useful when `binary` is a wrapper)
 * @property {string} [cwd] working directory of the child (relative storage paths resolve against it)
 * @property {(line: string) => void} [onStderr] called with each line the service writes to stderr
 */

/** Ids of messages sent with `sendRaw`/`requestRaw` start with this, so their replies never reach vscode-jsonrpc. */
const RAW_ID_PREFIX = 'raw:';

/** A reply to a raw message, or one with a null id, which vscode-jsonrpc could only log. */
function isRawReply(message) {
  if ('method' in message) return false;
  return message.id === null || (typeof message.id === 'string' && message.id.startsWith(RAW_ID_PREFIX));
}

/**
 * Passes every message on to the connection except the replies that
 * `isRawReply` picks, which go to `onRawReply`. The rest delegates to the
 * stream reader.
 * @implements {import('vscode-jsonrpc').MessageReader}
 */
class RawReplyTap {
  constructor(inner, onRawReply) {
    this.inner = inner;
    this.onRawReply = onRawReply;
  }
  get onError() { return this.inner.onError; }
  get onClose() { return this.inner.onClose; }
  get onPartialMessage() { return this.inner.onPartialMessage; }
  listen(callback) {
    return this.inner.listen((message) => {
      if (isRawReply(message)) this.onRawReply(message);
      else callback(message);
    });
  }
  dispose() { this.inner.dispose(); }
}

/**
 * Hands the connection a writer whose writes never reject. vscode-jsonrpc
 * rethrows a failed request write from inside a promise executor, where
 * nothing can catch it; a write fails only when the service is gone, and its
 * exit then rejects every pending request anyway.
 * @implements {import('vscode-jsonrpc').MessageWriter}
 */
class QuietWriter {
  constructor(inner) {
    this.inner = inner;
  }
  get onError() { return this.inner.onError; }
  get onClose() { return this.inner.onClose; }
  write(message) { return this.inner.write(message).catch(() => {}); }
  end() { this.inner.end(); }
  dispose() { this.inner.dispose(); }
}

/** One running service process and its JSON-RPC connection. */
export class TessalyClient {
  /**
   * Use `startService` instead of calling this directly.
   * @param {import('node:child_process').ChildProcess} child
   * @param {StartOptions} options
   */
  constructor(child, options) {
    this.child = child;
    /** @type {string[]} every line the service wrote to stderr so far */
    this.stderrLines = [];
    /** @type {ResponseMessage[]} replies to raw messages and replies with a null id, in arrival order */
    this.rawReplies = [];
    this.rawWaiters = new Map();
    this.nextRawId = 1;

    /** @type {Promise<ExitInfo>} settles when the process has ended and its pipes are closed */
    this.exited = new Promise((resolve) => {
      child.once('error', (error) => {
        this.stderrLines.push(`client: could not start ${options.binary}: ${error.message}`);
        resolve({ code: null, signal: null, error });
      });
      child.once('close', (code, signal) => resolve({ code, signal }));
    });
    this.exited.then(() => {
      this.connection.dispose();
      for (const [, waiter] of this.rawWaiters) waiter.reject(new Error('service exited before replying'));
      this.rawWaiters.clear();
    });

    let partial = '';
    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (chunk) => {
      partial += chunk;
      let newline;
      while ((newline = partial.indexOf('\n')) >= 0) {
        const line = partial.slice(0, newline);
        partial = partial.slice(newline + 1);
        this.stderrLines.push(line);
        options.onStderr?.(line);
      }
    });
    // A service that died leaves a broken pipe; the write error is reported
    // through the rejected request, not as an unhandled stream error.
    child.stdin.on('error', () => {});

    const reader = new RawReplyTap(new rpc.StreamMessageReader(child.stdout),
      (reply) => this.receiveRawReply(reply));
    this.writer = new rpc.StreamMessageWriter(child.stdin);
    this.connection = rpc.createMessageConnection(reader, new QuietWriter(this.writer));
    this.connection.listen();
  }

  /** The child's process id. */
  get pid() { return this.child.pid; }

  /**
   * Names the workspace root and the directory for the cache file.
   * @param {InitializeParams} params
   * @returns {Promise<InitializeResult>}
   */
  initialize(params) { return this.connection.sendRequest('initialize', params); }

  /**
   * Lists the workspace's source files (or the given candidates) with their
   * content hash and whether a cheap text test sees possible audio code.
   * @param {ScanParams} [params]
   * @returns {Promise<ScanResult>}
   */
  scan(params = {}) { return this.connection.sendRequest('workspace/scan', params); }

  /**
   * Returns the findings of one document whose full text is sent along.
   * @param {ParseParams} params
   * @returns {Promise<ParseResult>}
   */
  parse(params) { return this.connection.sendRequest('document/parse', params); }

  /**
   * Tells the service a document's text changed; never answered.
   * Resolves once the message is written.
   * @param {DidChangeParams} params
   * @returns {Promise<void>}
   */
  didChange(params) { return this.connection.sendNotification('document/didChange', params); }

  /**
   * Asks the service to stop and waits for the process to end. If it has not
   * ended after `timeoutMs` (hung, or the request could not be delivered), it
   * is killed with SIGKILL.
   * @param {{ timeoutMs?: number }} [options]
   * @returns {Promise<ExitInfo>}
   */
  async shutdown({ timeoutMs = 5000 } = {}) {
    if (this.child.exitCode === null && this.child.signalCode === null) {
      // The reply may never come if the service is gone; the exit decides.
      this.connection.sendRequest('shutdown').catch(() => {});
    }
    return this.waitForExit(timeoutMs);
  }

  /**
   * Waits up to `timeoutMs` for the process to end by itself, then kills it.
   * @param {number} timeoutMs
   * @returns {Promise<ExitInfo>}
   */
  async waitForExit(timeoutMs) {
    let timer;
    const timedOut = new Promise((resolve) => { timer = setTimeout(resolve, timeoutMs, 'timeout'); });
    const first = await Promise.race([this.exited, timedOut]);
    clearTimeout(timer);
    if (first === 'timeout') {
      this.child.kill('SIGKILL');
      return this.exited;
    }
    return first;
  }

  /**
   * Sends a signal to the service (SIGKILL by default) and waits for it to end.
   * @param {NodeJS.Signals} [signal]
   * @returns {Promise<ExitInfo>}
   */
  kill(signal = 'SIGKILL') {
    this.child.kill(signal);
    return this.exited;
  }

  /**
   * Writes one message object exactly as given, for messages the typed methods
   * cannot express (params of any JSON shape, a notification-only method sent
   * with an id). Give ids made by `rawId()` (or no id) so that any reply is
   * captured in `rawReplies`.
   * @param {object} message
   * @returns {Promise<void>}
   */
  sendRaw(message) { return this.writer.write(message); }

  /** A fresh id for `sendRaw`; a reply to it is kept in `rawReplies`. */
  rawId() { return `${RAW_ID_PREFIX}${this.nextRawId++}`; }

  /**
   * Sends a request whose params are written exactly as given (`undefined`
   * leaves the member out) and resolves with the whole response message,
   * error responses included.
   * @param {string} method
   * @param {unknown} [params]
   * @returns {Promise<ResponseMessage>}
   */
  requestRaw(method, params) {
    const message = { jsonrpc: '2.0', id: this.rawId(), method };
    if (params !== undefined) message.params = params;
    return this.requestMessage(message);
  }

  /**
   * Sends a complete request message as given, whose id came from `rawId()`,
   * and resolves with the whole response message.
   * @param {{ id: string }} message
   * @returns {Promise<ResponseMessage>}
   */
  requestMessage(message) {
    const reply = new Promise((resolve, reject) => this.rawWaiters.set(message.id, { resolve, reject }));
    reply.catch(() => {}); // when the write itself fails, that error is the one reported
    return this.sendRaw(message).then(() => reply);
  }

  receiveRawReply(reply) {
    this.rawReplies.push(reply);
    const waiter = this.rawWaiters.get(reply.id);
    if (waiter) {
      this.rawWaiters.delete(reply.id);
      waiter.resolve(reply);
    }
  }
}

/**
 * Starts the service and connects to it. The process keeps running until
 * `shutdown()` or `kill()`.
 * @param {StartOptions} [options]
 * @returns {TessalyClient}
 */
export function startService(options = {}) {
  const binary = options.binary ?? DEFAULT_BINARY;
  const child = spawn(binary, options.args ?? [], {
    cwd: options.cwd,
    stdio: ['pipe', 'pipe', 'pipe'],
  });
  return new TessalyClient(child, { ...options, binary });
}
