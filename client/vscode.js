'use strict';
// The package's VS Code adapter, `tessaly-service/vscode`. It loads nothing
// from `vscode`: functions that need the editor's types take the module.

module.exports = require('./lib/vscode.js');
