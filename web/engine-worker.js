// The engine's module in a Web Worker, called by name: call(fn, ...args)
// answers the parsed JSON of the module's function, and callTelling(fn,
// args, told) also hands told the strong level's progress as it thinks. A
// synchronous search cannot read a message, so restart() ends the worker
// (and whatever it computes) and starts a fresh one; the calls still
// waiting are asked again of it, and the ones it was told to drop answer
// {stopped: true}. stop() ends it and every call waiting, and starts the
// next worker only when it is next called, so that nothing of it runs
// meanwhile.
class EngineWorker {
  // name: "engine" warms the module up before it tells it is ready; lazy:
  // the worker starts at the first call.
  constructor(name, { onReady = () => {}, onFail = () => {}, lazy = false } = {}) {
    this.name = name;
    this.onReady = onReady;
    this.onFail = onFail;
    this.pending = new Map(); // id -> {fn, args, resolve, told}
    this.callId = 0;
    this.ready = false;
    this.worker = null;
    if (!lazy) this.start(name);
  }

  start(name) {
    const worker = new Worker('worker.js', { name });
    worker.onmessage = (event) => {
      if (worker !== this.worker) return;
      const data = event.data;
      if (data.ready) {
        const first = !this.ready;
        this.ready = true;
        if (first) this.onReady();
        return;
      }
      const asked = this.pending.get(data.id);
      if (!asked) return;
      if (data.progress) { if (asked.told) asked.told(data.progress); return; }
      this.pending.delete(data.id);
      asked.resolve(data.result);
    };
    // A worker that fails before it is ready never answers.
    worker.addEventListener('error', (e) => {
      if (this.ready || worker !== this.worker) return;
      e.preventDefault();
      this.onFail();
    });
    this.worker = worker;
  }

  call(fn, ...args) {
    return this.callTelling(fn, args, null);
  }

  callTelling(fn, args, told) {
    if (!this.worker) this.start(this.ready ? `${this.name}-again` : this.name);
    const id = ++this.callId;
    this.worker.postMessage({ id, fn, args });
    return new Promise((resolve) => this.pending.set(id, { fn, args, resolve, told }));
  }

  // Whether a call is still being worked on or waiting.
  busy() {
    return this.pending.size > 0;
  }

  // The worker ended and a new one started; drop(asked) says which waiting
  // calls end with {stopped: true} (all of them when left out), the others
  // are asked again.
  restart(drop = () => true) {
    const waiting = this.end();
    for (const asked of waiting) {
      if (drop(asked)) asked.resolve({ stopped: true });
      else this.callTelling(asked.fn, asked.args, asked.told).then(asked.resolve);
    }
  }

  stop() {
    for (const asked of this.end()) asked.resolve({ stopped: true });
  }

  // The worker ended; the calls that were waiting on it.
  end() {
    if (this.worker) this.worker.terminate();
    this.worker = null;
    const waiting = [...this.pending.values()];
    this.pending.clear();
    return waiting;
  }
}
export { EngineWorker };
