// The engine in a Web Worker, so that the page never waits on it.
'use strict';
importScripts('fiverow.js');
const ready = createFiverow();
onmessage = async (event) => {
  const engine = await ready;
  const { id, board, symbol } = event.data;
  postMessage({ id, result: JSON.parse(engine.decide(board, symbol)) });
};
ready.then(() => postMessage({ ready: true }));
