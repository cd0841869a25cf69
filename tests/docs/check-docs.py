#!/usr/bin/env python3
"""Checks the README and the guides of docs/ against the built tree.

- Every shell block (```sh) runs as written, from the source directory, with
  bash -e and HOME in a scratch folder, unless the line before it is
  <!-- no-run: REASON -->, which says why it must not (it serves a page until
  stopped, it takes hours, it needs another build).
- Every link between the pages, and to a file of the tree, resolves; a link
  to a heading (#name) finds that heading.
- The options of `--help` and of the manual page agree, for each program.
- Every row of the table of today's figures (docs/figures.md) names the
  command that measures it, a commit and a month; the command's program is
  run in a shell block of the guides, and each of its options is named in
  them outside the table.

    check-docs.py SOURCE_DIR BUILD_DIR

Exit status: 0 when all hold, 1 otherwise (each fault on a line of its own).
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

NO_RUN = re.compile(r"<!-- no-run: (.+?) -->")


def pages(source):
    return [os.path.join(source, "README.md")] + sorted(glob.glob(os.path.join(source, "docs", "*.md")))


def shell_blocks(text):
    """(line, code, reason) of each sh block; reason None where it runs."""
    lines = text.split("\n")
    blocks, i = [], 0
    while i < len(lines):
        if lines[i].strip() == "```sh":
            j = i + 1
            while j < len(lines) and not lines[j].startswith("```"):
                j += 1
            before = lines[i - 1] if i > 0 else ""
            marked = NO_RUN.search(before)
            blocks.append((i + 1, "\n".join(lines[i + 1:j]), marked.group(1) if marked else None))
            i = j
        i += 1
    return blocks


def anchor(heading):
    """The anchor a heading gets on the forge: lower case, punctuation
    dropped, spaces as hyphens."""
    a = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return a.replace(" ", "-")


def headings(path):
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"```.*?```", "", f.read(), flags=re.S)
    return {anchor(m.group(2)) for m in re.finditer(r"^(#+) (.+)$", text, re.M)}


def links(path):
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"```.*?```", "", f.read(), flags=re.S)
    return re.findall(r"\]\(([^)\s]+)\)", text)


def help_options(program):
    out = subprocess.run([program, "--help"], capture_output=True, text=True).stdout
    return set(re.findall(r"--[a-z][a-z-]*", out))


def man_options(page):
    with open(page, encoding="utf-8") as f:
        text = f.read().replace("\\-", "-")
    return set(re.findall(r"--[a-z][a-z-]*", text))


def figures_faults(source, texts):
    """The faults of the table of today's figures, texts the pages' texts."""
    path = os.path.join(source, "docs", "figures.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    part = re.search(r"^## Today's figures\n(.*?)^## ", text, re.S | re.M)
    if not part:
        return ["docs/figures.md: no section \"Today's figures\""]
    rows = [l for l in part.group(1).split("\n") if l.startswith("| ") and not l.startswith("| what")]
    if not rows:
        return ["docs/figures.md: the table of today's figures has no rows"]
    # The guides' text without the table, and their shell blocks.
    outside = "\n".join(t for t in texts).replace(part.group(1), "")
    blocks = "\n".join(code for t in texts for _, code, _ in shell_blocks(t))
    faults = []
    for row in rows:
        cells = [c.strip() for c in row.strip("|").split("|")]
        if len(cells) != 6:
            faults.append(f"docs/figures.md: a row of today's figures has {len(cells)} columns, not 6: {row}")
            continue
        what, _, command, commit, month, _ = cells
        command = command.strip("`")
        if not re.fullmatch(r"`[0-9a-f]{7,40}`", commit):
            faults.append(f"docs/figures.md: \"{what}\" names no commit: {commit}")
        if not re.fullmatch(r"(January|February|March|April|May|June|July|August|September|"
                            r"October|November|December) \d{4}", month):
            faults.append(f"docs/figures.md: \"{what}\" names no month: {month}")
        words = command.split()
        program = " ".join(words[:2]) if words and words[0] == "node" else (words[0] if words else "")
        if not program or not re.search(r"(^|[\s/])" + re.escape(program) + r"(\s|$)", blocks, re.M):
            faults.append(f"docs/figures.md: \"{what}\": no shell block of the guides runs {program!r}")
        for option in (w for w in words if w.startswith("--")):
            if option not in outside:
                faults.append(f"docs/figures.md: \"{what}\": the guides name no {option}")
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source, build = (os.path.abspath(a) for a in sys.argv[1:])
    faults = []
    ran = skipped = 0
    texts = []
    for page in pages(source):
        with open(page, encoding="utf-8") as f:
            texts.append(f.read())
    faults += figures_faults(source, texts)
    for page in pages(source):
        name = os.path.relpath(page, source)
        with open(page, encoding="utf-8") as f:
            text = f.read()
        for line, code, reason in shell_blocks(text):
            if reason is not None:
                skipped += 1
                continue
            with tempfile.TemporaryDirectory() as home:
                env = dict(os.environ, HOME=home)
                r = subprocess.run(["bash", "-e", "-o", "pipefail", "-c", code], cwd=source, env=env,
                                   capture_output=True, text=True, timeout=900)
            ran += 1
            if r.returncode != 0:
                tail = (r.stderr or r.stdout).strip().split("\n")[-3:]
                faults.append(f"{name}:{line}: the shell block failed with status {r.returncode}: "
                              + " | ".join(tail))
        own = headings(page)
        for target in links(page):
            if re.match(r"[a-z]+:", target):
                continue  # a web address
            path, _, fragment = target.partition("#")
            where = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
            if not os.path.exists(where):
                faults.append(f"{name}: the link {target} finds no file")
            elif fragment and where.endswith(".md") and fragment not in (own if not path else headings(where)):
                faults.append(f"{name}: the link {target} finds no heading")
    for program, page in (("fiverow", "fiverow.6.in"), ("pbrain-fiverow", "pbrain-fiverow.6.in")):
        told = help_options(os.path.join(build, program))
        manual = man_options(os.path.join(source, "man", page))
        for option in sorted(told - manual):
            faults.append(f"{program} --help has {option}, which its manual page lacks")
        for option in sorted(manual - told):
            faults.append(f"the manual page of {program} has {option}, which --help lacks")
    for fault in faults:
        print(f"check-docs: {fault}", file=sys.stderr)
    print(f"check-docs: {ran} shell blocks ran, {skipped} marked no-run; {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
