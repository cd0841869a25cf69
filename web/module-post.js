// Appended to fiverow.js inside the module factory: decide() takes any
// arguments and answers an error document for anything but two strings.
Module['decide'] = function (board, symbol) {
  if (typeof board !== 'string' || typeof symbol !== 'string')
    return JSON.stringify({ error: 'decide(board, symbol) takes two strings' });
  return Module['decideText'](board, symbol);
};
