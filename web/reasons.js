// The engine's reasons, from the explanation it gives with each answer (the
// document of fiverow --explain --json): drawn over the board as the SVG
// picture of --explain draws them, and told in a few lines of text.
(function (exports) {
  'use strict';
  const element = Svg.element;

  // isFree(x, y): whether a point is free now. The explanation is of the
  // position before the engine's stone, so the heat and the ghost stones are
  // drawn on the points still free: the stones stay visible.
  function draw(svg, e, size, isFree) {
    svg.replaceChildren();
    svg.setAttribute('viewBox', `0 0 ${size} ${size}`);
    // The colours and the chosen line come with the explanation.
    const heat = element('g', { class: 'heat', opacity: '0.6' }, svg);
    for (const h of e.greedy_totals)
      if (isFree(h.point[0], h.point[1])) element('rect', { class: 'heat-cell', x: h.point[0], y: h.point[1], width: 1, height: 1,
        fill: h.colour }, heat);
    for (const p of e.chosen_line) {
      if (!isFree(p.point[0], p.point[1])) continue;
      const g = element('g', { class: 'ghost' }, svg);
      element('circle', { cx: p.point[0] + 0.5, cy: p.point[1] + 0.5, r: 0.4,
        fill: p.side === 'x' ? '#202020' : '#fafafa', 'fill-opacity': 0.45, stroke: '#202020',
        'stroke-width': 0.04, 'stroke-dasharray': '0.1 0.06' }, g);
      const t = element('text', { x: p.point[0] + 0.5, y: p.point[1] + 0.64, 'font-size': 0.42,
        'text-anchor': 'middle', fill: p.side === 'x' ? '#ffffff' : '#202020' }, g);
      t.textContent = p.ply;
    }
    if (e.answer)
      element('circle', { class: 'answer-mark', cx: e.answer[0] + 0.5, cy: e.answer[1] + 0.5,
        r: 0.47, fill: 'none', stroke: '#00a000', 'stroke-width': 0.12 }, svg);
    for (const c of e.candidates || []) {
      if (!c.point) continue;
      const g = element('g', { class: 'candidate-mark' }, svg);
      element('circle', { cx: c.point[0] + 0.82, cy: c.point[1] + 0.18, r: 0.22, fill: '#0b5394' }, g);
      const t = element('text', { x: c.point[0] + 0.82, y: c.point[1] + 0.3, 'font-size': 0.32,
        'font-weight': 'bold', 'text-anchor': 'middle', fill: '#ffffff' }, g);
      t.textContent = c.slot;
    }
  }

  // The reasons in a player's words, the exact figures after them; points in
  // the notation chosen on the page.
  function lines(e, size) {
    const point = (p) => (p ? Notation.point(p[0], p[1], size) : 'none');
    const out = [];
    const best = e.greedy_best;
    if (e.reason === 'greedy_only') {
      out.push('At the beginner level the engine plays the point that looks best right now, without looking ahead.');
    } else if (e.strength_gate_decided) {
      out.push(`The engine saw a strong point at once, ${point(best.point)}, so it did not look further.`);
    } else if (e.depth !== null) {
      const n = (e.candidates || []).filter((c) => c.point).length;
      out.push(`The engine looked ${e.depth} moves ahead along its ${n} best ${n === 1 ? 'candidate' : 'candidates'}.`);
      for (const c of e.candidates || [])
        if (c.point)
          out.push(`${c.slot}. ${point(c.point)}: the line ends ${c.difference > 0 ? 'well' : 'badly'} for it ` +
            `(difference ${c.difference})${c.best_so_far ? ', the best so far' : ''}.`);
      if (e.stopped_by_text) out.push(`It stopped after ${e.stopped_by_text}.`);
    }
    out.push(`Its move: ${point(e.answer)} (${e.reason_text}).`);
    out.push(`Best point at a glance: ${point(best.point)}, total ${best.total} ` +
      `(attack ${best.attack}, defence ${best.defence}).`);
    return out;
  }

  exports.Reasons = { draw, lines };
})(typeof module !== 'undefined' ? module.exports : window);
