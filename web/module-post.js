// Appended to fiverow.js inside the module factory: the module's functions,
// listed once here. Each takes any arguments and answers an error document
// for anything but what it needs (the options are optional JSON text), then
// calls the engine's own function of the same name with "Text" after it
// (WebModule.cpp), which answers JSON text. Module.functions names them all,
// for a caller that passes calls on by name, as the page's worker does.
(function () {
  const error = (why) => JSON.stringify({ error: why });
  const text = (value) => typeof value === 'string';
  const options = (value) => (value === undefined ? '' : value);
  // A think time is milliseconds from 0 to 3600000; left out, the level's own.
  const think = (value) =>
    value === undefined || (Number.isInteger(value) && value >= 0 && value <= 3600000);
  // decide and move: the same arguments, checked alike.
  const decision = (name) => function (board, symbol, level, ms, rule) {
    if (!text(board) || !text(symbol) || (level !== undefined && !text(level)) || !think(ms) ||
      (rule !== undefined && !text(rule)))
      return error(name + '(board, symbol[, level[, ms[, rule]]]) takes strings and a think ' +
        'time in milliseconds from 0 to 3600000');
    return Module[name + 'Text'](board, symbol, level === undefined ? 'classic' : level,
      ms === undefined ? -1 : ms, rule === undefined ? 'freestyle' : rule);
  };
  const functions = {
    decide: decision('decide'),
    move: decision('move'),
    threats(board, symbol, rule) {
      if (!text(board) || !text(symbol) || (rule !== undefined && !text(rule)))
        return error('threats(board, symbol[, rule]) takes strings');
      return Module['threatsText'](board, symbol, rule === undefined ? 'freestyle' : rule);
    },
    chance(board, symbol, rule) {
      if (!text(board) || !text(symbol) || (rule !== undefined && !text(rule)))
        return error('chance(board, symbol[, rule]) takes strings');
      return Module['chanceText'](board, symbol, rule === undefined ? 'freestyle' : rule);
    },
    forbidden(board) {
      if (!text(board)) return error('forbidden(board) takes a string');
      return Module['forbiddenText'](board);
    },
    bench() {
      return Module['benchText']();
    },
    benchStrong(depth, positions) {
      if (!Number.isInteger(depth) || !Number.isInteger(positions))
        return error('benchStrong(depth, positions) takes two whole numbers');
      return Module['benchStrongText'](depth, positions);
    },
    review(record, choices) {
      if (!text(record) || !text(options(choices)))
        return error('review(record[, options]) takes strings');
      return Module['reviewText'](record, options(choices));
    },
    readRecord(record, choices) {
      if (!text(record) || !text(options(choices)))
        return error('readRecord(record[, options]) takes strings');
      return Module['readRecordText'](record, options(choices));
    },
    writeRecord(game, form, choices) {
      if (!text(game) || !text(form) || !text(options(choices)))
        return error('writeRecord(game, form[, options]) takes strings');
      return Module['writeRecordText'](game, form, options(choices));
    },
    // The version as plain text, not JSON.
    version() {
      return Module['versionText']();
    },
  };
  for (const name of Object.keys(functions)) Module[name] = functions[name];
  Module['functions'] = Object.keys(functions);
})();
