// What the panels, the address and the drawing may ask of the game's flow,
// through one small interface: the flow (flow.js) leads and fills it in
// when the page starts, and nothing that it calls imports the flow, so the
// page's modules import one another without a circle.
export const page = {
  // Show the position after k moves (the game's record goes on).
  goTo: (k) => { throw new Error(`the flow is not started (goTo ${k})`); },
  // The history entry k of the game shown.
  goToEntry: (k) => { throw new Error(`the flow is not started (goToEntry ${k})`); },
  // A new game: size, moves, its players and result, the move shown, whether
  // it is a new history entry, the saved game it is kept as, and its rule.
  start: () => { throw new Error('the flow is not started (start)'); },
  // The side the player takes on a board of size.
  chooseGame: () => { throw new Error('the flow is not started (chooseGame)'); },
  // The extras of the position shown: threats, reasons, who is winning.
  extras: async () => { throw new Error('the flow is not started (extras)'); },
  // Whether a game is under way: moves played and not over.
  underway: () => false,
};
