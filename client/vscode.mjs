// The ES module form of `tessaly-service/vscode`: the CommonJS entry's objects.

import adapter from './vscode.js';

export const { PACKAGE_VERSION, checkVersion, logOptions, superviseService, toRange, toVscodeUri } = adapter;
