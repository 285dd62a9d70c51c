'use strict';
// Content-Length framing on the service's standard streams. A reply is handed
// on synchronously as soon as its last byte arrives, so once the service's
// output has ended, every reply it wrote has been delivered.

/** The largest message body the service reads; a longer one ends it with status 1. */
const MAX_BODY_BYTES = 64 * 1024 * 1024;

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
   */
  constructor(onBody, onError) {
    this.onBody = onBody;
    this.onError = onError;
    this.chunks = [];
    this.buffered = 0;
    this.bodyLength = -1;
    this.failed = false;
  }

  push(chunk) {
    if (this.failed) return;
    this.chunks.push(chunk);
    this.buffered += chunk.length;
    for (;;) {
      if (this.bodyLength < 0 && !this.readHeader()) return;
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

module.exports = { FrameReader, MAX_BODY_BYTES, frame };
