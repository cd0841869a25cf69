// The move list beside the board, one entry a move with the current one
// marked, and the navigation: first, back, forward and last, as buttons and
// as the keys Home, PageUp, PageDown and End (the arrow keys move between
// the points of the board).
(function (exports) {
  'use strict';

  function render(list, game, goTo) {
    const items = [];
    game.moves.forEach((m, i) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.dataset.move = i + 1;
      b.className = `move move-${m.stone}`;
      b.textContent = `${i + 1}. ${m.stone} ${Notation.point(m.x, m.y, game.size)}`;
      if (i + 1 === game.shown) b.setAttribute('aria-current', 'step');
      b.addEventListener('click', () => goTo(i + 1));
      items.push(b);
    });
    list.replaceChildren(...items);
    const current = list.querySelector('[aria-current="step"]');
    if (current && current.scrollIntoView) current.scrollIntoView({ block: 'nearest' });
  }

  // The move a navigation key or button goes to, or null.
  function target(game, what) {
    switch (what) {
      case 'first': case 'Home': return 0;
      case 'back': case 'PageUp': return game.shown - 1;
      case 'forward': case 'PageDown': return game.shown + 1;
      case 'last': case 'End': return game.moves.length;
      default: return null;
    }
  }

  exports.Moves = { render, target };
})(typeof module !== 'undefined' ? module.exports : window);
