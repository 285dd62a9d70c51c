'use strict';
// Test seams: messages the typed methods cannot express, written exactly as
// given, and the replies to them. They live apart from the client class so
// that an extension never reaches them by accident.

const { RAW_ID_PREFIX } = require('./process.js');

let nextRawId = 1;

/** A fresh id for `sendRaw`; a reply to it is kept in `rawReplies`. */
function rawId() {
  return `${RAW_ID_PREFIX}${nextRawId++}`;
}

/**
 * Writes one message object exactly as given, with no checks, so tests can
 * reach the service's own limits. Give ids made by `rawId()` (or no id) so that
 * any reply is captured in `rawReplies`.
 */
function sendRaw(client, message) {
  const refusal = client.refusal('sendRaw');
  return refusal ? Promise.reject(refusal) : client.process.sendRaw(message);
}

/** Sends a complete request message whose id came from `rawId()`; resolves with the whole response. */
function requestMessage(client, message) {
  const refusal = client.refusal(message.method ?? 'request');
  return refusal ? Promise.reject(refusal) : client.process.requestMessage(message);
}

/** Sends a request with params written exactly as given (undefined leaves them out); resolves with the whole response. */
function requestRaw(client, method, params) {
  const message = { jsonrpc: '2.0', id: rawId(), method };
  if (params !== undefined) message.params = params;
  return requestMessage(client, message);
}

/**
 * The last replies (at most 100) of the current (or last) process to messages
 * with ids from `rawId()`, and replies with a null id that no waiting request took.
 */
function rawReplies(client) {
  return client.process?.rawReplies ?? [];
}

module.exports = { rawId, rawReplies, requestMessage, requestRaw, sendRaw };
