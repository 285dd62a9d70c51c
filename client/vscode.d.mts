// Types of the ES module form of `tessaly-service/vscode`.

export * from './vscode.js';
