#!/usr/bin/env python3
"""The match referee's rules against the brain's: on random positions under
renju, dense in black stones, black's forbidden points as the referee of
scripts/match finds them by its own definitions and as the brain lists them
for YXSHOWFORBID must be the same; and a table of rows that win or not under
each rule. Two definitions written apart, so that a fault of one shows.
Then the referee's clock of the game: a slow brain is told its time left
before each move, less each time, and loses when it runs out.

    tests/tools/match-referee.py PBRAIN SCRIPTS_MATCH
"""
import importlib.machinery
import os
import random
import subprocess
import sys
import tempfile
import types

# A brain that plays the first free point of the board, 0.2 s after it is
# asked, and writes each INFO time_left it is told to the file it is given.
SLOW_BRAIN = """
import sys, time
log, taken = open(sys.argv[1], "a"), set()
def move():
    time.sleep(0.2)
    p = next((x, y) for y in range(7) for x in range(7) if (x, y) not in taken)
    taken.add(p)
    print(f"{p[0]},{p[1]}", flush=True)
for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    if words[0] == "START":
        print("OK", flush=True)
    elif words[0] == "INFO" and words[1] == "time_left":
        log.write(words[2] + "\\n")
        log.flush()
    elif words[0] == "BEGIN":
        move()
    elif words[0] == "BOARD":
        for stone in sys.stdin:
            if stone.strip() == "DONE":
                break
            taken.add(tuple(int(v) for v in stone.split(",")[:2]))
        move()
    elif words[0] == "TURN":
        taken.add(tuple(int(v) for v in words[1].split(",")))
        move()
    elif words[0] == "END":
        break
"""


def match_clock(match_path):
    """The failures of the referee's clock of the game, named."""
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        brain, log = os.path.join(folder, "slow.py"), os.path.join(folder, "told")
        with open(brain, "w") as out:
            out.write(SLOW_BRAIN)
        command = f"{sys.executable} {brain} {log}"
        run = subprocess.run([match_path, "7", command, command, "--time", "1", "--match", "0.5"],
                             capture_output=True, text=True, timeout=60)
        if run.returncode != 1 or "out of the match's time" not in run.stderr:
            failures.append(f"a brain out of its time: status {run.returncode}, {run.stderr!r}")
        with open(log) as told:
            left = [int(line) for line in told]
        # Each brain is told 500 first, then less after each of its moves.
        if len(left) < 4 or left[:2] != [500, 500] or not left[2] < 500 or not left[3] < 500:
            failures.append(f"the times left told: {left}")
    return failures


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
    for failure in match_clock(match_path):
        print(f"referee's clock: {failure}")
        failures += 1
    # Every kind came up, so that the comparison compared something.
    for kind in ("overline", "double four", "double three"):
        if kinds.get(kind, 0) < 10:
            print(f"too few {kind} points ({kinds.get(kind, 0)}) to check anything")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
