// How the extension starts its service: the native binary its platform package
// carries in bin/, or, in the universal package, the WebAssembly service in
// bin/wasm32-wasi/, whose launcher the editor's own Node runs: VS Code's
// extension host is Electron, which runs as plain Node with ELECTRON_RUN_AS_NODE,
// so nothing needs a Node on the user's PATH.

import { existsSync } from 'node:fs';
import { join } from 'node:path';

/** The command that runs a native service binary. */
export function nativeCommand(binary) {
  return { binary, args: [], env: undefined, runtime: 'native', label: binary };
}

/**
 * The command of the service in an extension folder: `{ binary, args, env, runtime, label }`
 * for TessalyClient (`label` names it in messages), or for a folder with neither, the
 * native binary's path (its start then fails, saying so).
 */
export function serviceCommand(extensionPath, platform = process.platform) {
  const native = join(extensionPath, 'bin', platform === 'win32' ? 'tessaly-service.exe' : 'tessaly-service');
  const launcher = join(extensionPath, 'bin', 'wasm32-wasi', 'tessaly-service');
  if (existsSync(native) || !existsSync(launcher)) return nativeCommand(native);
  return {
    binary: process.execPath,
    args: [launcher],
    env: { ...process.env, ELECTRON_RUN_AS_NODE: '1' },
    runtime: 'wasm',
    label: launcher,
  };
}
