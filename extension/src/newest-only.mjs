// One analysis at a time per document, and only the newest text waits.
//
// Typing sends a text per keystroke; the service answers one parse after the
// other. Queueing every text would make the findings trail the typing by the
// whole queue. Here, while a document's run is in flight, a new text replaces
// the one waiting (the replaced one is never sent) and its callers get the
// result of the newer text, marked `superseded`.

export class NewestOnly {
  /**
   * @param {(key: string, value: any) => Promise<any>} run starts one analysis
   */
  constructor(run) {
    this.run = run;
    /** key -> { inFlight: boolean, waiting?: { value, waiters: Waiter[] } } */
    this.lanes = new Map();
  }

  /**
   * Runs `value` now if nothing for `key` is in flight, else makes it the one
   * that waits. Resolves with the result of the run that covers it: its own
   * (`superseded` false) or a newer value's (`superseded` true).
   * @returns {Promise<{ result: any, superseded: boolean }>}
   */
  submit(key, value) {
    return new Promise((resolve, reject) => {
      const waiter = { resolve, reject };
      let lane = this.lanes.get(key);
      if (!lane) {
        lane = { inFlight: false, waiting: undefined };
        this.lanes.set(key, lane);
      }
      if (lane.waiting) {
        for (const earlier of lane.waiting.waiters) earlier.superseded = true;
        lane.waiting.value = value;
        lane.waiting.waiters.push(waiter);
      } else {
        lane.waiting = { value, waiters: [waiter] };
      }
      if (!lane.inFlight) this.startNext(key, lane);
    });
  }

  /** True while a run for `key` is in flight. */
  busy(key) {
    return this.lanes.get(key)?.inFlight ?? false;
  }

  /** Drops the text waiting for `key` (its callers resolve as superseded by nothing: result undefined). */
  forget(key) {
    const lane = this.lanes.get(key);
    if (!lane?.waiting) return;
    const { waiters } = lane.waiting;
    lane.waiting = undefined;
    for (const waiter of waiters) waiter.resolve({ result: undefined, superseded: true });
    if (!lane.inFlight) this.lanes.delete(key);
  }

  startNext(key, lane) {
    const next = lane.waiting;
    if (!next) {
      this.lanes.delete(key);
      return;
    }
    lane.waiting = undefined;
    lane.inFlight = true;
    let started;
    try {
      started = Promise.resolve(this.run(key, next.value));
    } catch (error) {
      started = Promise.reject(error);
    }
    started.then(
      (result) => { for (const w of next.waiters) w.resolve({ result, superseded: Boolean(w.superseded) }); },
      (error) => { for (const w of next.waiters) w.reject(error); },
    ).finally(() => {
      lane.inFlight = false;
      if (this.lanes.get(key) === lane) this.startNext(key, lane);
    });
  }
}

