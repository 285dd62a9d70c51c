// The service as an editor extension meets it: driven by vscode-jsonrpc over the
// child's standard streams.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { once } from 'node:events';
import assert from 'node:assert/strict';
import test from 'node:test';

// require() honours NODE_PATH, which points at the project's node_modules.
const require = createRequire(import.meta.url);
const rpc = require('vscode-jsonrpc/node');

const binary = process.env.TESSALY_SERVICE_BIN;
assert.ok(binary, 'TESSALY_SERVICE_BIN must name the service binary');

function startService() {
  const child = spawn(binary, [], { stdio: ['pipe', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.setEncoding('utf8');
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  // 'close' comes after the exit and after the child's streams are drained.
  const exited = once(child, 'close');
  const connection = rpc.createMessageConnection(
    new rpc.StreamMessageReader(child.stdout),
    new rpc.StreamMessageWriter(child.stdin));
  connection.listen();
  return { child, connection, exited, stderr: () => stderr };
}

test('an unknown method surfaces as a ResponseError -32601', async () => {
  const service = startService();
  try {
    await assert.rejects(service.connection.sendRequest('nope/such', { a: 1 }), (error) => {
      assert.ok(error instanceof rpc.ResponseError, `not a ResponseError: ${error}`);
      assert.equal(error.code, -32601);
      assert.equal(error.code, rpc.ErrorCodes.MethodNotFound);
      assert.equal(error.message, 'method not found: nope/such');
      return true;
    });
    // The connection is still usable afterwards.
    assert.equal(await service.connection.sendRequest('shutdown'), null);
    const [code, signal] = await service.exited;
    assert.equal(signal, null);
    assert.equal(code, 0);
  } finally {
    service.connection.dispose();
    service.child.kill();
  }
});

test('shutdown answers null, then the process exits with status 0', async () => {
  const service = startService();
  try {
    // A notification of an unknown method is ignored silently.
    await service.connection.sendNotification('nope/quiet', {});
    const result = await service.connection.sendRequest('shutdown');
    assert.equal(result, null);
    const [code, signal] = await service.exited;
    assert.equal(signal, null);
    assert.equal(code, 0);
    assert.equal(service.stderr(), '');
  } finally {
    service.connection.dispose();
    service.child.kill();
  }
});
