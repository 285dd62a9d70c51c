'use strict';
// "Newest only" per document: while one message for a URI is in flight, later
// ones for it wait, and each new one replaces the one waiting. When the flight
// ends, only the newest is sent. A replaced `parse` settles with the newest
// one's outcome, its result marked `superseded: true`; so a burst of edits
// costs two analyses, the first and the last, and every promise settles.

const { cancelledError } = require('./errors.js');

class NewestPerKey {
  /**
   * @param {string} method for messages of cancelled waits
   * @param {(params: object, options: object) => Promise<unknown>} send sends one message
   * @param {(result: unknown) => unknown} markSuperseded what a replaced call resolves with
   */
  constructor(method, send, markSuperseded) {
    this.method = method;
    this.send = send;
    this.markSuperseded = markSuperseded;
    /** Per key: the calls waiting for the flight to end, oldest first; present while a flight runs. */
    this.waiting = new Map();
  }

  submit(key, params, options = {}) {
    if (!this.waiting.has(key)) {
      this.waiting.set(key, []);
      return this.fly(key, params, options);
    }
    if (options.signal?.aborted) return Promise.reject(cancelledError(this.method, 'before it was sent'));
    return new Promise((resolve, reject) => {
      const call = { params, options, resolve, reject, unhook: undefined };
      const { signal } = options;
      if (signal) {
        const onAbort = () => {
          const list = this.waiting.get(key);
          const at = list?.indexOf(call) ?? -1;
          if (at >= 0) list.splice(at, 1);
          // A call that shares a sent message with others ends alone; the message stays for them.
          reject(cancelledError(this.method, at >= 0 ? 'before it was sent' : 'while the answer it shares with other calls was pending'));
        };
        signal.addEventListener('abort', onAbort, { once: true });
        call.unhook = () => signal.removeEventListener('abort', onAbort);
      }
      this.waiting.get(key).push(call);
    });
  }

  /** Sends one message for `key`; when it has settled, the newest waiting call goes next. */
  fly(key, params, options) {
    let sent;
    try {
      sent = this.send(params, options);
    } catch (error) {
      sent = Promise.reject(error);
    }
    const next = () => this.next(key);
    sent.then(next, next);
    return sent;
  }

  next(key) {
    const list = this.waiting.get(key);
    if (!list || list.length === 0) {
      this.waiting.delete(key);
      return;
    }
    this.waiting.set(key, []);
    const newest = list.pop();
    let { options } = newest;
    if (list.length === 0) {
      newest.unhook?.(); // alone on its message: its signal goes with it, as for any request
    } else {
      const { signal, ...rest } = options; // shared: cancelling it must not cancel the others
      options = rest;
    }
    const sent = this.fly(key, newest.params, options);
    sent.then(
      (result) => {
        newest.unhook?.();
        newest.resolve(result);
        for (const call of list) {
          call.unhook?.();
          call.resolve(this.markSuperseded(result));
        }
      },
      (error) => {
        for (const call of [newest, ...list]) {
          call.unhook?.();
          call.reject(error);
        }
      });
  }
}

module.exports = { NewestPerKey };
