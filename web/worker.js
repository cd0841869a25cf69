// The engine in a Web Worker, so that the page never waits on it: each
// message names a function of the module and its arguments, and gets the
// parsed JSON answer back under its id; while a move thinks at the strong
// level, each depth it finishes is posted under the same id as progress.
'use strict';
importScripts('fiverow.js');
const ready = createFiverow().then((engine) => {
  // Warm the engine that plays while the page loads: the first decisions of
  // a fresh module are slow while the browser compiles its code, so the
  // built-in bench positions are decided once before the page is told it is
  // ready. A worker started again, or the one that works out who is
  // winning, goes without.
  if (self.name === 'engine') engine.bench();
  return engine;
});
onmessage = async (event) => {
  const engine = await ready;
  const { id, fn, args } = event.data;
  engine.onProgress = (text) => postMessage({ id, progress: JSON.parse(text) });
  // Every function of the module answers JSON text but the version.
  const result = !engine.functions.includes(fn) ? { error: `no function ${fn}` }
    : fn === 'version' ? engine.version() : JSON.parse(engine[fn](...args));
  postMessage({ id, result });
};
ready.then(() => postMessage({ ready: true }));
