#!/usr/bin/env python3
"""The bench tools that play games: bench/play-games writes a file of games
that each end at a five or a full board and that the review reads; the SPRT
of bench/strong-match scores as the pentanomial model does (its Elo the
inverse of the expected score, its log-likelihood ratio zero halfway between
the bounds, below it under them and above it over them, and growing with the
pairs), and a brain that fails loses its games.

    tests/tools/bench-tools.py PBRAIN FIVEROW REPOSITORY
"""
import importlib.machinery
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


def main():
    brain, fiverow, repository = sys.argv[1:4]
    check_play_games(brain, fiverow, repository)
    check_sprt(repository)
    check_failing_brain(brain, repository)
    print("bench tools: play-games and the SPRT as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
