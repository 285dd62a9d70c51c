// Why a request failed without an answer from the service.

import type { ExitInfo } from './client.js';

/** Error answers of the service itself (codes -32700, -32601, -32602) reject with this. */
export declare class ResponseError<D = unknown> extends Error {
  constructor(code: number, message: string, data?: D);
  readonly name: 'ResponseError';
  /** The JSON-RPC error code. */
  readonly code: number;
  readonly data: D | undefined;
  toJson(): { code: number; message: string; data?: D };
}

/**
 * - "spawn-failed": the process could not be started; `code` holds the system error ("ENOENT", "EACCES").
 * - "exited": the process ended before it replied; `exit` and `stderrTail` say how.
 * - "not-running": the call came after the process had ended, or while it was shutting down.
 * - "timeout": no reply within the request's time limit; the service goes on running.
 * - "too-large": the message is above the service's 64 MiB limit and was not sent.
 * - "reply-too-large": the service's reply is longer than the longest string Node can hold
 *   (buffer.constants.MAX_STRING_LENGTH); it was dropped unread and the service goes on.
 * - "invalid-params": a string with a lone surrogate, or params nested beyond 127 levels; not sent.
 * - "cancelled": the caller's AbortSignal cancelled it; `code` is "cancelled" too.
 * - "disposed": the call came after dispose().
 */
export type ServiceErrorReason =
  | 'spawn-failed' | 'exited' | 'not-running' | 'timeout' | 'too-large' | 'reply-too-large' | 'invalid-params' | 'cancelled'
  | 'disposed';

export declare class ServiceError extends Error {
  readonly name: 'ServiceError';
  readonly reason: ServiceErrorReason;
  /** The method of the request, when there was one. */
  readonly method: string | undefined;
  /** How the process ended, when it has. */
  readonly exit: ExitInfo | undefined;
  /** The last stderr lines of the process, oldest first. */
  readonly stderrTail: readonly string[];
  /** The system error code of a failed start, such as "ENOENT" or "EACCES"; "cancelled" for a cancelled request. */
  readonly code?: string;
}
