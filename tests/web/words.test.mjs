// What the page tells a player, under node: the end of a game, the threats,
// the engine's reasons and their figures, a reviewed move, the opening's
// area, and a record's players and result, in the players' notation, with
// no engine terms in them.
//   node --test tests/web/words.test.mjs
import test from 'node:test';
import assert from 'node:assert';
import { Notation } from '../../web/notation.js';
import { Words } from '../../web/words.js';
import { Reasons } from '../../web/reasons.js';
import { Game } from '../../web/game.js';
import { Records } from '../../web/records.js';
import { Chart } from '../../web/chart.js';

const engineTerms = /greedy|total|strength|judge|attack|defence|gap|brain/i;

test('the end of a game names the winner, and "you" or "the engine" only for a stone played here', () => {
  // x's columns on row 0, o's answers on rows 2 and 4 in turn; x's last stone makes the row.
  const row = (n, by) => {
    const columns = n === 5 ? [0, 1, 2, 3, 4] : [0, 1, 2, 4, 5, 3]; // six: the last stone joins three and two
    const moves = [];
    columns.forEach((x, i) => moves.push({ x, y: 0, by }, { x: i, y: 2 + (i % 2) * 2, by }));
    moves.pop();
    return new Game(9, moves);
  };
  const rows = [
    [row(5, 'you'), 'You win with five in a row, as x (black). Start a new game, or Undo.'],
    [row(5, 'engine'), 'The engine wins with five in a row, as x (black). Start a new game, or Undo.'],
    [row(5, 'record'), 'x (black) wins with five in a row.'],
    [row(6, 'record'), 'x (black) wins with six in a row.'],
    [new Game(9, [{ x: 0, y: 0 }]), null],
  ];
  for (const [game, expected] of rows) assert.strictEqual(Words.ending(game), expected);
});

const fivePoints = (x, o) => ({ x, o });
const threats = (t) => ({ five: fivePoints([], []), four: fivePoints([], []), win: null, threat: null, ...t });
const explanation = (e) => ({ side: 'x', answer: [7, 7], reason: 'best_line', depth: 8, strength_gate_decided: false,
  candidates: [{ slot: 1, point: [7, 7], difference: 10, best_so_far: true }], chosen_line: [], greedy_totals: [],
  greedy_best: { point: [7, 7], total: 300, attack: 200, defence: 100 }, reason_text: 'the best line', stopped_by_text: null, ...e });

test('the reasons say what the engine saw, the figures stay in the details', () => {
  const rows = [
    ['opening', explanation({ reason: 'opening', candidates: [] }), null, null,
      ['The board was empty: the engine opens at a random point of the middle half of the board (columns e to k, rows 5 to 11); here h8.']],
    ['block', explanation({}), threats({ five: fivePoints([], [[7, 7]]) }), null,
      ['o threatened five at h8, so the engine blocked.', 'The engine played out its 1 most promising point 8 moves ahead; the line from h8 ended best for it.']],
    ['five', explanation({ reason: 'strength_gate', strength_gate_decided: true }), threats({ five: fivePoints([[7, 7]], [[7, 7]]) }), null,
      ['h8 makes five in a row.', 'h8 looked far stronger than any other point at once, so the engine played it without looking further.']],
    ['open four', explanation({ reason: 'greedy_only' }), threats({ four: fivePoints([[7, 7]], []) }), threats({ five: fivePoints([[6, 7], [11, 7]], []) }),
      ['h8 makes an open four: x can make five at g8 and l8, and o cannot stop both.',
        'At the beginner level the engine plays the point that looks best right now, h8, without looking ahead.']],
    ['a four', explanation({ reason: 'fall_back' }), threats({ four: fivePoints([[7, 7]], []) }), threats({ five: fivePoints([[6, 7]], []) }),
      ['h8 makes a four: o must answer at g8.', 'None of the lines it played out ended well, so it played the point that looks best at a glance, h8.']],
  ];
  for (const [name, e, before, after, expected] of rows) {
    const said = Reasons.lines(e, 15, before, after);
    assert.deepStrictEqual(said, expected, name);
    for (const line of said) assert.ok(!engineTerms.test(line), `${name}: ${line}`);
    const figures = Reasons.figures(e, 15);
    assert.ok(figures.some((f) => f === 'At a glance h8 looks best, worth 300 (200 for the rows it builds, 100 for the rows it blocks).'),
      `${name}: the figures`);
    for (const line of figures) assert.ok(!engineTerms.test(line) && !/_/.test(line), `${name}: ${line}`);
  }
});

test('the figures name the chosen line once, whatever ties the lines had', () => {
  const e = explanation({
    chosen_slot: 2, stopped_by: 'five_examined', candidates: [
      { slot: 1, point: [7, 7], difference: 10, best_so_far: true },
      { slot: 2, point: [8, 7], difference: 10, best_so_far: true },
      { slot: 3, point: [9, 7], difference: -2278, best_so_far: false }],
  });
  assert.deepStrictEqual(Reasons.figures(e, 15), [
    'The engine\'s move, h8, was chosen by the line it played out that ended best for it.',
    'At a glance h8 looks best, worth 300 (200 for the rows it builds, 100 for the rows it blocks).',
    'It looked 8 moves ahead.',
    'A line played out ends worth what the engine\'s rows there build less what the other side\'s do:',
    'line 1, from h8: 10 in the engine\'s favour.',
    'line 2, from i8: 10 in the engine\'s favour, the line it chose.',
    'line 3, from j8: 2278 against the engine.',
    'It played out five points, as many as it ever does.',
  ]);
});

test('the threats and a reviewed move are told plainly; an agreeing move is no mistake', () => {
  assert.deepStrictEqual(Words.threats(threats({ five: fivePoints([], [[7, 7]]), threat: [[7, 7]] }), 'x', 15),
    ['o makes five at h8: x must stop it.'], 'a five point is not told again as a win by fours');
  assert.deepStrictEqual(Words.threats(threats({ threat: [[7, 7], [8, 8], [9, 9]] }), 'x', 15),
    ['o has a win by fours if x lets it: h8 (x i7) j6; x must stop it.']);
  assert.deepStrictEqual(Words.threats(threats({ win: [[7, 7], [8, 8], [9, 9]] }), 'x', 15), ['x wins by fours: h8 (o i7) j6.']);
  // A win with threes: the opponent's replies are his choice, and left out.
  assert.deepStrictEqual(Words.threats(threats({ win: [[7, 7], [8, 8], [9, 9]], win_kind: 'threats' }), 'x', 15), ['x wins by threats: h8 j6.']);
  assert.deepStrictEqual(Words.threats(threats({ threat: [[7, 7], [8, 8], [9, 9]], threat_kind: 'threats' }), 'x', 15),
    ['o has a win by threats if x lets it: h8 j6; x must stop it.']);
  const move = { move: 9, side: 'x', played: [2, 6], engine: [2, 6], agree: true, scripted: false, opening: false,
    losing_move: false, missed_win: false, already_lost: false, win_before: null, losing: null, gap: 109 };
  const rows = [
    ['agrees', move, 'Move 9, x: c9, as the classic engine would play.'],
    ['differs', { ...move, agree: false, engine: [3, 6] }, 'Move 9, x: c9; the classic engine would play d9.'],
    ['losing', { ...move, agree: false, losing_move: true, losing: { kind: 'fours', line: [[7, 10], [7, 11], [7, 6]], held_by: [7, 6] } },
      'Move 9, x: c9, the losing move: o then wins by fours: h5 (x h4) h9. h9 leaves o no win (searched, not proven to hold).'],
    ['losing, where the classic engine would play it too', { ...move, losing_move: true, losing: { kind: 'fours', line: [[7, 10], [7, 11], [7, 6]], held_by: [7, 6] } },
      'Move 9, x: c9, the losing move: o then wins by fours: h5 (x h4) h9. h9 leaves o no win (searched, not proven to hold). The classic engine would play c9 too.'],
    ['losing, with the limits of the search after the move that holds', { ...move, agree: false, losing_move: true,
      losing: { kind: 'fours', line: [[7, 10], [7, 11], [7, 6]], held_by: [7, 6], held_within: { threats: 4, fours: 20 } } },
      'Move 9, x: c9, the losing move: o then wins by fours: h5 (x h4) h9. h9 leaves o no win by threats within 4 moves nor by fours within 20 (searched, not proven to hold).'],
    ['losing again', { ...move, agree: false, losing_move: true, losing: { kind: 'fours', line: [[7, 10], [7, 11], [7, 6]], held_by: [7, 6], again_after: 8 } },
      'Move 9, x: c9, the losing move again, after o missed his win at move 8: o then wins by fours: h5 (x h4) h9. h9 leaves o no win (searched, not proven to hold).'],
    ['losing to a quiet move', { ...move, agree: false, losing_move: true, losing: { kind: 'quiet', line: [[7, 10]], held_by: [7, 6] } },
      'Move 9, x: c9, the losing move: o then wins with h5, after which every reply loses. h9 leaves o no win (searched, not proven to hold).'],
    ['lost by this move at the latest', { ...move, agree: false, lost_at_latest: true, within: { threats: 12, fours: 20 },
      losing: { kind: 'threats', line: [[7, 10], [7, 11], [7, 6]], held_by: null } },
      'Move 9, x: c9: x was lost by this move at the latest: o then wins by threats: h5 h9. No other move was found that leaves o no win by threats within 12 moves (the search ran out).'],
    ['lost at the latest, with the best try', { ...move, agree: false, lost_at_latest: true, within: { threats: 12, fours: 20 },
      losing: { kind: 'threats', line: [[7, 10], [7, 11], [7, 6]], held_by: null }, advice: [3, 3], chance_before: 10.8 },
      'Move 9, x: c9: x was lost by this move at the latest: o then wins by threats: h5 h9. No other move was found that leaves o no win by threats within 12 moves (the search ran out). The best try was d12 (x\'s chance 10.8 % in the strong level\'s view, not proven).'],
    ['lost at the latest, where the best try loses too', { ...move, agree: false, lost_at_latest: true, within: { threats: 12, fours: 20 },
      losing: { kind: 'threats', line: [[7, 10], [7, 11], [7, 6]], held_by: null }, advice: null, strong: [3, 3], chance_before: 10.8,
      strong_loses: { kind: 'threats', line: [[4, 4], [5, 5], [6, 6]] } },
      'Move 9, x: c9: x was lost by this move at the latest: o then wins by threats: h5 h9. No other move was found that leaves o no win by threats within 12 moves (the search ran out). The strong level\'s own d12 loses too: o then wins by threats: e11 g9.'],
    ['missed', { ...move, agree: false, missed_win: true, win_before: { kind: 'fours', line: [[7, 7]] } },
      'Move 9, x: c9: x had a win by fours, h8, and missed it.'],
    ['forbidden', { ...move, agree: false, losing_move: true, losing: { kind: 'forbidden', forbidden: 'double three', line: [[2, 6]] } },
      'Move 9, x: c9, the losing move: x may not play there (a double three), so o wins.'],
    ['after a forbidden point ended the game', { ...move, agree: false, after_end: true },
      'Move 9, x: c9, played after the game had ended on a forbidden point, so it is not reviewed.'],
    ['undecided', { ...move, win_before: 'undecided' },
      'Move 9, x: c9, as the classic engine would play. Whether x has a win is undecided: the solver\'s budget ran out.'],
    ['scripted', { ...move, scripted: true }, 'Move 9, x: c9, an opening move the record set.'],
    ['not judged by the classic engine (standard, renju)', { ...move, engine: null, agree: false },
      'Move 9, x: c9.'],
    ['opening', { ...move, move: 1, played: [7, 7], engine: [5, 7], agree: false, opening: true },
      'Move 1, x: h8. On the empty board the classic engine opens at a random point of the middle half of the board (columns e to k, rows 5 to 11).'],
  ];
  for (const [name, m, expected] of rows) {
    assert.strictEqual(Words.reviewed(m, 15), expected, name);
    assert.ok(!engineTerms.test(Words.reviewed(m, 15)), name);
  }
  // Under standard and renju, with no classic engine's answer: the judged words.
  assert.strictEqual(Words.reviewed({ ...move, engine: null, agree: false, mark: 'mistake', chance_before: 40,
    chance_after: 20, strong: [3, 6] }, 15),
  'Move 9, x: c9. Judged by the strong level (not proven): x\'s chance 40.0 % before, 20.0 % after; a mistake: the strong level plays d9.');
  // The strong level's move checked and found losing: another move advised,
  // or the move played found to hold, or none found.
  const checked = { ...move, engine: null, agree: false, mark: 'mistake', chance_before: 40, chance_after: 20, strong: [3, 6],
    within: { threats: 12, fours: 20 }, strong_loses: { kind: 'threats', line: [[4, 4], [5, 5], [6, 6]] } };
  const lost = 'Move 9, x: c9. Judged by the strong level (not proven): x\'s chance 40.0 % before, 20.0 % after; a mistake, ' +
    'but the strong level\'s own d9 loses: o then wins by threats: e11 g9.';
  for (const [name, m, expected] of [
    ['another move holds', { ...checked, advice: [8, 8], checked_by: [8, 8] },
      `${lost} i7 leaves o no win by threats within 12 moves nor by fours within 20 (searched, not proven to hold).`],
    ['the move played holds', { ...checked, advice: null, checked_by: [2, 6] },
      `${lost} The move played, c9, leaves o no win by threats within 12 moves nor by fours within 20 (searched, not proven to hold).`],
    ['none found', { ...checked, advice: null, checked_by: null },
      `${lost} No other move was found that leaves o no win by threats within 12 moves nor by fours within 20 (the search ran out).`],
  ]) assert.strictEqual(Words.reviewed(m, 15), expected, name);
  // The engine's own move in a game played on the page: its facts alone.
  assert.strictEqual(Words.reviewed({ ...move, agree: false, engine: [3, 6] }, 15, false, true), 'Move 9, x: c9, the engine\'s move.');
  assert.strictEqual(Words.reviewed({ ...move, win_before: { kind: 'fours', line: [[2, 6]] } }, 15, false, true),
    'Move 9, x: c9, the engine\'s move. x holds a win by fours.');
  // The move that made five is told as the win, not as if the game went on.
  assert.strictEqual(Words.reviewed({ ...move, win_before: { kind: 'fours', line: [[2, 6]] } }, 15, true),
    'Move 9, x: c9, five in a row: x wins.');
});

test('the opening\'s area is named as the board shows it, on every size', () => {
  const rows = [
    [15, 'board', 'the middle half of the board (columns e to k, rows 5 to 11)'],
    [20, 'board', 'the middle half of the board (columns e to n, rows 7 to 16)'],
    [9, 'board', 'the middle half of the board (columns c to f, rows 4 to 7)'],
    [5, 'board', 'the middle half of the board (columns b to c, rows 3 to 4)'],
    [15, 'protocol', 'the middle half of the board (columns 4 to 10, rows 4 to 10)'],
  ];
  try {
    for (const [size, mode, expected] of rows) {
      Notation.mode = mode;
      assert.strictEqual(Words.openingArea(size), expected, `${size} by ${size}, ${mode}`);
    }
  } finally {
    Notation.mode = 'board';
  }
});

test('a record\'s players and result in a player\'s words', () => {
  const rows = [
    [{ black: 'second', white: 'first' }, '"second" as x (black) against "first" as o (white)'],
    [{ black: 'fiverow', white: '' }, '"fiverow" as x (black) against someone not named as o (white)'],
    [{}, null],
  ];
  for (const [g, expected] of rows) assert.strictEqual(Records.players(g), expected, JSON.stringify(g));
  const results = [
    ['W+1', 'o (white) won'], ['B+1', 'x (black) won'], ['b+R', 'x (black) won by resignation'],
    ['W+T', 'o (white) won on time'], ['W+Forfeit', 'o (white) won by forfeit'], ['Draw', 'a draw'], ['0', 'a draw'],
    ['Void', 'no result'], ['?', 'the result "?"'], ['', null],
  ];
  for (const [text, expected] of results) assert.strictEqual(Records.result(text), expected, text);
  const listed = Records.describe({ game: { number: 3, black: 'second', white: 'first', result: 'W+1', moves: [{}, {}], size: 15 } }, 3);
  assert.strictEqual(listed, 'Game 3: "second" as x (black) against "first" as o (white), o (white) won, 2 moves, 15 by 15');
});

test('the review\'s summary of a side: the player\'s judged, the engine\'s side told its facts alone', () => {
  const summary = { agreed: 17, compared: 22, worst: [{ move: 34, why: 'losing_move' }, { move: 25, why: 'gap' }] };
  const turning = { losing_move: 34, missed_win: null };
  assert.strictEqual(Words.reviewSummary(summary, 'o', turning),
    'o (white): 17 of 22 moves as the classic engine would play (77%); turning points: the losing move at 34; ' +
    'moves to look at: move 34 (the losing move), move 25 (differs from the classic engine).');
  assert.strictEqual(Words.reviewSummary(summary, 'x', turning, true),
    'x (black), the engine: turning points: the losing move at 34; moves to look at: move 34 (the losing move).');
  assert.strictEqual(Words.reviewSummary({ agreed: 3, compared: 3, worst: [{ move: 5, why: 'gap' }] }, 'x',
    { losing_move: null, missed_win: null }, true), 'x (black), the engine: no losing move, no win missed.');
  // The marks; under another rule than freestyle, no comparison with the classic engine.
  const marks = { best: 4, good: 1, inaccuracy: 1, mistake: 2, blunder: 0 };
  assert.strictEqual(Words.reviewSummary({ reviewed: 8, agreed: 0, compared: 0, worst: [], marks }, 'x', { losing_move: null, missed_win: null }),
    'x (black): 8 moves reviewed; marks: 4 best, 1 good, 1 inaccuracy, 2 mistakes, 0 blunders.');
});

test('the chart\'s marks and a reviewed move tell the judged chance and its mark, in a player\'s words', () => {
  const m = { move: 12, side: 'o', played: [8, 5], mark: 'mistake', chance_before: 55.2, chance_after: 41, chance_proven: false,
    strong: [9, 4], strong_name: 'j11', scripted: false, after_end: false };
  const rows = [
    ['a mistake', m, false, 'a mistake; the strong level plays j11: o\'s chance 55.2 % to 41.0 %'],
    ['an inaccuracy', { ...m, mark: 'inaccuracy' }, false, 'an inaccuracy; the strong level plays j11: o\'s chance 55.2 % to 41.0 %'],
    ['a proven losing move, with its one advice', { ...m, mark: 'losing move', advice_name: 'k12' }, false, 'the losing move, proven; instead k12: o\'s chance 55.2 % to 41.0 %'],
    ['the advice is the review\'s, not the strong level\'s alone', { ...m, advice_name: 'k12' }, false, 'a mistake; the strong level plays k12: o\'s chance 55.2 % to 41.0 %'],
    ['the strong level\'s move loses: the move checked instead', { ...m, strong_loses: { kind: 'threats' }, advice_name: 'k12' }, false,
      'a mistake; instead k12: o\'s chance 55.2 % to 41.0 %'],
    ['the strong level\'s move loses, and no advice', { ...m, strong_loses: { kind: 'threats' }, advice_name: null }, false,
      'a mistake; the strong level\'s j11 loses: o\'s chance 55.2 % to 41.0 %'],
    ['the strong level\'s own', { ...m, mark: 'best' }, false, 'the strong level\'s own move: o\'s chance 55.2 % to 41.0 %'],
    ['good', { ...m, mark: 'good', chance_after: 53 }, false, 'a good move: o\'s chance 55.2 % to 53.0 %'],
    ['the engine\'s own', { ...m, mark: 'good' }, true, 'the engine\'s move, a good move: o\'s chance 55.2 % to 41.0 %'],
    ['scripted', { ...m, scripted: true, mark: 'blunder' }, false,
      'an opening move the record set, a blunder; the strong level plays j11: o\'s chance 55.2 % to 41.0 %'],
    ['after the end', { ...m, after_end: true, mark: null }, false, 'played after the game had ended'],
  ];
  for (const [name, move, engine, expected] of rows) {
    assert.strictEqual(Chart.markWords(move, engine), expected, name);
    assert.ok(!engineTerms.test(expected), name);
  }
  // The move's words end with the judgement, not where both chances are proven.
  const said = Words.reviewed({ ...m, agree: true, engine: [8, 5] }, 15);
  assert.ok(said.endsWith('Judged by the strong level (not proven): o\'s chance 55.2 % before, 41.0 % after; a mistake: the strong level plays j11.'), said);
  assert.ok(!/Judged/.test(Words.reviewed({ ...m, agree: true, engine: [8, 5], chance_proven: true, chance_before: 0, chance_after: 0 }, 15)));
});

test('the loser\'s turning point is told as proven, as judged, or as lost from the opening', () => {
  const moves = [{ move: 12, played: [8, 5], chance_before: 55.2, chance_after: 41 }];
  const rows = [
    ['proven', { side: 'o', by: 'proof', move: 12 }, 'The turning point: o\'s move 12 (i10), the proven losing move.'],
    ['judged', { side: 'o', by: 'judgement', move: 12 },
      'The turning point: o\'s move 12 (i10), judged by the strong level, not proven: o\'s chance fell from 55.2 % to 41.0 %.'],
    ['opening', { side: 'x', by: 'opening', move: null }, 'x (black) was under half from the opening, as the strong level judges it (not proven).'],
    ['a scripted move proven to lose', { side: 'o', by: 'opening', move: 12, proven: true },
      'o (white) was lost from the opening: its move 12 (i10), which the record set, is the proven losing move.'],
    ['no winner', null, null],
    ['proven, lost by the move at the latest', { side: 'o', by: 'proof', move: 12, at_the_latest: true },
      'The turning point: o was lost by its move 12 (i10) at the latest, as proven.'],
    ['a scripted move lost by at the latest', { side: 'o', by: 'opening', move: 12, at_the_latest: true },
      'o (white) was lost from the opening, by its move 12 (i10) at the latest, which the record set.'],
    ['proven, where the strong level saw it lost before', { side: 'o', by: 'proof', move: 14, judged_move: 12 },
      'The turning point: o\'s move 14 (g5), the proven losing move. As the strong level judges it (not proven), o\'s chance fell from 55.2 % to 41.0 % at move 12 (i10).',
      [...moves, { move: 14, played: [6, 10], chance_before: 30, chance_after: 0 }]],
    ['judged, the fall with the reply', { side: 'o', by: 'judgement', move: 12, fell_with_reply: true },
      'The turning point: o\'s move 12 (i10), judged by the strong level, not proven: o\'s chance was 52.0 % after it and fell to 28.7 % with x\'s reply (j9).',
      [{ move: 12, played: [8, 5], chance_before: 55.2, chance_after: 52 },
        { move: 13, played: [9, 6], chance_before: 48, chance_after: 71.3 }]],
  ];
  for (const [name, turn, expected, played = moves] of rows)
    assert.strictEqual(Words.turningPoint(turn, played, 15), expected, name);
});

test('who is winning, where nothing is proven, is the review\'s judged chance', () => {
  // The whole words, and the short verdict the strip's line shows.
  const rows = [
    ['x ahead', { x_chance: 62.3, certain: false }, 'o', 'x\'s chance to win: 62.3 %, as the strong level judges it (not proven; o to play).', 'x 62.3 %, judged', 0.623],
    ['o ahead', { x_chance: 30, certain: false }, 'x', 'o\'s chance to win: 70.0 %, as the strong level judges it (not proven; x to play).', 'o 70.0 %, judged', 0.3],
    ['the end seen', { x_chance: 0, certain: true }, 'x', 'o should win: the strong level\'s search sees the end, not yet proven.', 'o should win, judged', 0],
  ];
  for (const [name, c, toMove, text, short, x] of rows) assert.deepStrictEqual(Words.judged(c, toMove), { text, short, x }, name);
});

test('a winning line names the side\'s moves, with the replies only where they are forced', () => {
  const rows = [
    ['fours', 'x', [[7, 7], [8, 8], [9, 9]], true, 'h8 (o i7) j6'],
    ['a five alone', 'o', [[7, 7]], true, 'h8'],
    ['threats: the replies vary', 'o', [[4, 5], [6, 3], [5, 4], [2, 7], [3, 3]], false, 'e10 f11 d12'],
    ['fours down a column', 'o', [[7, 10], [7, 11], [7, 6]], true, 'h5 (x h4) h9'],
  ];
  for (const [name, side, line, forced, expected] of rows)
    assert.strictEqual(Words.lineWords(side, line, 15, forced), expected, name);
});


test('who is winning tells the review\'s proof as proven, the strong level\'s own as its judgement, then its value', () => {
  // The proven win, as the review proves it (the module's threats).
  assert.deepStrictEqual(Words.proven([[7, 7], [8, 8], [9, 9]], 'fours', 'x', 15),
    { text: 'x wins by fours: h8 (o i7) j6.', short: 'x wins by fours, proven', x: 1 });
  assert.deepStrictEqual(Words.proven([[7, 7], [8, 8], [9, 9]], 'threats', 'o', 15),
    { text: 'o wins by threats: h8 j6.', short: 'o wins by threats, proven', x: 0 });
  const win = { kind: 'fours', moves: 2, line: [[7, 7], [8, 8], [9, 9]], forced: [false, true, false] };
  const threatWin = { kind: 'threats', moves: 3, line: [[7, 7], [8, 8], [9, 9], [1, 1], [2, 2]], forced: [false, false, false, false, false] };
  const rows = [
    ['x to move, a win of the strong level\'s solver', { outcome: 'win', proof: win, value: 30000, depth: 1 }, 'x',
      'x should win: the strong level sees a win by fours: h8 (o i7) j6, beyond what the review proves.', 0.95],
    ['o to move, lost to its proof', { outcome: 'loss', proof: threatWin, value: -30000, depth: 1 }, 'o',
      'x should win: the strong level sees that whatever o plays, x has a win by threats in 3 (h8 j6 c13 if o does nothing), beyond what the review proves.', 0.95],
    ['o to move, lost after each of its moves', { outcome: 'loss', proof: { ...win, after: [6, 7] }, value: -30000, depth: 1 }, 'o',
      'x should win: the strong level sees that whatever o plays, x has a win by fours (after o g8: h8 (o i7) j6), beyond what the review proves.', 0.95],
    ['o to move, a win seen', { outcome: 'win', proof: null, value: 29990, depth: 9 }, 'o',
      'o should win: the strong level\'s search sees a win, not yet proven.', 0.05],
    ['even', { outcome: null, proof: null, value: 12, depth: 6 }, 'x', 'The game is about even, as the strong level sees it 6 moves ahead.', null],
    ['o to move, o better', { outcome: null, proof: null, value: 300, depth: 7 }, 'o', 'o is better, as the strong level sees it 7 moves ahead.', null],
    ['o to move, x much better', { outcome: null, proof: null, value: -900, depth: 1 }, 'o', 'x is much better, as the strong level sees it 1 move ahead.', null],
  ];
  for (const [name, search, toMove, text, x] of rows) {
    const s = Words.standing(search, toMove, 15);
    assert.strictEqual(s.text, text, name);
    if (x !== null) assert.strictEqual(s.x, x, name);
    assert.ok(s.x >= 0 && s.x <= 1, name);
    assert.doesNotMatch(s.text, engineTerms, name);
  }
  // The bar leans to the side the words name.
  const row = (name) => rows.find((r) => r[0] === name)[1];
  assert.ok(Words.standing(row('o to move, o better'), 'o', 15).x < 0.5);
  assert.ok(Words.standing(row('o to move, x much better'), 'o', 15).x > 0.5);
  assert.strictEqual(Words.search({ depth: 3, line: [[7, 7], [8, 8], [9, 9]] }, 'o', 15),
    'looking 3 moves ahead; it expects o h8, x i7, o j6');
});

test('a link that holds no game says what is wrong and what to do, with a link to copy', () => {
  for (const hash of ['#n=99&moves=h8', '#moves=h8', '#n=15'])
    assert.strictEqual(Records.parseFragment(hash).error, 'This link holds no game: a game\'s link ends with the board\'s size ' +
      '(5 to 22) and its moves, as #n=15&moves=h8i9j10. Copy the whole link again, or start a new game.', hash);
  assert.match(Records.parseFragment('#n=15&moves=h8&rule=caro').error, /"caro" is none of freestyle, standard and renju: it should end as #n=15&moves=h8i9j10&rule=renju\./);
  assert.deepStrictEqual(Records.parseFragment('#n=15&moves=h8'), { size: 15, moves: 'h8', rule: 'freestyle' });
});
