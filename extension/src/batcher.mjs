// File events from the watcher, gathered into one batch per quiet moment.
//
// A `git checkout` creates, changes and deletes hundreds of files within
// moments. Each event only marks its path; the batch goes out once no event
// has come for `quietMs`, or `maxWaitMs` after its first event at the latest,
// so a long stream of events still gets looked at.

/** What a path's events amount to, given the earlier state and the new event. */
export function combine(earlier, event) {
  if (earlier === undefined) return event;
  if (event === 'deleted') return 'deleted';
  // A file that came into being within the batch stays new, whatever happens to it next.
  if (earlier === 'created') return 'created';
  // Deleted then created again: a changed file, as a rename over it leaves.
  return 'changed';
}

export class EventBatcher {
  /**
   * @param {(batch: { created: string[], changed: string[], deleted: string[] }) => void} flush
   * @param {{ quietMs?: number, maxWaitMs?: number, setTimer?: Function, clearTimer?: Function, now?: () => number }} [options]
   */
  constructor(flush, options = {}) {
    this.flushBatch = flush;
    this.quietMs = options.quietMs ?? 300;
    this.maxWaitMs = options.maxWaitMs ?? 2000;
    this.setTimer = options.setTimer ?? setTimeout;
    this.clearTimer = options.clearTimer ?? clearTimeout;
    this.now = options.now ?? Date.now;
    /** path -> "created" | "changed" | "deleted" */
    this.pending = new Map();
    this.firstAt = 0;
    this.timer = undefined;
  }

  /** Notes one event: `kind` is "created", "changed" or "deleted". */
  add(kind, path) {
    if (this.pending.size === 0) this.firstAt = this.now();
    this.pending.set(path, combine(this.pending.get(path), kind));
    if (this.timer !== undefined) this.clearTimer(this.timer);
    const wait = Math.max(0, Math.min(this.quietMs, this.firstAt + this.maxWaitMs - this.now()));
    this.timer = this.setTimer(() => this.flush(), wait);
  }

  /** Hands the gathered batch over now, if there is one. */
  flush() {
    if (this.timer !== undefined) this.clearTimer(this.timer);
    this.timer = undefined;
    if (this.pending.size === 0) return;
    const batch = { created: [], changed: [], deleted: [] };
    for (const [path, kind] of this.pending) batch[kind].push(path);
    this.pending.clear();
    this.flushBatch(batch);
  }

  dispose() {
    if (this.timer !== undefined) this.clearTimer(this.timer);
    this.timer = undefined;
    this.pending.clear();
  }
}

