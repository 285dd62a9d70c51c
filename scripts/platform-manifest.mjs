// Prints the package.json of the binary package of one target, such as
// linux-arm64: @tessaly-service/linux-arm64, at the client's version and
// licence, holding only bin/ (and the notices of what the binary links in),
// which npm installs only where os and cpu match.
// Fails when client/package.json does not list it as an optional dependency at
// that version, since npm would then never install it.
//   node scripts/platform-manifest.mjs linux-arm64

import { readFileSync } from 'node:fs';

const target = process.argv[2] ?? '';
const match = /^(linux|darwin|win32)-(x64|arm64)$/.exec(target);
if (!match) {
  console.error(`platform-manifest: "${target}" is not a target such as linux-x64`);
  process.exit(2);
}
const [, os, cpu] = match;
const client = JSON.parse(readFileSync(new URL('../client/package.json', import.meta.url), 'utf8'));
const name = `@tessaly-service/${target}`;
if (client.optionalDependencies?.[name] !== client.version) {
  console.error(`platform-manifest: client/package.json must list ${name} at ${client.version} in optionalDependencies`);
  process.exit(1);
}
const systems = { linux: 'Linux', darwin: 'macOS', win32: 'Windows' };
const cpus = { x64: 'x86-64', arm64: 'arm64' };
console.log(JSON.stringify({
  name,
  version: client.version,
  description: `The ${client.name} binary for ${systems[os]} on ${cpus[cpu]}; installed by ${client.name}, not on its own`,
  license: client.license,
  os: [os],
  cpu: [cpu],
  files: ['bin/', 'THIRD_PARTY_NOTICES'],
}, null, 2));
