#!/usr/bin/env node
'use strict';
// Copies the service binary for a `vsce package --target` into an extension folder:
//   npx tessaly-service-copy-binary linux-arm64 bin
// writes bin/tessaly-service and prints its path. npm installs only the running
// platform's binary package; before packaging for another target, install its
// package too, for example: npm install --no-save --os=linux --cpu=arm64

const { copyBinaryForTarget } = require('./lib/binary.js');

const [target, folder, ...rest] = process.argv.slice(2);
if (!target || !folder || rest.length > 0) {
  console.error('usage: tessaly-service-copy-binary <vsce target, such as linux-x64> <folder>');
  process.exitCode = 2;
} else {
  try {
    console.log(copyBinaryForTarget(target, folder));
  } catch (error) {
    console.error(`tessaly-service-copy-binary: ${error.message}`);
    process.exitCode = 1;
  }
}
