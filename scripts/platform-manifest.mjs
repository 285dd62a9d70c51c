// Prints the package.json that ships in the binary package of one target, such
// as linux-arm64: packages/<target>/package.json with the os and cpu on which
// npm installs it. The folder's own manifest has neither, so that the folder is
// an npm workspace on every machine and stands in for the package in a
// checkout; what it ships is only bin/ (and the notices of what the binary
// links in). Fails when the folder's name or version is not the one
// client/package.json lists in optionalDependencies, since npm would then
// never install it.
//   node scripts/platform-manifest.mjs linux-arm64

import { readFileSync } from 'node:fs';

const target = process.argv[2] ?? '';
const match = /^(linux|darwin|win32)-(x64|arm64)$/.exec(target);
if (!match) {
  console.error(`platform-manifest: "${target}" is not a target such as linux-x64`);
  process.exit(2);
}
const [, os, cpu] = match;
const readJson = (path) => JSON.parse(readFileSync(new URL(path, import.meta.url), 'utf8'));
const client = readJson('../client/package.json');
const manifest = readJson(`../packages/${target}/package.json`);
const name = `@tessaly-service/${target}`;
if (manifest.name !== name || manifest.version !== client.version || client.optionalDependencies?.[name] !== client.version) {
  console.error(`platform-manifest: packages/${target} must be ${name} at ${client.version}, `
    + 'and client/package.json must list it at that version in optionalDependencies');
  process.exit(1);
}
if (manifest.os || manifest.cpu) {
  console.error(`platform-manifest: packages/${target}/package.json names no os or cpu: they are added here`);
  process.exit(1);
}
console.log(JSON.stringify({ ...manifest, os: [os], cpu: [cpu] }, null, 2));
