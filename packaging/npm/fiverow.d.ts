// The module's functions (web/module-post.js lists them). Each answers JSON
// text, or {"error": "..."} for input it cannot use, and never throws; every
// point in an answer is [c, r], column and row from 0 at the top left.

/** The levels of play; the default is "classic". */
export type Level = 'beginner' | 'classic' | 'sharp' | 'strong';

/** The rules; the default is "freestyle". Under the other two only "strong" plays. */
export type Rule = 'freestyle' | 'standard' | 'renju';

/** A side: x moves first (black under renju). */
export type Symbol = 'x' | 'o';

/** The forms writeRecord writes. */
export type RecordForm = 'sgf' | 'moves' | 'psq';

/** The names of the module's functions, as `functions` lists them. */
export type FunctionName =
  | 'decide'
  | 'move'
  | 'threats'
  | 'chance'
  | 'forbidden'
  | 'bench'
  | 'benchStrong'
  | 'review'
  | 'readRecord'
  | 'writeRecord'
  | 'version';

export interface FiverowModule {
  /**
   * The engine's decision with its explanation: `{"answer": [c, r],
   * "explanation": {...}}`. The board is its rows joined by "\n" (n rows of n
   * cells, n from 5 to 22; "x" and "o" stones, any other character a free
   * cell); `ms` is the strong level's think time, 0 to 3600000.
   */
  decide(board: string, symbol: Symbol, level?: Level, ms?: number, rule?: Rule): string;
  /** The move alone, `{"answer": [c, r]}`, with the strong level's "search". */
  move(board: string, symbol: Symbol, level?: Level, ms?: number, rule?: Rule): string;
  /** Each side's fives and fours, and the proven wins of either side. */
  threats(board: string, symbol: Symbol, rule?: Rule): string;
  /** The review's judgement of a position: `{"x_chance", "strong", "certain", "nodes"}`. */
  chance(board: string, symbol: Symbol, rule?: Rule): string;
  /** Black's (x's) forbidden points under renju: `{"points": [[c, r, why], ...]}`. */
  forbidden(board: string): string;
  /** The built-in bench: count, signature, nodes and time. */
  bench(): string;
  /** The strong level at a fixed depth on the first `positions` bench positions. */
  benchStrong(depth: number, positions: number): string;
  /**
   * The review of an SGF, PSQ or move string, as `fiverow --review --json`
   * prints it. `options` is JSON text of {@link RecordOptions} and `nodes`.
   */
  review(record: string, options?: string): string;
  /** The games of a record; `options` is JSON text of {@link RecordOptions}. */
  readRecord(record: string, options?: string): string;
  /** A game, JSON text of {@link RecordGame}, written in one of the record forms. */
  writeRecord(game: string, form: RecordForm, options?: string): string;
  /** The version, as plain text. */
  version(): string;
  /** The names of the functions above. */
  readonly functions: readonly FunctionName[];
  /**
   * Where set, told the progress of long work as JSON text: each depth the
   * strong level finishes in `move` and `decide`, and `{"done", "all"}` in
   * `review`.
   */
  onProgress?: (progress: string) => void;
}

/** The options of a record, given to the functions as JSON text. */
export interface RecordOptions {
  /** The order of a move string's rows; the default is "bottom". */
  rows?: 'bottom' | 'top';
  /** The board size of a move string, 5 to 22. */
  size?: number;
  /** The review of that side's moves alone. */
  side?: Symbol;
  /** The nodes of the review's judgement of each position; 0 for none. */
  nodes?: number;
}

/** A game for writeRecord. */
export interface RecordGame {
  size: number;
  moves: [number, number][];
  rule?: Rule;
  black?: string;
  white?: string;
  result?: string;
  date?: string;
}

/** What the factory takes: the binary's bytes, or where to find it. */
export interface FiverowOptions {
  /** The bytes of fiverow.wasm, where the caller has them already. */
  wasmBinary?: ArrayBuffer | Uint8Array;
  /** Where fiverow.wasm is, from its name and the module's folder. */
  locateFile?: (path: string, prefix: string) => string;
  /** See {@link FiverowModule.onProgress}. */
  onProgress?: (progress: string) => void;
}

/**
 * Loads the engine: in node it reads fiverow.wasm from beside fiverow.mjs; in
 * a page or a worker it fetches it from there.
 */
export default function createFiverow(options?: FiverowOptions): Promise<FiverowModule>;
