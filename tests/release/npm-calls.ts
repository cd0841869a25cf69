// Calls every function of the installed package through its declarations:
// type-checked by tsc against fiverow.d.ts, then run under node. The table of
// calls has one entry for each declared function name (tsc refuses one
// missing or one too many), and the module's own list must be the same names.
import createFiverow, { FiverowModule, FunctionName, Level, RecordGame } from 'fiverow';

function check(holds: boolean, what: string): void {
  if (!holds) throw new Error(what);
}

// A document of an answer, refused when it is an error.
function answer(name: string, text: string): Record<string, unknown> {
  const doc = JSON.parse(text);
  check(typeof doc === 'object' && doc !== null, `${name}: not a JSON document: ${text}`);
  check(!('error' in doc), `${name}: ${text}`);
  return doc;
}

const rows = Array.from({ length: 15 }, () => '-'.repeat(15));
rows[7] = '-------x-------';
rows[8] = '-------o-------';
const board = rows.join('\n');
const game: RecordGame = { size: 15, moves: [[7, 7], [8, 8], [6, 6]], rule: 'renju' };

const calls: Record<FunctionName, (engine: FiverowModule) => string> = {
  decide: (e) => e.decide(board, 'x'),
  move: (e) => e.move(board, 'x', 'strong', 50, 'standard'),
  threats: (e) => e.threats(board, 'x', 'renju'),
  chance: (e) => e.chance(board, 'x'),
  forbidden: (e) => e.forbidden(board),
  bench: (e) => e.bench(),
  benchStrong: (e) => e.benchStrong(2, 2),
  review: (e) => e.review('h8i9h9', JSON.stringify({ rows: 'bottom', nodes: 0 })),
  readRecord: (e) => e.readRecord('h8i9h9'),
  writeRecord: (e) => e.writeRecord(JSON.stringify(game), 'sgf'),
  version: (e) => JSON.stringify({ version: e.version() }),
};

// The declarations are not loose: a level that does not exist is refused.
// @ts-expect-error
const unknownLevel: Level = 'hard';
void unknownLevel;

const engine = await createFiverow();
const declared = Object.keys(calls).sort();
const listed = [...engine.functions].sort();
check(JSON.stringify(declared) === JSON.stringify(listed),
  `declared ${declared.join(' ')}; the module lists ${listed.join(' ')}`);
for (const name of engine.functions) answer(name, calls[name](engine));

const played = answer('move', engine.move(board, 'x', 'classic'));
check(Array.isArray(played.answer) && played.answer.length === 2, 'move: no [c, r]');
const sgf = answer('writeRecord', engine.writeRecord(JSON.stringify(game), 'sgf'));
const back = answer('readRecord', engine.readRecord(String(sgf.text)));
check(JSON.stringify(back).includes('"renju"'), `the SGF lost the rule: ${JSON.stringify(back)}`);
// Bad input is an error document, not a throw.
const bad = JSON.parse((engine.move as (...args: unknown[]) => string)(42, 'x'));
check(typeof bad.error === 'string', 'move(42) is not an error document');
console.log(`npm-calls: ${listed.length} functions called through their declarations`);
