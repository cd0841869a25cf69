// The page's state: the one object every part of the page reads and
// changes, the page's elements by id, and the board's view.
import { BoardView } from './board.js';

export const $ = (id) => document.getElementById(id);

export const state = {
  game: null, // the Game on the board
  human: 'x', // the player's side
  ready: false, // the engine's worker has started
  thinking: false, // the engine is working on its move
  searching: null, // the strong level's last depth finished while it thinks
  message: '', // a message told in the status's place
  gameId: 0, // the game the address's history entries belong to
  meta: {}, // the players, result and date a loaded record gave
  hint: null, // [x, y] of the hint or the expected move shown, for the position shown
  threats: null, // the threats of the position shown, when their switch is on
  forbidden: null, // under renju with black to move, its forbidden points (a Map "x,y" -> why)
  reasons: null, // what the reasons panel tells: the engine's explanation, or the strong level's search
  review: null, // the review's objects, for the game's moves as they are
  reviewLines: new Map(), // the winning lines of the review shown, by move
  savedId: null, // the entry of the saved games this game is kept as
  linkOpening: false, // a share link's moves are being read
  badLink: false, // the address holds a link that cannot be read: kept there until the first move
  chosen: {}, // the size, side and level before a change the player is asked about
  clickedAt: 0, // when the click the engine is answering came
};

export const view = new BoardView($('board'), $('marks'), $('grid'), $('board-frame'), $('columns'), $('rows'));
