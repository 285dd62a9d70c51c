// How many of the workspace's sounds can be played, for the status bar: each
// file's playable findings asked of the SoundChecker (which remembers renders by
// their source), counted again only for files whose findings changed. A count
// runs in the background, a bounded number of files at a time, and a newer store
// starts it over, so typing never waits for it.

import { readFile } from 'node:fs/promises';

import { PLAYABLE_KINDS } from './sounds.mjs';

/** Files counted between two yields to the event loop. */
const FILES_PER_TURN = 8;

export class SoundCounter {
  /**
   * @param {import('./store.mjs').FindingsStore} store
   * @param {import('./sounds.mjs').SoundChecker} checker
   * @param {(path: string) => { path: string, workspace?: string }} placeOf
   * @param {() => void} changed called when the count changed
   */
  constructor(store, checker, placeOf, changed) {
    this.store = store;
    this.checker = checker;
    this.placeOf = placeOf;
    this.changed = changed;
    /** store entry -> how many of its sounds play */
    this.counted = new WeakMap();
    this.total = 0;
    this.complete = true;
    this.pass = 0;
  }

  /** Counts again after the store changed; the last count stands until this one ends. */
  refresh() {
    const pass = ++this.pass;
    this.complete = false;
    this.run(pass).catch(() => {});
  }

  async run(pass) {
    let total = 0;
    let turn = 0;
    for (const [path, entry] of [...this.store.files]) {
      if (pass !== this.pass) return;
      let playable = this.counted.get(entry);
      if (playable === undefined) {
        playable = await this.count(path, entry);
        this.counted.set(entry, playable);
        if (++turn % FILES_PER_TURN === 0) await new Promise((resolve) => setImmediate(resolve));
      }
      total += playable;
    }
    if (pass !== this.pass) return;
    const before = [this.total, this.complete];
    this.total = total;
    this.complete = true;
    if (before[0] !== total || !before[1]) this.changed();
  }

  async count(path, entry) {
    const sounds = entry.findings.filter((f) => PLAYABLE_KINDS.has(f.kind));
    if (sounds.length === 0) return 0;
    let text = entry.text;
    if (text === undefined && sounds.some((f) => f.kind !== 'audio.file')) {
      try {
        text = await readFile(path, 'utf8');
      } catch {
        text = '';
      }
    }
    const place = this.placeOf(path);
    let playable = 0;
    for (const finding of sounds) {
      if (await this.checker.reason(finding, text ?? '', place) === undefined) playable++;
    }
    return playable;
  }
}
