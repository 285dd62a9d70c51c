// Why a request failed without an answer from the service.

import type { ExitInfo } from './client.js';

/** Error answers of the service itself (codes -32700, -32601, -32602) reject with this. */
export { ResponseError } from 'vscode-jsonrpc/lib/common/messages.js';

/**
 * - "spawn-failed": the process could not be started; `code` holds the system error ("ENOENT", "EACCES").
 * - "exited": the process ended before it replied; `exit` and `stderrTail` say how.
 * - "not-running": the call came after the process had ended, or while it was shutting down.
 * - "timeout": no reply within the request's time limit; the service goes on running.
 * - "too-large": the message is above the service's 64 MiB limit and was not sent.
 */
export type ServiceErrorReason = 'spawn-failed' | 'exited' | 'not-running' | 'timeout' | 'too-large';

export declare class ServiceError extends Error {
  readonly name: 'ServiceError';
  readonly reason: ServiceErrorReason;
  /** The method of the request, when there was one. */
  readonly method: string | undefined;
  /** How the process ended, when it has. */
  readonly exit: ExitInfo | undefined;
  /** The last stderr lines of the process, oldest first. */
  readonly stderrTail: readonly string[];
  /** The system error code of a failed start, such as "ENOENT" or "EACCES". */
  readonly code?: string;
}
