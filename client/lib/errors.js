'use strict';
// Why a request failed without an answer from the service. Error answers of
// the service itself reject with vscode-jsonrpc's ResponseError instead.

// The module of ResponseError alone: vscode-jsonrpc's entry loads its Node
// runtime layer too, whose require() calls of Node modules break in an ES
// module bundle. It is the same class object as the entry's.
const { ResponseError } = require('vscode-jsonrpc/lib/common/messages.js');

/** How many of the last stderr lines an error message quotes. */
const QUOTED_STDERR_LINES = 5;

class ServiceError extends Error {
  /**
   * @param {'spawn-failed' | 'exited' | 'not-running' | 'timeout' | 'too-large'} reason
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
    // The system error code of a failed start (ENOENT, EACCES), as on Node's own errors.
    if (typeof details.cause?.code === 'string') this.code = details.cause.code;
  }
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

module.exports = { ResponseError, ServiceError, describeExit, exitError };
