#!/usr/bin/env python3
"""The bench tools that play games: bench/play-games writes a file of games
that each end at a five or a full board and that the review reads; the SPRT
of bench/strong-match scores as the pentanomial model does (its Elo the
inverse of the expected score, its log-likelihood ratio zero halfway between
the bounds, below it under them and above it over them, and growing with the
pairs), a brain that fails loses its games, and a lost game is kept as a
.psq record that the review reads.

    tests/tools/bench-tools.py PBRAIN FIVEROW REPOSITORY
"""
import importlib.machinery
import json
import os
import subprocess
import sys
import tempfile
import types


def load(path, name):
    loader = importlib.machinery.SourceFileLoader(name, path)
    module = types.ModuleType(loader.name)
    module.__file__ = path
    loader.exec_module(module)
    return module


def check_play_games(brain, fiverow, repository):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "games.sgf")
        run = subprocess.run([os.path.join(repository, "bench", "play-games"), "3", out,
                              "--first", brain, "--second", "random", "--seed", "5"],
                             capture_output=True, text=True)
        assert run.returncode == 0, run.stderr
        text = open(out).read()
        assert text.count("(;FF[4]") == 3, text[:200]
        assert text.count("RE[B+1]") + text.count("RE[W+1]") + text.count("RE[0]") == 3, text[:400]
        review = subprocess.run([fiverow, "--review", out, "--json"], capture_output=True, text=True)
        assert review.returncode == 0, review.stderr
        assert review.stdout.count('"type": "game"') + review.stdout.count('"type":"game"') == 3


def check_sprt(repository):
    match = load(os.path.join(repository, "bench", "strong-match"), "strong_match")
    for elo in (-200, -10, 0, 5, 35):
        assert abs(match.elo_of(match.expected_score(elo)) - elo) < 1e-9, elo
    # Pairs of 0, 1/2, 1, 3/2 and 2 points: a sample whose mean is halfway
    # between the bounds' scores, one at each bound, and one beyond.
    halfway = [10, 0, 80, 0, 10]
    assert abs(match.llr(halfway, -10, 10)) < 1e-9
    weaker, stronger = [20, 0, 70, 0, 10], [10, 0, 70, 0, 20]
    assert match.llr(weaker, -10, 10) < 0 < match.llr(stronger, -10, 10)
    assert match.llr([c * 4 for c in stronger], -10, 10) > 3 * match.llr(stronger, -10, 10)
    elo, low, high = match.elo_interval(stronger)
    assert low < elo < high and elo > 0, (elo, low, high)
    assert match.llr([0] * 5, -10, 0) == 0


def check_failing_brain(brain, repository):
    # A baseline that fails at once loses every game, and the games are named;
    # two pairs are too few for a verdict.
    run = subprocess.run([os.path.join(repository, "bench", "strong-match"), "--sprt", "0", "10",
                          "--brain", brain, "--baseline", "/bin/false", "--pairs", "2",
                          "--time", "0.05", "--jobs", "2"], capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    last = [l for l in run.stdout.splitlines() if l.startswith("SPRT [0, 10]:")]
    assert last and "not decided after 2 pairs" in last[0], run.stdout
    assert "outcomes [0, 0, 0, 0, 2]" in last[0] and "4 games failed" in last[0], last[0]
    assert run.stdout.count("failed: pair") == 4, run.stdout


def check_loss_record(fiverow, repository):
    # A referee's transcript: the opening's move, the brains' words with
    # their times, and x's five on row 8.
    match = load(os.path.join(repository, "bench", "strong-match"), "strong_match")
    lines = ["  1. x 7,7 (h8) opening"]
    x_moves, o_moves = [(8, 7), (9, 7), (10, 7), (11, 7)], [(0, 0), (0, 1), (0, 2), (0, 3)]
    number = 2
    for o, x in zip(o_moves, x_moves):
        for side, (cx, cy) in (("o", o), ("x", x)):
            lines.append(f"    {side} (brain): depth 3, 12.60 ms")
            lines.append(f"{number:3d}. {side} {cx},{cy} ({chr(97 + cx)}{15 - cy})")
            number += 1
    lines.append("x wins")
    args = types.SimpleNamespace(size=15, rule="freestyle")
    record = match.psq_record(args, lines, "first brain", "second brain")
    assert record.splitlines()[:3] == ["Piskvorky 15x15, 11:11, 0", "8,8,0", "1,1,13"], record
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "lost.psq"), "w") as out:
            out.write(record)
        review = subprocess.run([fiverow, "--review", work, "--json", "--nodes", "0"],
                                capture_output=True, text=True)
        assert review.returncode == 0, review.stderr
        rows = [json.loads(line) for line in review.stdout.splitlines()]
        moves = [r for r in rows if r.get("type") == "move"]
        games = [r for r in rows if r.get("type") == "game"]
        assert len(games) == 1 and games[0]["moves"] == 9 and games[0]["result"] == "B+", games
        assert [m["scripted"] for m in moves] == [True] + [False] * 8, moves


def main():
    brain, fiverow, repository = sys.argv[1:4]
    check_play_games(brain, fiverow, repository)
    check_sprt(repository)
    check_failing_brain(brain, repository)
    check_loss_record(fiverow, repository)
    print("bench tools: play-games, the SPRT and the records of losses as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
