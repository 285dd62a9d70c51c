'use strict';
// Events in the shape that VS Code uses: `event(listener)` subscribes and
// returns a Disposable. The client's own, so that it depends on no other package.

class Emitter {
  constructor() {
    this.listeners = [];
    /** Subscribes `listener`; the result's `dispose()` unsubscribes it. */
    this.event = (listener, thisArgs, disposables) => {
      const entry = { listener, thisArgs };
      this.listeners.push(entry);
      const disposable = { dispose: () => { this.listeners = this.listeners.filter((e) => e !== entry); } };
      if (Array.isArray(disposables)) disposables.push(disposable);
      return disposable;
    };
  }

  /** Calls every listener; one that throws is reported and does not stop the others. */
  fire(value) {
    for (const { listener, thisArgs } of [...this.listeners]) {
      try {
        listener.call(thisArgs, value);
      } catch (error) {
        console.error(error);
      }
    }
  }
}

module.exports = { Emitter };
