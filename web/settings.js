// The choices kept across visits in localStorage: the board size, the level,
// the notation, and the switches (move numbers, threats, reasons, the
// placing sound, off unless turned on). A browser
// that keeps nothing (storage off or full) gets the defaults.
(function (exports) {
  'use strict';
  const KEY = 'fiverow-settings';
  const DEFAULTS = { size: 15, level: 'classic', notation: 'board', numbers: true, threats: false, reasons: false, sound: false };

  function load() {
    let kept = {};
    try { kept = JSON.parse(localStorage.getItem(KEY)) || {}; } catch (e) { kept = {}; }
    const s = { ...DEFAULTS };
    if (Number.isInteger(kept.size) && kept.size >= 5 && kept.size <= 22) s.size = kept.size;
    if (['classic', 'beginner', 'sharp'].includes(kept.level)) s.level = kept.level;
    if (['board', 'protocol'].includes(kept.notation)) s.notation = kept.notation;
    for (const k of ['numbers', 'threats', 'reasons', 'sound']) if (typeof kept[k] === 'boolean') s[k] = kept[k];
    return s;
  }

  function save(settings) {
    try { localStorage.setItem(KEY, JSON.stringify(settings)); } catch (e) { /* kept for this visit only */ }
  }

  exports.Settings = { load, save, DEFAULTS };
})(typeof module !== 'undefined' ? module.exports : window);
