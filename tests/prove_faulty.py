#!/usr/bin/env python3
"""Shows that the proof of triInsertion rejects faulty versions of it.

Each fault below is put into a copy of src/tris.cpp, and the copy goes
through the same proof as the real routine (cmake/RunProof.cmake). A fault
that the proof accepts is a hole in the contract or the invariants, and
makes this script exit with status 1. Needs frama-c, why3 and the provers:

    tests/prove_faulty.py
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent

# (what is wrong, text of the routine, the faulty text)
FAULTS = [
    ("the scan stops one short of tab[0]",
     "while (q >= 0 && tab[q] > held)", "while (q > 0 && tab[q] > held)"),
    ("the passes run past count",
     "p < count; ++p", "p <= count; ++p"),
    ("the held value is never stored back",
     "        tab[q + 1] = held;\n", ""),
    ("the scan compares in descending order",
     "tab[q] > held", "tab[q] < held"),
    ("the register is never updated",
     "            largest = held;\n", ""),
]


def prove(tree, work):
    run = subprocess.run(
        ["cmake", "-DFRAMAC=" + shutil.which("frama-c"),
         "-DWHY3=" + shutil.which("why3"), f"-DSOURCE_DIR={tree}",
         f"-DWORK_DIR={work}", "-P", str(ROOT / "cmake/RunProof.cmake")],
        capture_output=True, text=True)
    log = (work / "wp.log").read_text()
    summary = re.search(r"Proved goals: *(\d+) / (\d+)", log)
    failed = re.findall(r"\[wp\] \[Failed\] Goal (\S+)", log)
    return run.returncode == 0, summary.group(0) if summary else "no summary", failed


def main():
    source = (ROOT / "src/tris.cpp").read_text()
    accepted = []
    for what, text, faulty in FAULTS:
        if source.count(text) != 1:
            sys.exit(f"{what}: the routine no longer contains {text!r} once")
        with tempfile.TemporaryDirectory() as scratch:
            tree = pathlib.Path(scratch) / "tree"
            shutil.copytree(ROOT / "src", tree / "src")
            shutil.copytree(ROOT / "include", tree / "include")
            (tree / "src/tris.cpp").write_text(source.replace(text, faulty))
            proved, summary, failed = prove(tree, pathlib.Path(scratch) / "work")
        print(f"{what}: {'PROVED' if proved else 'rejected'}, {summary}")
        for goal in failed:
            print(f"    {goal}")
        if proved:
            accepted.append(what)
    if accepted:
        sys.exit("accepted faulty routines: " + "; ".join(accepted))


if __name__ == "__main__":
    main()
