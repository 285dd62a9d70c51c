// Shared fixtures of the end-to-end tests: the service under test, scratch
// folders, the sqlite3 CLI as a second view of the cache file, memory readings
// of a running service, and a page of Debian's Chromium for the report.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chmodSync, copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { startService } from '../../client/index.mjs';

export const SERVICE_BIN = resolve(process.env.TESSALY_SERVICE_BIN ?? 'build/tessaly-service');
export const CACHE_FILE = 'tessaly-cache.sqlite';

/**
 * Starts the service for one test; it is killed when the test ends, if still running.
 * These tests measure the service, so the client's default time limit is off: under
 * the sanitizers a large document can take longer than it.
 */
export function start(t, options = {}) {
  const service = startService({ binary: SERVICE_BIN, requestTimeoutMs: 0, ...options });
  t.after(() => service.kill());
  return service;
}

/** A fresh folder under the system temp folder, removed when the test ends, read-only parts included. */
export function scratch(t, prefix = 'tessaly-e2e-') {
  const dir = mkdtempSync(join(tmpdir(), prefix));
  t.after(() => {
    execFileSync('chmod', ['-R', 'u+rwX', dir]);
    rmSync(dir, { recursive: true, force: true });
  });
  return dir;
}

/** Runs SQL on a database file through the sqlite3 CLI; returns its output, trimmed. */
export function sqlite(db, sql) {
  return execFileSync('sqlite3', ['-batch', db, sql], { encoding: 'utf8' }).trim();
}

/** Rows of a query as objects. */
export function rows(db, sql) {
  const out = execFileSync('sqlite3', ['-batch', '-json', db, sql], { encoding: 'utf8' }).trim();
  return out === '' ? [] : JSON.parse(out);
}

/** An SQL string literal. */
export function quote(text) {
  return `'${text.replaceAll("'", "''")}'`;
}

/**
 * Rewrites the params of every stored finding of a file, behind the service's
 * back. A later answer that carries these params can only have come from the
 * cache, since no analysis of the text produces them.
 */
export function tamperParams(db, path, params) {
  sqlite(db, `UPDATE findings SET json = json_set(json, '$.payload.params', json(${quote(JSON.stringify(params))}))
              WHERE file_path = ${quote(path)}`);
  const changed = rows(db, `SELECT count(*) AS n FROM findings WHERE file_path = ${quote(path)}`)[0].n;
  if (changed === 0) throw new Error(`no stored findings for ${path} to tamper with`);
}

/** Peak resident set size of a running process in KiB (VmHWM), or null once it is gone. */
export function peakRssKiB(pid) {
  return statusKiB(pid, 'VmHWM');
}

/** Resident set size of a running process in KiB (VmRSS), or null once it is gone. */
export function rssKiB(pid) {
  return statusKiB(pid, 'VmRSS');
}

function statusKiB(pid, field) {
  try {
    const match = new RegExp(`^${field}:\\s+(\\d+) kB$`, 'm').exec(readFileSync(`/proc/${pid}/status`, 'utf8'));
    return match ? Number(match[1]) : null;
  } catch {
    return null;
  }
}

/**
 * How to run the service as an unprivileged user when the tests run as root,
 * where permission bits do not stop writes: a setpriv wrapper. That user may not
 * reach the build folder (a clone under a home only its owner enters), so the
 * wrapper runs a copy of the binary in a folder every user may enter, removed
 * when the process ends. Returns null when the tests already run unprivileged,
 * and { unavailable } when they run as root without setpriv (scripts/setup.sh
 * installs it), which the tests treat as a failure.
 */
export function unprivileged() {
  if (process.getuid() !== 0) return null;
  const setpriv = ['/usr/bin/setpriv', '/bin/setpriv'].find((p) => existsSync(p));
  if (!setpriv) return { unavailable: 'running as root and setpriv is missing' };
  const dir = mkdtempSync(join(tmpdir(), 'tessaly-nobody-'));
  process.on('exit', () => rmSync(dir, { recursive: true, force: true }));
  const copy = join(dir, 'tessaly-service');
  copyFileSync(SERVICE_BIN, copy);
  chmodSync(copy, 0o755);
  chmodSync(dir, 0o755);
  return { binary: setpriv, args: ['--reuid=65534', '--regid=65534', '--clear-groups', copy] };
}

/** The service's version: the client package carries it (tests/install_test.cpp holds it to CMake's). */
export const VERSION = JSON.parse(readFileSync(new URL('../../client/package.json', import.meta.url), 'utf8')).version;

/** The capabilities and version every initialize answer carries. */
export const INITIALIZED = { capabilities: { incremental: true, parse: true, scan: true }, version: VERSION };

export const CHROMIUM = '/usr/bin/chromium';
const CHROMIUM_FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

/** A page of a headless Chromium with a profile of its own, closed when the test ends. */
export async function openPage(t) {
  assert.ok(existsSync(CHROMIUM), `${CHROMIUM} is missing: run scripts/setup.sh`);
  const { chromium } = createRequire(import.meta.url)('playwright-core');
  const profile = mkdtempSync(join(tmpdir(), 'tessaly-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args: CHROMIUM_FLAGS, viewport: { width: 1280, height: 900 },
  });
  t.after(async () => {
    // The profile goes only once the browser has closed: it writes there until then.
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  });
  return context.newPage();
}
