// Every analysed file's findings, across the workspace folders: what the
// Audio view, the lenses, the hovers and the status bar read.

import { sep } from 'node:path';

export class FindingsStore {
  /** @param {() => void} changed called (coalesced) after changes */
  constructor(changed) {
    /** path -> { folderKey, findings, text?, version? } */
    this.files = new Map();
    this.changed = changed;
    this.scheduled = false;
  }

  get(path) {
    return this.files.get(path);
  }

  /**
   * Records the findings of `path`. `text` and `version` are set for an open
   * document (the text the findings were found in); a file read from disk keeps none.
   */
  set(path, entry) {
    this.files.set(path, entry);
    this.notify();
  }

  delete(path) {
    if (this.files.delete(path)) this.notify();
  }

  /** Removes `path` and everything below it (a deleted folder). */
  deleteTree(path) {
    let removed = this.files.delete(path);
    const prefix = path.endsWith(sep) ? path : `${path}${sep}`;
    for (const key of [...this.files.keys()]) {
      if (key.startsWith(prefix)) removed = this.files.delete(key) || removed;
    }
    if (removed) this.notify();
  }

  /** Forgets every file of a folder. */
  deleteFolder(folderKey) {
    let removed = false;
    for (const [key, entry] of [...this.files]) {
      if (entry.folderKey === folderKey) removed = this.files.delete(key) || removed;
    }
    if (removed) this.notify();
  }

  /** Paths of a folder's files. */
  pathsOf(folderKey) {
    return [...this.files].filter(([, e]) => e.folderKey === folderKey).map(([p]) => p);
  }

  notify() {
    if (this.scheduled) return;
    this.scheduled = true;
    setTimeout(() => {
      this.scheduled = false;
      this.changed();
    }, 30);
  }
}
