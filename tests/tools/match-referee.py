#!/usr/bin/env python3
"""The match referee's rules against the brain's: on random positions under
renju, dense in black stones, black's forbidden points as the referee of
scripts/match finds them by its own definitions and as the brain lists them
for YXSHOWFORBID must be the same; and a table of rows that win or not under
each rule. Two definitions written apart, so that a fault of one shows.

    tests/tools/match-referee.py PBRAIN SCRIPTS_MATCH
"""
import importlib.machinery
import random
import subprocess
import sys
import types


def load_referee(path):
    loader = importlib.machinery.SourceFileLoader("match", path)
    module = types.ModuleType(loader.name)
    module.__file__ = path
    loader.exec_module(module)
    return module


def brain_forbidden(brain, boards):
    """The brain's FORBID points of each board (black as the brain's stones)."""
    lines = ["START 15", "INFO rule 4"]
    for board in boards:
        lines.append("YXBOARD")
        for y, row in enumerate(board):
            for x, cell in enumerate(row):
                if cell != ".":
                    lines.append(f"{x},{y},{1 if cell == 'x' else 2}")
        lines += ["DONE", "YXSHOWFORBID"]
    lines.append("END")
    out = subprocess.run([brain], input="\n".join(lines) + "\n", capture_output=True, text=True,
                         timeout=300).stdout
    answers = []
    for line in out.splitlines():
        if line.startswith("FORBID "):
            digits = line[len("FORBID "):].rstrip(".")
            answers.append({(int(digits[i:i + 2]), int(digits[i + 2:i + 4]))
                            for i in range(0, len(digits), 4)})
    return answers


def main():
    brain, match_path = sys.argv[1], sys.argv[2]
    referee = load_referee(match_path)
    failures = 0

    # Rows that win or not, under each rule: (row of the stone's line, rule, wins).
    for row, rule, expected in [
        ("xxxxx", "freestyle", True), ("xxxxx", "standard", True), ("xxxxx", "renju", True),
        ("xxxxxx", "freestyle", True), ("xxxxxx", "standard", False), ("xxxxxx", "renju", False),
        ("oooooo", "renju", True), ("oooooo", "standard", False), ("xxxx.", "freestyle", False),
    ]:
        board = [["."] * 15 for _ in range(15)]
        for i, c in enumerate(row):
            board[7][2 + i] = c
        if referee.wins(board, 2, 7, rule) != expected:
            print(f"referee: {row} under {rule} should {'' if expected else 'not '}win")
            failures += 1

    draw = random.Random(20261218)
    boards = []
    while len(boards) < 400:
        board = [["."] * 15 for _ in range(15)]
        for _ in range(draw.randint(10, 30)):
            x, y = draw.randint(3, 11), draw.randint(3, 11)
            board[y][x] = "o" if draw.random() < 0.3 else "x"
        blacks = sum(row.count("x") for row in board)
        whites = sum(row.count("o") for row in board)
        if blacks >= whites:
            boards.append(board)
    listed = brain_forbidden(brain, boards)
    if len(listed) != len(boards):
        print(f"the brain answered {len(listed)} FORBID lines for {len(boards)} boards")
        return 1
    kinds = {}
    for n, (board, theirs) in enumerate(zip(boards, listed)):
        ours = set()
        for y in range(15):
            for x in range(15):
                why = referee.forbidden(board, x, y)
                if why:
                    ours.add((x, y))
                    kinds[why] = kinds.get(why, 0) + 1
        if ours != theirs:
            print(f"board {n}: the referee finds {sorted(ours)}, the brain {sorted(theirs)}")
            failures += 1
    # Every kind came up, so that the comparison compared something.
    for kind in ("overline", "double four", "double three"):
        if kinds.get(kind, 0) < 10:
            print(f"too few {kind} points ({kinds.get(kind, 0)}) to check anything")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
