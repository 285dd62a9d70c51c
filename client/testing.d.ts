// Test seams of tessaly-service: raw messages and their replies.

import type { TessalyClient } from './lib/client.js';
import type { ResponseMessage } from './lib/protocol.js';

/** A fresh id for sendRaw; a reply to it is kept in rawReplies. */
export declare function rawId(): string;
/** Writes a message object exactly as given, with no checks; use ids from rawId() to capture replies. */
export declare function sendRaw(client: TessalyClient, message: object): Promise<void>;
/** Sends a request with params of any shape (undefined leaves them out); resolves with the whole response. */
export declare function requestRaw(client: TessalyClient, method: string, params?: unknown): Promise<ResponseMessage>;
/** Sends a complete request whose id came from rawId(); resolves with the whole response. */
export declare function requestMessage(client: TessalyClient, message: { id: string; method?: string }): Promise<ResponseMessage>;
/** The last 100 replies to raw messages, and replies with a null id that no waiting request took, oldest first. */
export declare function rawReplies(client: TessalyClient): readonly ResponseMessage[];
