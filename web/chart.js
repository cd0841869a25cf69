// The review's chart: the gap of every reviewed move (the greedy best total
// minus the played total) for both sides, one mark a move; a click on a mark
// goes to that move.
(function (exports) {
  'use strict';
  const element = Svg.element;

  function draw(svg, moves, total, goTo) {
    svg.replaceChildren();
    const width = 600, height = 200, left = 40, top = 10, plot = height - 30;
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    const gaps = moves.map((m) => (m.gap === null ? 0 : m.gap));
    const highest = Math.max(1, ...gaps);
    const px = (move) => left + ((width - left - 10) * (move - 0.5)) / Math.max(1, total);
    const py = (gap) => top + plot - (plot * Math.log1p(gap)) / Math.log1p(highest);
    element('rect', { x: left, y: top, width: width - left - 10, height: plot, fill: '#f7f7f7', stroke: '#999' }, svg);
    for (const [label, gap] of [['0', 0], [String(highest), highest]]) {
      const t = element('text', { x: left - 4, y: py(gap) + 4, 'text-anchor': 'end', 'font-size': 11, fill: '#333' }, svg);
      t.textContent = label;
    }
    for (const side of ['x', 'o']) {
      const points = moves.filter((m) => m.side === side && m.gap !== null).map((m) => `${px(m.move)},${py(m.gap)}`);
      if (points.length)
        element('polyline', { points: points.join(' '), fill: 'none', stroke: side === 'x' ? '#202020' : '#888', 'stroke-width': 1.5 }, svg);
    }
    for (const m of moves) {
      const mark = element('circle', { class: 'mark', 'data-move': m.move, cx: px(m.move), cy: py(m.gap === null ? 0 : m.gap),
        r: 5, fill: m.side === 'x' ? '#202020' : '#fafafa', stroke: m.gap === null ? '#bbb' : '#202020', tabindex: 0,
        role: 'button', 'aria-label': `move ${m.move}, ${m.side}: ${m.gap === null ? 'no total' : `gap ${m.gap}`}` }, svg);
      const title = element('title', {}, mark);
      title.textContent = `move ${m.move}, ${m.side}: ${m.agree ? 'as the engine' : `the engine: ${m.engine}`}` +
        (m.gap === null ? '' : `, gap ${m.gap}`);
      mark.addEventListener('click', () => goTo(m.move));
      mark.addEventListener('keydown', (e) => { if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); goTo(m.move); } });
    }
  }

  exports.Chart = { draw };
})(typeof module !== 'undefined' ? module.exports : window);
