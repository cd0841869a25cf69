// The move list beside the board, one entry a move with the current one
// marked, kept in step with the game by adding and removing entries only
// where the game changed; and the navigation: first, back, forward and
// last, as buttons and as the keys Home, PageUp, PageDown and End (the
// arrow keys move between the points of the board).
import { Notation } from './notation.js';


function entry(game, i, goTo) {
  const m = game.moves[i];
  const b = document.createElement('button');
  b.type = 'button';
  b.dataset.move = i + 1;
  b.className = `move move-${m.stone}`;
  b.textContent = `${i + 1}. ${m.stone} ${Notation.point(m.x, m.y, game.size)}`;
  b.key = `${m.x},${m.y},${game.size},${Notation.mode}`;
  b.addEventListener('click', () => goTo(i + 1));
  return b;
}

function render(list, game, goTo) {
  const items = list.children;
  // The entries that still name the game's moves stay; the rest are made anew.
  let keep = 0;
  while (keep < items.length && keep < game.moves.length &&
    items[keep].key === `${game.moves[keep].x},${game.moves[keep].y},${game.size},${Notation.mode}`) ++keep;
  while (items.length > keep) list.lastChild.remove();
  for (let i = keep; i < game.moves.length; ++i) list.appendChild(entry(game, i, goTo));
  const before = list.querySelector('[aria-current="step"]');
  const current = game.shown ? items[game.shown - 1] : null;
  if (before !== current) {
    if (before) before.removeAttribute('aria-current');
    if (current) current.setAttribute('aria-current', 'step');
  }
  // Kept in view inside the list's own box, without moving the page.
  if (current) {
    const top = current.offsetTop - list.offsetTop;
    if (top < list.scrollTop || top + current.offsetHeight > list.scrollTop + list.clientHeight)
      list.scrollTop = top - list.clientHeight / 2;
  }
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

export const Moves = { render, target };
