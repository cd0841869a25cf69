// What the page tells a player, in a player's words: the sides, the end of a
// game, wins by fours, and a reviewed move. Points in the notation chosen.
import { Notation } from './notation.js';

const colour = (side) => (side === 'x' ? 'x (black)' : 'o (white)');
const other = (side) => (side === 'x' ? 'o' : 'x');
const named = (p, size) => Notation.point(p[0], p[1], size);
const answer = (text, size) => Notation.answer(text, size);
const rowWords = ['', '', '', '', '', 'five', 'six', 'seven', 'eight', 'nine'];

// The end of a game: who won and how, "You win" and "The engine wins" only
// for a stone played on this page against the engine.
function ending(game) {
  if (game.winLine) {
    const last = game.last(), n = game.winLine.length;
    const row = `${rowWords[n] || n} in a row`;
    if (last.by === 'you') return `You win with ${row}, as ${colour(last.stone)}. Start a new game, or Undo.`;
    if (last.by === 'engine') return `The engine wins with ${row}, as ${colour(last.stone)}. Start a new game, or Undo.`;
    return `${colour(last.stone)} wins with ${row}.`;
  }
  if (game.isFull()) return 'The board is full: a draw.';
  return null;
}

// Where the engine opens on an empty size by size board: size / 2 columns
// and rows centred on it (0-based 4 to 13 on 20 by 20), named.
function openingArea(size) {
  const low = size === 20 ? 4 : Math.floor((size - Math.floor(size / 2)) / 2);
  const high = low + Math.floor(size / 2) - 1;
  const rows = [Notation.row(low, size), Notation.row(high, size)].sort((a, b) => a - b);
  return `the middle half of the board (columns ${Notation.column(low)} to ${Notation.column(high)}, ` +
    `rows ${rows[0]} to ${rows[1]})`;
}

// A winning line of side as a player reads it: the side's moves, each
// followed by the other side's reply where that reply is forced ("h8 (o
// i7) j6"), the replies left out where they are not (forced false). Points
// are [c, r].
function lineWords(side, line, size, forced = true) {
  const point = (p) => named(p, size);
  const out = [];
  for (let i = 0; i < line.length; i += 2)
    out.push(point(line[i]) + (forced && i + 1 < line.length ? ` (${other(side)} ${point(line[i + 1])})` : ''));
  return out.join(' ');
}

// "x wins by fours: h8 (o i7) j6" for a line of [c, r] points; "x wins by
// threats: h8 j10 k11" for a win with threes, whose replies are the
// opponent's choice.
function winByFours(side, line, size, kind = 'fours') {
  return `${side} wins by ${kind}: ${lineWords(side, line, size, kind !== 'threats')}`;
}

// The threats of a position for the side to move, a sentence each.
function threats(t, toMove, size) {
  const out = [];
  for (const side of [toMove, other(toMove)])
    if (t.five[side].length)
      out.push(`${side} makes five at ${t.five[side].map((p) => named(p, size)).join(' or ')}` +
        (side === toMove ? '.' : `: ${toMove} must stop it.`));
  // The other side's five point is his win by fours already: told once.
  if (Array.isArray(t.win)) out.push(`${winByFours(toMove, t.win, size, t.win_kind || 'fours')}.`);
  else if (Array.isArray(t.threat) && !t.five[other(toMove)].length) out.push(`${other(toMove)} has a win by ${t.threat_kind || 'fours'} if ${toMove} lets it: ` +
    `${lineWords(other(toMove), t.threat, size, t.threat_kind !== 'threats')}; ${toMove} must stop it.`);
  if (!out.length) out.push('Neither side has a five to make or a win by fours.');
  return out;
}

// A reviewed move told plainly: what was played, whether the classic
// engine (the review's measure, whatever level played) agrees, what the
// threat solver proved, then how the strong level judges it; a move that
// made five (five true), that it won. The engine's own move in a game
// played on the page (engine true) is not compared with the classic engine.
function reviewed(m, size, five = false, engine = false) {
  const facts = reviewFacts(m, size, five, engine);
  return five || m.after_end ? facts : `${facts}${judgedMove(m, size)}`;
}

// The strong level's judgement of a move, after its facts: the mover's
// chance before and after it and its mark; nothing where both are certain
// (0 or 100 %, proven).
const percent = (p) => `${p.toFixed(1)} %`;
function judgedMove(m, size) {
  if (m.mark === null || m.mark === undefined) return '';
  const certain = (p) => p === 0 || p === 100;
  if (m.chance_proven && certain(m.chance_before) && certain(m.chance_after)) return '';
  const chance = ` Judged by the strong level (not proven): ${m.side}'s chance ${percent(m.chance_before)} before, ${percent(m.chance_after)} after`;
  if (m.mark === 'best') return `${chance}; the strong level's own move.`;
  if (m.mark === 'good') return `${chance}; a good move.`;
  // A proof's mark: the facts before it name the move instead.
  if (m.mark === 'losing move' || m.mark === 'missed win') return `${chance}; marked ${m.mark}, as proven.`;
  const mark = `${chance}; ${m.mark === 'inaccuracy' ? 'an' : 'a'} ${m.mark}`;
  if (!m.strong_loses) return `${mark}: the strong level plays ${answer(m.advice || m.strong, size)}.`;
  // The strong level's move was checked and loses: the advice is a move
  // after which the search found no win, if any.
  const within = m.within ? ` by threats within ${m.within.threats} moves nor by fours within ${m.within.fours}` : '';
  const held = (p) => ` ${answer(p, size)} leaves ${other(m.side)} no win${within} (searched, not proven to hold).`;
  const instead = m.advice ? held(m.advice)
    : m.checked_by && String(m.checked_by) === String(m.played)
      ? ` The move played, ${answer(m.played, size)}, leaves ${other(m.side)} no win${within} (searched, not proven to hold).`
      : ` No other move was found that leaves ${other(m.side)} no win${within} (the search ran out).`;
  return `${mark}, but the strong level's own ${answer(m.strong, size)} loses: ${strongLosesWords(m, size)}.${instead}`;
}

// The opponent's win after the strong level's move, where a check found one.
function strongLosesWords(m, size) {
  const w = m.strong_loses;
  if (w.kind === 'quiet' && Array.isArray(w.line)) return `${other(m.side)} then wins with ${answer(w.line[0], size)}, after which every reply loses`;
  return Array.isArray(w.line)
    ? `${other(m.side)} then wins by ${w.kind}: ${lineWords(other(m.side), w.line, size, w.kind !== 'threats')}`
    : `${other(m.side)} then wins`;
}

function reviewFacts(m, size, five, engine) {
  const head = `Move ${m.move}, ${m.side}: ${answer(m.played, size)}`;
  if (five) return `${head}, five in a row: ${m.side} wins.`;
  if (m.scripted) return `${head}, an opening move the record set.`;
  // Under renju the game ends at black's move on a forbidden point.
  if (m.after_end) return `${head}, played after the game had ended on a forbidden point, so it is not reviewed.`;
  if (m.losing_move && m.losing && m.losing.kind === 'forbidden')
    return `${head}, the losing move: ${m.side} may not play there (a ${m.losing.forbidden}), so ${other(m.side)} wins.`;
  if (m.losing_move && m.losing) {
    // How far the review looked for a win after the move it advises: no
    // search proves that a move holds.
    const within = m.losing.held_within
      ? ` by threats within ${m.losing.held_within.threats} moves nor by fours within ${m.losing.held_within.fours}` : '';
    const held = m.losing.held_by
      ? ` ${answer(m.losing.held_by, size)} leaves ${other(m.side)} no win${within} (searched, not proven to hold).` : '';
    const line = Array.isArray(m.losing.line)
      ? `: ${lineWords(other(m.side), m.losing.line, size, m.losing.kind !== 'threats')}` : '';
    // A win the game played: a move that is no threat, after which every reply loses.
    if (m.losing.kind === 'quiet' && Array.isArray(m.losing.line))
      return `${head}, the losing move: ${other(m.side)} then wins with ${answer(m.losing.line[0], size)}, ` +
        `after which every reply loses.${held}`;
    const again = m.losing.again_after ? ` again, after ${other(m.side)} missed his win at move ${m.losing.again_after}` : '';
    // The engine's own choice is no safe move: said where it would have played it too.
    const too = m.agree ? ` The classic engine would play ${answer(m.played, size)} too.` : '';
    return `${head}, the losing move${again}: ${other(m.side)} then wins by ${m.losing.kind || 'fours'}${line}.${held}${too}`;
  }
  // A win after the move, where no other move was found that holds.
  if (m.lost_at_latest && m.losing && Array.isArray(m.losing.line))
    return `${head}: ${m.side} was lost by this move at the latest: ${other(m.side)} then wins by ${m.losing.kind || 'fours'}: ` +
      `${lineWords(other(m.side), m.losing.line, size, m.losing.kind !== 'threats')}. No other move was found that leaves ` +
      `${other(m.side)} no win${m.within ? ` by threats within ${m.within.threats} moves` : ''} (the search ran out).` +
      (m.advice && m.chance_before !== null && m.chance_before !== undefined
        ? ` The best try was ${answer(m.advice, size)} (${m.side}'s chance ${percent(m.chance_before)} in the strong level's view, not proven).`
        : m.strong_loses ? ` The strong level's own ${answer(m.strong, size)} loses too: ${strongLosesWords(m, size)}.` : '');
  if (m.missed_win && m.win_before && m.win_before.line)
    return `${head}: ${m.side} had a win by ${m.win_before.kind}, ` +
      `${lineWords(m.side, m.win_before.line, size, m.win_before.kind !== 'threats')}, ` +
      'and missed it.';
  if (m.already_lost) return `${head}; ${m.side} was already lost.`;
  if (m.opening) return `${head}. On the empty board the classic engine opens at a random point of ${openingArea(size)}.`;
  const win = m.win_before && m.win_before.line ? ` ${m.side} holds a win by ${m.win_before.kind}.`
    : m.win_before === 'undecided' ? ` Whether ${m.side} has a win is undecided: the solver's budget ran out.` : '';
  if (engine) return `${head}, the engine's move.${win}`;
  // Under standard and renju the classic engine does not judge: the strong
  // level's judgement that follows says what there is to say.
  if (!m.engine) return `${head}.${win}`;
  if (m.agree) return `${head}, as the classic engine would play.${win}`;
  return `${head}; the classic engine would play ${answer(m.engine, size)}.${win}`;
}

// A side's summary of the review: its agreement with the engine, its
// turning points and the moves to look at; for the engine's own side in
// a game played on the page (engine true), its turning points and facts
// alone.
const plural = { best: 'best', good: 'good', inaccuracy: 'inaccuracies', mistake: 'mistakes', blunder: 'blunders', 'losing move': 'losing moves', 'missed win': 'missed wins' };
function marksWords(marks) {
  if (!marks) return '';
  const all = Object.values(marks).reduce((a, b) => a + b, 0);
  if (!all) return '';
  return '; marks: ' + Object.entries(marks).map(([mark, n]) => `${n} ${n === 1 ? mark : plural[mark]}`).join(', ');
}

function reviewSummary(s, side, turning, engine = false) {
  const why = { losing_move: 'the losing move', missed_win: 'a win missed', gap: 'differs from the classic engine' };
  const worst = s.worst.filter((w) => !engine || w.why !== 'gap').map((w) => `move ${w.move} (${why[w.why]})`).join(', ');
  const turns = [turning.losing_move && `the losing move at ${turning.losing_move}`,
    turning.missed_win && `a win missed at ${turning.missed_win}`].filter(Boolean).join(', ');
  if (engine)
    return `${colour(side)}, the engine: ${turns ? `turning points: ${turns}` : 'no losing move, no win missed'}` +
      marksWords(s.marks) + (worst ? `; moves to look at: ${worst}` : '') + '.';
  // Under another rule than freestyle the classic engine is not asked.
  const agreed = s.compared ? `${s.agreed} of ${s.compared} moves as the classic engine would play` +
    ` (${Math.round((100 * s.agreed) / s.compared)}%)` : `${s.reviewed ?? 0} moves reviewed`;
  return `${colour(side)}: ${agreed}` + (turns ? `; turning points: ${turns}` : '') + marksWords(s.marks) +
    (worst ? `; moves to look at: ${worst}` : '') + '.';
}

// The loser's turning point of a won game: proven, judged, or from the opening.
function turningPoint(t, moves, size) {
  if (!t) return null;
  const played = moves.find((m) => m.move === t.move);
  const where = played ? ` (${answer(played.played, size)})` : '';
  if (t.by === 'opening' && t.move && t.at_the_latest)
    return `${colour(t.side)} was lost from the opening, by its move ${t.move}${where} at the latest, which the record set.`;
  if (t.by === 'opening' && t.move)
    return `${colour(t.side)} was lost from the opening: its move ${t.move}${where}, which the record set, is the proven losing move.`;
  if (t.by === 'opening')
    return `${colour(t.side)} was under half from the opening, as the strong level judges it (not proven).`;
  if (t.by === 'proof') {
    const proven = t.at_the_latest
      ? `The turning point: ${t.side} was lost by its move ${t.move}${where} at the latest, as proven.`
      : `The turning point: ${t.side}'s move ${t.move}${where}, the proven losing move.`;
    // Where the strong level saw the game lost before it: said beside it, as judged.
    const seen = moves.find((m) => m.move === t.judged_move);
    return seen && t.judged_move < t.move && seen.chance_before !== null
      ? `${proven} As the strong level judges it (not proven), ${t.side}'s chance fell from ` +
        `${percent(seen.chance_before)} to ${percent(seen.chance_after)} at move ${t.judged_move} (${answer(seen.played, size)}).`
      : proven;
  }
  const reply = moves.find((m) => m.move === t.move + 1);
  const other = t.side === 'x' ? 'o' : 'x';
  let fell = '';
  if (t.fell_with_reply && played && reply && reply.chance_after !== null)
    fell = `: ${t.side}'s chance was ${percent(played.chance_after)} after it and fell to ${percent(100 - reply.chance_after)} with ${other}'s reply (${answer(reply.played, size)})`;
  else if (played && played.chance_before !== null)
    fell = `: ${t.side}'s chance fell from ${percent(played.chance_before)} to ${percent(played.chance_after)}`;
  return `The turning point: ${t.side}'s move ${t.move}${where}, judged by the strong level, not proven${fell}.`;
}

// Who is winning, as the review judges the position (the module's chance):
// x's chance, or the end the search sees; a judgement, and said so.
function judged(c, toMove) {
  if (c.certain && (c.x_chance === 100 || c.x_chance === 0)) {
    const winner = c.x_chance === 100 ? 'x' : 'o';
    return { text: `${winner} should win: the strong level's search sees the end, not yet proven.`,
      short: `${winner} should win, judged`, x: c.x_chance / 100 };
  }
  const lead = c.x_chance >= 50 ? 'x' : 'o';
  const own = lead === 'x' ? c.x_chance : 100 - c.x_chance;
  return { text: `${lead}'s chance to win: ${percent(own)}, as the strong level judges it (not proven; ${toMove} to play).`,
    short: `${lead} ${percent(own)}, judged`, x: c.x_chance / 100 };
}

// The strong level's search as it thinks or once it played (the module's
// search or progress document): how far it looked and the line it expects.
function search(s, side, size) {
  const ahead = `${s.depth} ${s.depth === 1 ? 'move' : 'moves'} ahead`;
  const line = s.line && s.line.length ? `; it expects ${s.line.map((p, i) =>
    `${i % 2 ? other(side) : side} ${named(p, size)}`).join(', ')}` : '';
  return `looking ${ahead}${line}`;
}

// How a search value (for the side to move) reads, from x's side: the
// words and x's share of the bar, 0 to 1.
const leads = [[40, 'about even'], [150, 'a little better'], [500, 'better'], [Infinity, 'much better']];
function valueWords(valueForX) {
  const ahead = valueForX >= 0 ? 'x' : 'o', size = Math.abs(valueForX);
  const [, lead] = leads.find(([most]) => size < most);
  return { text: lead === 'about even' ? 'The game is about even' : `${ahead} is ${lead}`,
    x: 0.5 + 0.5 * Math.tanh(valueForX / 400) };
}

// Who is winning the position with toMove to play, from the strong
// level's search of it: the solver's proof first ("x wins by fours: ..."),
// then a win the search sees, then its value in words. {text, x}: x's
// share of the bar.
// The side to move's proven win, as the review proves it (the module's
// threats): "x wins by threats: h8 j10 k11."
function proven(line, kind, toMove, size) {
  const how = kind === 'threats' ? 'threats' : 'fours';
  return { text: `${toMove} wins by ${how}: ${lineWords(toMove, line, size, how === 'fours')}.`,
    short: `${toMove} wins by ${how}, proven`, x: toMove === 'x' ? 1 : 0 };
}

// The strong level's view: a win or a loss its search sees (with the line
// its own solver found, which may reach beyond what the review proves), or
// its value; a judgement, and said so.
function standing(s, toMove, size) {
  if (s.outcome && s.proof) {
    const winner = s.outcome === 'win' ? toMove : other(toMove);
    const how = s.proof.kind === 'fours' ? 'fours' : `threats in ${s.proof.moves}`;
    const line = lineWords(winner, s.proof.line, size, s.proof.kind === 'fours');
    // A loss: the opponent's line after one of the side's moves (each loses), or were it to pass.
    const after = s.proof.after ? `after ${toMove} ${named(s.proof.after, size)}: ${line}` : `${line} if ${toMove} does nothing`;
    const sees = s.outcome === 'win' ? `a win by ${how}: ${line}`
      : `that whatever ${toMove} plays, ${winner} has a win by ${how} (${after})`;
    return { text: `${winner} should win: the strong level sees ${sees}, beyond what the review proves.`,
      short: `${winner} should win, as searched`, x: winner === 'x' ? 0.95 : 0.05 };
  }
  if (s.outcome) {
    const winner = s.outcome === 'win' ? toMove : other(toMove);
    return { text: `${winner} should win: the strong level's search sees a win, not yet proven.`,
      short: `${winner} should win, as searched`, x: winner === 'x' ? 0.95 : 0.05 };
  }
  const v = valueWords(toMove === 'x' ? s.value : -s.value);
  return { text: `${v.text}, as the strong level sees it ${s.depth} ${s.depth === 1 ? 'move' : 'moves'} ahead.`,
    short: `${v.text}, as searched`, x: v.x };
}

// A click on black's forbidden point under renju, refused: why, as the
// engine names it ("double three").
function forbidden(why, point, size) {
  return `Forbidden for black: ${why}. Under renju x may not play ${named(point, size)}; ` +
    'the marked points are all forbidden.';
}

export const Words = { colour, other, ending, openingArea, lineWords, winByFours, threats, reviewed, reviewSummary,
  turningPoint, search, proven, standing, judged, forbidden };
