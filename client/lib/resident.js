'use strict';
// The memory another process holds in RAM, asked of the system without a native
// module: Linux's /proc, ps elsewhere on POSIX, tasklist on Windows.

const fs = process.getBuiltinModule?.('node:fs') ?? require('node:fs');
const childProcess = process.getBuiltinModule?.('node:child_process') ?? require('node:child_process');

/** The digits of a text as a number of KiB, or undefined. */
function kibibytes(text) {
  const digits = String(text).replace(/[^0-9]/g, '');
  return digits === '' ? undefined : Number(digits) * 1024;
}

function run(command, args) {
  return new Promise((resolve) => {
    childProcess.execFile(command, args, { timeout: 10_000, windowsHide: true }, (error, stdout) => resolve(error ? undefined : stdout));
  });
}

/** The resident bytes of process `pid`, or undefined when the system does not tell. */
async function residentBytes(pid, platform = process.platform) {
  if (!Number.isInteger(pid) || pid <= 0) return undefined;
  if (platform === 'linux') {
    try {
      const status = await fs.promises.readFile(`/proc/${pid}/status`, 'utf8');
      const line = /^VmRSS:\s*(\d+)\s*kB/m.exec(status);
      return line ? Number(line[1]) * 1024 : undefined;
    } catch {
      return undefined;
    }
  }
  if (platform === 'win32') {
    // "Image","PID","Session","#","Mem Usage": the last field is "123,456 K" in the local grouping.
    const out = await run('tasklist', ['/FI', `PID eq ${pid}`, '/FO', 'CSV', '/NH']);
    const fields = out?.trim().split('\n')[0]?.match(/"[^"]*"/g);
    return fields && fields.length >= 5 ? kibibytes(fields[fields.length - 1]) : undefined;
  }
  const out = await run('ps', ['-o', 'rss=', '-p', String(pid)]);
  return out === undefined ? undefined : kibibytes(out.trim());
}

module.exports = { residentBytes };
