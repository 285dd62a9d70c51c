'use strict';
// Why a request failed. Error answers of the service itself reject with
// ResponseError; everything else (no answer can come, or the call was refused
// or cancelled before an answer counted) rejects with ServiceError.

/** How many of the last stderr lines an error message quotes. */
const QUOTED_STDERR_LINES = 5;

/**
 * An error answer of the service: `code` is the JSON-RPC error code (-32700,
 * -32601, -32602), `message` the service's text. The same members as
 * vscode-jsonrpc's class of that name, without depending on its internals.
 */
class ResponseError extends Error {
  constructor(code, message, data) {
    super(message);
    this.name = 'ResponseError';
    this.code = code;
    this.data = data;
  }

  toJson() {
    const json = { code: this.code, message: this.message };
    if (this.data !== undefined) json.data = this.data;
    return json;
  }
}

class ServiceError extends Error {
  /**
   * @param {'spawn-failed' | 'exited' | 'not-running' | 'timeout' | 'too-large' | 'reply-too-large' | 'invalid-params' | 'cancelled' | 'disposed'} reason
   * @param {string} message
   * @param {{ method?: string, exit?: object, stderrTail?: string[], cause?: Error }} [details]
   */
  constructor(reason, message, details = {}) {
    super(message, details.cause ? { cause: details.cause } : undefined);
    this.name = 'ServiceError';
    this.reason = reason;
    this.method = details.method;
    this.exit = details.exit;
    this.stderrTail = details.stderrTail ?? [];
    // The system error code of a failed start (ENOENT, EACCES), as on Node's own errors;
    // "cancelled" for a cancelled request, as an AbortSignal's callers look for.
    if (typeof details.cause?.code === 'string') this.code = details.cause.code;
    else if (reason === 'cancelled') this.code = 'cancelled';
  }
}

/** The rejection of a request its caller cancelled through its AbortSignal. */
function cancelledError(method, when) {
  return new ServiceError('cancelled', `${method}: cancelled ${when}`, { method });
}

/** How a process ended, as a phrase: "exited with code 1", "was killed by SIGKILL". */
function describeExit(exit) {
  if (exit.error) return `could not be started: ${exit.error.message}`;
  if (exit.signal) return `was killed by ${exit.signal}`;
  return `exited with code ${exit.code}`;
}

/** The end of an error message that quotes the last stderr lines, or nothing. */
function stderrSuffix(lines) {
  if (lines.length === 0) return '';
  const quoted = lines.slice(-QUOTED_STDERR_LINES).map((line) => `\n  ${line}`).join('');
  return `; its last stderr lines:${quoted}`;
}

/** The error for a request that the exit of its process left without a reply. */
function exitError(method, exit, stderrTail, note = '') {
  const reason = exit.error ? 'spawn-failed' : 'exited';
  // A process that never ran wrote nothing worth quoting.
  const quoted = exit.error ? '' : stderrSuffix(stderrTail);
  const message = `${method}: tessaly-service ${describeExit(exit)}${note}${quoted}`;
  return new ServiceError(reason, message, { method, exit, stderrTail: [...stderrTail], cause: exit.error });
}

module.exports = { ResponseError, ServiceError, cancelledError, describeExit, exitError };
