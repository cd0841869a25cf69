// The choices kept across visits in localStorage: the board size, the rule,
// the level and the strong level's think time,
// the notation, and the switches (move numbers, threats, reasons, the
// placing sound, off unless turned on, and who is winning, on). A browser
// that keeps nothing (storage off or full) gets the defaults.
const KEY = 'fiverow-settings';
const DEFAULTS = { size: 15, rule: 'freestyle', level: 'classic', think: 1000, notation: 'board', numbers: true, threats: false, reasons: false,
  sound: false, standing: true };
const LEVELS = ['classic', 'beginner', 'sharp', 'strong'];
const RULES = ['freestyle', 'standard', 'renju'];
const THINK = [500, 1000, 3000];

function load() {
  let kept = {};
  try { kept = JSON.parse(localStorage.getItem(KEY)) || {}; } catch (e) { kept = {}; }
  const s = { ...DEFAULTS };
  if (Number.isInteger(kept.size) && kept.size >= 5 && kept.size <= 22) s.size = kept.size;
  if (LEVELS.includes(kept.level)) s.level = kept.level;
  if (RULES.includes(kept.rule)) s.rule = kept.rule;
  if (THINK.includes(kept.think)) s.think = kept.think;
  if (['board', 'protocol'].includes(kept.notation)) s.notation = kept.notation;
  for (const k of ['numbers', 'threats', 'reasons', 'sound', 'standing']) if (typeof kept[k] === 'boolean') s[k] = kept[k];
  return s;
}

function save(settings) {
  try { localStorage.setItem(KEY, JSON.stringify(settings)); } catch (e) { /* kept for this visit only */ }
}

export const Settings = { load, save, DEFAULTS, LEVELS, RULES, THINK };
