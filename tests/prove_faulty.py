#!/usr/bin/env python3
"""Shows that the proof of triInsertion rejects faulty versions of it.

Each fault below is put into a copy of src/tris.cpp, and the copy goes
through the same proof as the real routine (cmake/RunProof.cmake). A fault
that the proof accepts is a hole in the contract or the invariants; so is
one that it rejects only through goals that have nothing to do with the
fault, which a prover that ran out of time can make fail. Either makes this
script exit with status 1.

The real routine is proved first, with the proof test's prover timeout,
and the provers' results are kept in WP's cache, so that each copy proves
again only the goals that its fault has changed. The copies are then proved
side by side with a shorter timeout, since a goal that a fault has made
false is never proved however long the provers run. Needs cmake, frama-c,
why3, z3 and cvc4:

    tests/prove_faulty.py [--timeout SECONDS] [--copies N] [--jobs N]
"""
import argparse
import concurrent.futures
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent

# (what is wrong, text of the routine, the faulty text, names of the goals
# of which at least one must fail)
FAULTS = [
    ("the scan stops one short of tab[0]",
     "while (q >= 0 && tab[q] > held)", "while (q > 0 && tab[q] > held)",
     ["in_order", "sorts_ensures", "no_greater_left", "all_moved"]),
    ("the passes run past count",
     "p < count; ++p", "p <= count; ++p",
     ["rte_mem_access", "loop_invariant_preserved"]),
    ("the held value is never stored back",
     "        tab[q + 1] = held;\n", "",
     ["same_values", "no_greater_left", "no_less_right", "between"]),
    ("the scan compares in descending order",
     "tab[q] > held", "tab[q] < held",
     ["moved_greater", "in_order", "hole_in_order"]),
    ("the register is never updated",
     "            largest = held;\n", "",
     ["largest_is_last"]),
    ("the comparison counter is not cleared",
     "    //@ ghost comparisons = 0;\n", "",
     ["no_cost", "none_moved", "all_moved", "stops", "at_most_all",
      "each_stopped", "counted"]),
    ("the shift counter is not cleared",
     "    //@ ghost shifts = 0;\n", "",
     ["no_cost", "none_moved", "all_moved", "stops", "each_stopped",
      "counted"]),
    ("the register comparison is not counted",
     "        //@ ghost ++comparisons;\n        if (largest <= held)",
     "        if (largest <= held)",
     ["none_moved", "all_moved", "stops", "each_stopped", "counted"]),
    ("the first shift is not counted",
     "        tab[p] = largest;\n        //@ ghost ++shifts;\n",
     "        tab[p] = largest;\n",
     ["all_moved", "stops", "each_stopped", "scanned"]),
    ("a comparison of the scan is not counted",
     "            //@ ghost ++comparisons;\n            tab[q + 1] = tab[q];",
     "            tab[q + 1] = tab[q];",
     ["scanned"]),
    ("a shift of the scan is not counted",
     "            tab[q + 1] = tab[q];\n            //@ ghost ++shifts;",
     "            tab[q + 1] = tab[q];",
     ["scanned"]),
    ("the comparison that stops the scan is not counted",
     "        //@ ghost if (q >= 0) ++comparisons;\n", "",
     ["each_stopped", "every_scan_stops"]),
]


def tool(name):
    path = shutil.which(name)
    if path is None:
        sys.exit(f"prove_faulty.py: {name} is not on PATH; the proof needs "
                 "cmake, frama-c, why3, z3 and cvc4")
    return path


def prove(tools, tree, work, settings):
    """Returns whether every goal of triInsertion was proved, WP's count of
    them and the failed goals, or raises RuntimeError when the proof did not
    run to its end."""
    cmake, framac, why3 = tools
    run = subprocess.run(
        [cmake, f"-DFRAMAC={framac}", f"-DWHY3={why3}",
         f"-DSOURCE_DIR={tree}", f"-DWORK_DIR={work}",
         "-DFUNCTIONS=triInsertion"]
        + [f"-D{name}={value}" for name, value in settings.items()]
        + ["-P", str(ROOT / "cmake/RunProof.cmake")],
        capture_output=True, text=True, check=False)
    log_file = work / "wp.log"
    log = log_file.read_text() if log_file.exists() else ""
    summary = re.search(r"Proved goals: *(\d+) / (\d+)", log)
    if summary is None:
        # RunProof.cmake stopped before WP counted the goals; its message
        # says why.
        raise RuntimeError(run.stderr.strip() or run.stdout.strip())
    failed = re.findall(r"\[wp\] \[Failed\] Goal (\S+)", log)
    return run.returncode == 0, summary.group(0), failed


def check(tools, source, fault, settings):
    _, text, faulty, _ = fault
    with tempfile.TemporaryDirectory(prefix="prove_faulty.") as scratch:
        tree = pathlib.Path(scratch) / "tree"
        shutil.copytree(ROOT / "src", tree / "src")
        shutil.copytree(ROOT / "include", tree / "include")
        (tree / "src/tris.cpp").write_text(source.replace(text, faulty))
        return prove(tools, tree, pathlib.Path(scratch) / "work", settings)


def main():
    cores = os.cpu_count() or 1
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--timeout", type=int, default=5,
                        help="each prover's limit for one goal, in seconds")
    parser.add_argument("--copies", type=int, default=len(FAULTS),
                        help="how many copies are proved at once")
    parser.add_argument("--jobs", type=int, default=0,
                        help="how many provers run at once for each copy")
    args = parser.parse_args()

    tools = tuple(tool(name) for name in ("cmake", "frama-c", "why3"))
    source = (ROOT / "src/tris.cpp").read_text()
    for what, text, _, _ in FAULTS:
        if source.count(text) != 1:
            sys.exit(f"{what}: the routine no longer contains {text!r} once")

    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="prove_faulty.") as scratch:
        scratch = pathlib.Path(scratch)
        settings = {"JOBS": cores, "CACHE_DIR": scratch / "cache"}
        try:
            proved, summary, failed = prove(tools, ROOT, scratch / "real",
                                            settings)
        except RuntimeError as error:
            sys.exit(f"the real routine: the proof did not run:\n{error}")
        if not proved:
            sys.exit(f"the real routine is not proved: {summary}\n    "
                     + "\n    ".join(failed))
        print(f"the real routine: proved, {summary}", flush=True)

        # All the copies at once, each with at least two provers, one for
        # each of z3 and cvc4: a copy spends its first seconds in WP alone,
        # and much of the rest waiting on the goals that its fault has made
        # false, so copies side by side keep the cores busy where one
        # alone, however many provers it had, would not. They only read the
        # cache, which none of them then writes while another reads it.
        jobs = args.jobs or max(2, cores // args.copies)
        settings.update(TIMEOUT=args.timeout, JOBS=jobs, CACHE_MODE="replay")
        accepted, broken = [], []
        with concurrent.futures.ThreadPoolExecutor(args.copies) as pool:
            runs = [pool.submit(check, tools, source, fault, settings)
                    for fault in FAULTS]
            for (what, _, _, expected), run in zip(FAULTS, runs):
                try:
                    proved, summary, failed = run.result()
                except RuntimeError as error:
                    print(f"{what}: the proof did not run:\n{error}")
                    broken.append(what)
                    continue
                caught = [goal for goal in failed
                          if any(name in goal for name in expected)]
                if proved:
                    verdict = "PROVED"
                elif caught:
                    verdict = "rejected"
                else:
                    verdict = "rejected, but by none of " + ", ".join(expected)
                print(f"{what}: {verdict}, {summary}", flush=True)
                for goal in failed:
                    print(f"    {goal}")
                if proved or not caught:
                    accepted.append(what)
    print(f"{len(FAULTS)} faulty versions in {time.monotonic() - start:.0f} s")
    if broken:
        sys.exit("faulty versions not proved at all: " + "; ".join(broken))
    if accepted:
        sys.exit("faults the proof does not catch: " + "; ".join(accepted))


if __name__ == "__main__":
    main()
