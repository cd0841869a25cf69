// The engine's two workers as the page calls them: the engine that plays
// (call, callTelling), and the one that works out who is winning and the
// expected move (ask), so that its thinking never holds back a stone; and
// the guard against answers that come too late (latest).
import { EngineWorker } from './engine-worker.js';

let engine = null, analyst = null;

export function startEngines({ onReady, onFail }) {
  engine = new EngineWorker('engine', { onReady, onFail });
  analyst = new EngineWorker('analysis', { lazy: true });
}

export const call = (fn, ...args) => engine.call(fn, ...args);
export const callTelling = (fn, args, told) => engine.callTelling(fn, args, told);
export const ask = (fn, ...args) => analyst.call(fn, ...args);

// The analysis under way ends, its calls answering {stopped: true}; the
// next ask starts a fresh worker.
export function stopAsking() {
  if (analyst.busy()) analyst.stop();
}

// The engine's move under way ends with its worker, answering {stopped:
// true}; the other calls waiting are asked again of a fresh one.
export function stopMove() {
  engine.restart((asked) => asked.fn === 'move');
}

// Whether a move of the strong level is being worked out.
export function strongMoveUnderWay() {
  return [...engine.pending.values()].some((asked) => asked.fn === 'move' && asked.args[2] === 'strong');
}

// Requests of one kind numbered in turn: an answer is used only while its
// request is the latest (next() asks anew, or drops what is on its way).
export function latest() {
  let n = 0;
  return { next: () => ++n, is: (id) => id === n };
}
