// The controls' choices: the settings kept across visits put into them,
// kept again when they change, the think time shown for the strong level
// alone, the levels a rule is played by (strong alone but under
// freestyle), and the switches that redraw the position.
import { $, view } from './state.js';
import { Settings } from './settings.js';
import { Sound } from './sound.js';
import { Notation } from './notation.js';

const switches = ['numbers', 'threats', 'reasons', 'sound', 'standing'];

export function loadChoices() {
  const settings = Settings.load();
  for (const n of [15, 20, ...Array.from({ length: 18 }, (_, i) => i + 5).filter((n) => n !== 15 && n !== 20)])
    $('size').appendChild(Object.assign(document.createElement('option'), { value: n, textContent: `${n} by ${n}` }));
  $('size').value = String(settings.size);
  $('rule').value = settings.rule;
  $('level').value = settings.level;
  fitLevels();
  $('think').value = String(settings.think);
  $('notation').value = settings.notation;
  Notation.mode = settings.notation;
  for (const k of switches) $(k).checked = settings[k];
  showThink();
}

export function keep() {
  Settings.save({ size: +$('size').value, rule: $('rule').value, level: $('level').value, think: +$('think').value,
    notation: $('notation').value, numbers: $('numbers').checked, threats: $('threats').checked,
    reasons: $('reasons').checked, sound: $('sound').checked, standing: $('standing').checked });
}

export function showThink() {
  $('think-choice').hidden = $('level').value !== 'strong';
}

// The rule of the game on the board, as the rule control shows it.
export const ruleOf = () => $('rule').value;

// The levels the rule is played by: every level under freestyle, the strong
// level alone under standard and renju (the others play freestyle only). The
// threats switch, whose fives and fours are freestyle's, is off under them.
export function fitLevels() {
  const freestyle = ruleOf() === 'freestyle';
  for (const option of $('level').options) option.disabled = !freestyle && option.value !== 'strong';
  if (!freestyle) $('level').value = 'strong';
  $('threats').disabled = !freestyle;
  $('threats').title = freestyle ? '' : 'The threats shown are freestyle\'s: off under ' + ruleOf();
  showThink();
}

// The strong level's think time; the other levels take their own.
export const thinkMs = () => ($('level').value === 'strong' ? +$('think').value : undefined);

// render(): the position drawn again; refresh(): drawn again with what
// the switches now ask for; standing(): who is winning asked again.
export function initControls({ render, refresh, standing }) {
  for (const k of ['reasons', 'threats', 'numbers']) $(k).addEventListener('change', () => { keep(); refresh(); });
  $('sound').addEventListener('change', () => { keep(); if ($('sound').checked) Sound.warm(); });
  if ($('sound').checked) Sound.warm();
  // The first click on the page lets the audio sound, before any stone needs it.
  document.addEventListener('pointerdown', () => { if ($('sound').checked) Sound.wake(); }, { capture: true, passive: true });
  $('think').addEventListener('change', keep);
  $('standing').addEventListener('change', () => { keep(); standing(); });
  $('notation').addEventListener('change', () => {
    Notation.mode = $('notation').value;
    keep();
    view.labels();
    render();
  });
}
