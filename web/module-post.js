// Appended to fiverow.js inside the module factory: each function takes any
// arguments and answers an error document for anything but the strings it
// needs; the options are optional JSON text.
(function () {
  const error = (why) => JSON.stringify({ error: why });
  const text = (value) => typeof value === 'string';
  const options = (value) => (value === undefined ? '' : value);
  // A think time is milliseconds from 0 to 3600000; left out, the level's own.
  const think = (value) =>
    value === undefined || (Number.isInteger(value) && value >= 0 && value <= 3600000);
  // decide and move: the same arguments, checked alike.
  const decision = (name) => function (board, symbol, level, ms) {
    if (!text(board) || !text(symbol) || (level !== undefined && !text(level)) || !think(ms))
      return error(name + '(board, symbol[, level[, ms]]) takes strings and a think time ' +
        'in milliseconds from 0 to 3600000');
    return Module[name + 'Text'](board, symbol, level === undefined ? 'classic' : level,
      ms === undefined ? -1 : ms);
  };
  Module['decide'] = decision('decide');
  Module['move'] = decision('move');
  Module['threats'] = function (board, symbol) {
    if (!text(board) || !text(symbol)) return error('threats(board, symbol) takes strings');
    return Module['threatsText'](board, symbol);
  };
  Module['benchStrong'] = function (depth, positions) {
    if (!Number.isInteger(depth) || !Number.isInteger(positions))
      return error('benchStrong(depth, positions) takes two whole numbers');
    return Module['benchStrongText'](depth, positions);
  };
  Module['review'] = function (record, choices) {
    if (!text(record) || !text(options(choices)))
      return error('review(record[, options]) takes strings');
    return Module['reviewText'](record, options(choices));
  };
  Module['readRecord'] = function (record, choices) {
    if (!text(record) || !text(options(choices)))
      return error('readRecord(record[, options]) takes strings');
    return Module['readRecordText'](record, options(choices));
  };
  Module['writeRecord'] = function (game, form, choices) {
    if (!text(game) || !text(form) || !text(options(choices)))
      return error('writeRecord(game, form[, options]) takes strings');
    return Module['writeRecordText'](game, form, options(choices));
  };
})();
