'use strict';
// Content-Length framing on the service's standard streams. A reply is handed
// on synchronously as soon as its last byte arrives, so once the service's
// output has ended, every reply it wrote has been delivered.

/** The largest message body the service reads; a longer one ends it with status 1. */
const MAX_BODY_BYTES = 64 * 1024 * 1024;

/**
 * The longest reply that can become a string: V8's longest string, in UTF-16 code
 * units, which a UTF-8 body of as many bytes never exceeds. The service writes
 * longer ones (an answer repeats each finding's document URI); they are skipped.
 */
const MAX_REPLY_BYTES = (process.getBuiltinModule?.('node:buffer') ?? require('node:buffer')).constants.MAX_STRING_LENGTH;

/** A header block longer than this cannot come from the service. */
const MAX_HEADER_BYTES = 16 * 1024;

const HEADER_END = Buffer.from('\r\n\r\n');

/** The bytes of one framed message around a JSON text. */
function frame(body) {
  const length = Buffer.byteLength(body);
  const header = `Content-Length: ${length}\r\n\r\n`;
  const bytes = Buffer.allocUnsafe(header.length + length);
  bytes.write(header, 0, 'ascii');
  bytes.write(body, header.length, 'utf8');
  return bytes;
}

/** The body length announced by a header block, or an Error. */
function contentLength(headerText) {
  let length;
  for (const line of headerText.split('\r\n')) {
    const colon = line.indexOf(':');
    if (colon < 0 || line.slice(0, colon).trim().toLowerCase() !== 'content-length') continue;
    const value = line.slice(colon + 1).trim();
    if (!/^\d{1,15}$/.test(value)) return new Error(`invalid Content-Length "${value}"`);
    length = Number(value);
  }
  return length ?? new Error('a header block without Content-Length');
}

/**
 * Cuts a byte stream into message bodies. Chunks are kept as they come and
 * joined once per message, so a large body costs one copy.
 */
class FrameReader {
  /**
   * @param {(body: Buffer) => void} onBody called with each complete body, in order
   * @param {(error: Error) => void} onError called once when the stream cannot be framed; nothing is read after it
   * @param {{ maxBodyBytes?: number, onOversized?: (bytes: number) => void }} [options] a body longer than
   *   maxBodyBytes (MAX_REPLY_BYTES) is dropped as it arrives, never held, and onOversized is told its length
   *   in its place among the bodies
   */
  constructor(onBody, onError, { maxBodyBytes = MAX_REPLY_BYTES, onOversized = () => {} } = {}) {
    this.onBody = onBody;
    this.onError = onError;
    this.maxBodyBytes = maxBodyBytes;
    this.onOversized = onOversized;
    this.chunks = [];
    this.buffered = 0;
    this.bodyLength = -1;
    this.skipping = 0; // bytes of an oversized body still to drop
    this.failed = false;
  }

  push(chunk) {
    if (this.failed) return;
    this.chunks.push(chunk);
    this.buffered += chunk.length;
    for (;;) {
      if (this.skipping > 0) {
        const dropped = Math.min(this.skipping, this.buffered);
        this.take(dropped);
        this.skipping -= dropped;
        if (this.skipping > 0) return;
        const length = this.bodyLength;
        this.bodyLength = -1;
        this.onOversized(length);
        if (this.failed) return;
        continue;
      }
      if (this.bodyLength < 0 && !this.readHeader()) return;
      if (this.bodyLength > this.maxBodyBytes) {
        this.skipping = this.bodyLength;
        continue;
      }
      if (this.buffered < this.bodyLength) return;
      const body = this.take(this.bodyLength);
      this.bodyLength = -1;
      this.onBody(body);
      if (this.failed) return;
    }
  }

  /** Consumes a complete header block; false when more bytes are needed or framing failed. */
  readHeader() {
    const head = this.take(this.buffered);
    const end = head.indexOf(HEADER_END);
    if (end < 0) {
      this.chunks = [head];
      this.buffered = head.length;
      if (head.length > MAX_HEADER_BYTES) this.fail(new Error(`no end of header after ${head.length} bytes`));
      return false;
    }
    const length = contentLength(head.toString('latin1', 0, end));
    if (length instanceof Error) {
      this.fail(length);
      return false;
    }
    const rest = head.subarray(end + HEADER_END.length);
    this.chunks = rest.length > 0 ? [rest] : [];
    this.buffered = rest.length;
    this.bodyLength = length;
    return true;
  }

  /** Removes the first `count` buffered bytes and returns them as one buffer. */
  take(count) {
    const all = this.chunks.length === 1 ? this.chunks[0] : Buffer.concat(this.chunks, this.buffered);
    const rest = all.subarray(count);
    this.chunks = rest.length > 0 ? [rest] : [];
    this.buffered = rest.length;
    return all.subarray(0, count);
  }

  fail(error) {
    this.failed = true;
    this.chunks = [];
    this.buffered = 0;
    this.onError(error);
  }
}

module.exports = { FrameReader, MAX_BODY_BYTES, MAX_REPLY_BYTES, frame };
