// The engine in a Web Worker, so that the page never waits on it: each
// message names a function of the module and its arguments, and gets the
// parsed JSON answer back under its id.
'use strict';
importScripts('fiverow.js');
const ready = createFiverow().then((engine) => {
  // Warm the engine while the page loads: the first decisions of a fresh
  // module are slow while the browser compiles its code.
  const empty = (n) => Array(n).fill('-'.repeat(n));
  for (const n of [15, 20]) {
    const rows = empty(n);
    rows[7] = '-'.repeat(6) + 'xo' + '-'.repeat(n - 8);
    rows[8] = '-'.repeat(7) + 'x' + '-'.repeat(n - 8);
    for (let i = 0; i < 3; ++i) engine.decide(rows.join('\n'), 'o');
  }
  return engine;
});
onmessage = async (event) => {
  const engine = await ready;
  const { id, fn, args } = event.data;
  const known = ['decide', 'review', 'readRecord', 'writeRecord'];
  const result = fn === 'version' ? engine.version()
    : known.includes(fn) ? JSON.parse(engine[fn](...args)) : { error: `no function ${fn}` };
  postMessage({ id, result });
};
ready.then(() => postMessage({ ready: true }));
