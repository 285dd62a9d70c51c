'use strict';
// What the service cannot decode, caught before a message is sent. The service
// answers a body it cannot decode with an error whose id is null, which cannot
// name the request it belongs to; so the client never sends one. Two things
// make a body undecodable that JSON.stringify lets through: a lone UTF-16
// surrogate in a string (written as an escape no UTF-8 can hold), and
// containers nested deeper than the service's 127 levels.

const { ServiceError } = require('./errors.js');

/** The service's nesting limit; the request object itself is the first level. */
const MAX_NESTING = 127;

/** Where a value sits in the message, as JavaScript would reach it: params.candidates[3]. */
function fieldName(node) {
  const parts = [];
  for (let at = node; at; at = at.parent) parts.push(at.key);
  return parts.reverse().map((key, i) => {
    if (i === 0) return key;
    return typeof key === 'number' ? `[${key}]` : (/^[A-Za-z_$][\w$]*$/.test(key) ? `.${key}` : `[${JSON.stringify(key)}]`);
  }).join('');
}

/** The UTF-16 index of the first lone surrogate of a string that is not well formed. */
function loneSurrogateAt(text) {
  for (let i = 0; i < text.length; i++) {
    const unit = text.charCodeAt(i);
    if (unit >= 0xd800 && unit <= 0xdbff) {
      const next = text.charCodeAt(i + 1);
      if (next >= 0xdc00 && next <= 0xdfff) i++;
      else return i;
    } else if (unit >= 0xdc00 && unit <= 0xdfff) {
      return i;
    }
  }
  return -1;
}

/**
 * Undefined when the service can decode `params` as the params of a request
 * of `method`; otherwise the ServiceError ("invalid-params") that names the
 * field. Walks with its own stack, so deep input cannot exhaust the call stack.
 */
function checkParams(method, params) {
  const refuse = (node, why) => new ServiceError('invalid-params', `${method}: ${fieldName(node)} ${why}; it was not sent`, { method });
  const stack = [{ value: params, key: 'params', parent: undefined, depth: 2 }];
  while (stack.length > 0) {
    const node = stack.pop();
    const { value } = node;
    if (typeof value === 'string') {
      if (!value.isWellFormed()) return refuse(node, `holds a lone surrogate at index ${loneSurrogateAt(value)}`);
      continue;
    }
    if (value === null || typeof value !== 'object' || typeof value.toJSON === 'function') continue;
    if (node.depth > MAX_NESTING) return refuse(node, `is nested ${node.depth} levels deep, beyond the ${MAX_NESTING} the service reads`);
    if (Array.isArray(value)) {
      for (let i = value.length - 1; i >= 0; i--) stack.push({ value: value[i], key: i, parent: node, depth: node.depth + 1 });
      continue;
    }
    for (const key of Object.keys(value).reverse()) {
      const child = { value: value[key], key, parent: node, depth: node.depth + 1 };
      if (!key.isWellFormed()) return refuse(child, `has a name with a lone surrogate at index ${loneSurrogateAt(key)}`);
      stack.push(child);
    }
  }
  return undefined;
}

module.exports = { MAX_NESTING, checkParams };
