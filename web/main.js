// The page: a game against the engine, which answers in a Web Worker; the
// parts of the page, each in its own module, started in turn. The state
// they share is state.js's.
import { $, state, view } from './state.js';
import { startEngines, call } from './engine-calls.js';
import { loadChoices, initControls } from './controls.js';
import { render } from './render.js';
import { engineMove, extras, initFlow } from './flow.js';
import { initAdvice } from './advice.js';
import { askStanding, initStanding } from './standing.js';
import { initRecords } from './records-panel.js';
import { renderSaved, offerUnfinished } from './saved-panel.js';
import { initReview } from './review-panel.js';
import { initAddress, openLink } from './address.js';
import { Game } from './game.js';
import { Records } from './records.js';

function cannotStart(why) {
  $('status').textContent = `The engine cannot start: ${why}`;
}

loadChoices();
let started = true;
try {
  startEngines({
    onReady: () => { state.ready = true; render(); engineMove(); },
    onFail: () => cannotStart('its worker did not load.'),
  });
} catch (e) {
  cannotStart(e.message);
  started = false;
}
if (started) {
  initControls({ render, refresh: () => { render(); extras(); }, standing: askStanding });
  initFlow();
  initAdvice();
  initStanding();
  initRecords();
  initReview();
  initAddress();
  renderSaved();
  state.game = new Game(+$('size').value, []);
  view.build(state.game.size);
  render();
  // The bare address, or the link of an empty board that the page writes
  // there itself (so that a reload of it offers the same): told before the
  // page writes the link.
  const link = Records.parseFragment(location.hash);
  const bare = link === null || (!link.error && !link.moves);
  openLink();
  if (bare) offerUnfinished();
  call('version').then((v) => { $('version').textContent = v; });
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}
