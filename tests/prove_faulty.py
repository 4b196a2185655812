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

    tests/prove_faulty.py [--timeout SECONDS] [--runs N] [--jobs N]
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

# (what is wrong, text of the routine, the faulty text, names of the
# annotations of which at least one must fail). A name is an annotation's
# name, or its WP name (such as "loop_invariant_in_order") where the bare
# one names more than one annotation; it must name exactly one.
FAULTS = [
    ("the scan stops one short of tab[0]",
     "while (q >= 0 && tab[q] > held)", "while (q > 0 && tab[q] > held)",
     ["loop_invariant_in_order", "held_between", "lesser_kept"]),
    ("the passes run past count",
     "p < count; ++p", "p <= count; ++p",
     ["pass_bounds"]),
    ("the held value is never stored back",
     "        tab[q + 1] = held;\n", "",
     ["held_between", "loop_invariant_traced"]),
    ("the scan compares in descending order",
     "while (q >= 0 && tab[q] > held)", "while (q >= 0 && tab[q] < held)",
     ["moved_greater", "hole_in_order"]),
    ("the scan passes equal elements too, and is unstable",
     "while (q >= 0 && tab[q] > held)",
     "while (q >= 0 && (tab[q] > held || (q > 0 && tab[q] == held)))",
     ["moved_greater"]),
    ("the register is never updated",
     "            largest = held;\n", "",
     ["largest_is_last"]),
    ("the comparison counter is not cleared",
     "    //@ ghost comparisons = 0;\n", "",
     ["no_cost", "none_moved", "all_moved", "stops", "at_most_all",
      "each_stopped", "counted", "comparisons_so_far"]),
    ("the shift counter is not cleared",
     "    //@ ghost shifts = 0;\n", "",
     ["no_cost", "none_moved", "all_moved", "stops", "each_stopped",
      "counted", "shifts_so_far"]),
    ("the register comparison is not counted",
     "        //@ ghost ++comparisons;\n        if (largest <= held)",
     "        if (largest <= held)",
     ["none_moved", "all_moved", "stops", "each_stopped", "counted",
      "comparisons_so_far"]),
    ("the first shift is not counted",
     "        //@ ghost origin[p] = origin[p - 1];\n        //@ ghost ++shifts;\n",
     "        //@ ghost origin[p] = origin[p - 1];\n",
     ["all_moved", "stops", "each_stopped", "shifts_so_far"]),
    ("a comparison of the scan is not counted",
     "            //@ ghost ++comparisons;\n            tab[q + 1] = tab[q];",
     "            tab[q + 1] = tab[q];",
     ["scanned"]),
    ("a shift of the scan is not counted",
     "            //@ ghost origin[q + 1] = origin[q];\n            //@ ghost ++shifts;",
     "            //@ ghost origin[q + 1] = origin[q];",
     ["scanned"]),
    ("the comparison that stops the scan is not counted",
     "        //@ ghost if (q >= 0) ++comparisons;\n", "",
     ["each_stopped", "comparisons_so_far"]),
    ("neither count is made when a moved value equals its neighbour",
     "            //@ ghost ++comparisons;\n"
     "            tab[q + 1] = tab[q];\n"
     "            //@ ghost origin[q + 1] = origin[q];\n"
     "            //@ ghost ++shifts;\n",
     "            //@ ghost int same = tab[q] == tab[q + 1];\n"
     "            //@ ghost if (!same) ++comparisons;\n"
     "            tab[q + 1] = tab[q];\n"
     "            //@ ghost origin[q + 1] = origin[q];\n"
     "            //@ ghost if (!same) ++shifts;\n",
     ["scanned"]),
]


def tool(name):
    path = shutil.which(name)
    if path is None:
        sys.exit(f"prove_faulty.py: {name} is not on PATH; the proof needs "
                 "cmake, frama-c, why3, z3 and cvc4")
    return path


def prove(tools, tree, work, settings):
    """Returns whether every goal of triInsertion was proved, the count of
    them, each goal's name with the behaviour of the run that proved it, and
    the failed goals' names, or raises RuntimeError when the proof did not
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
    summary = re.search(r"\[run\] all\n\[wp\] (Proved goals: *\d+ / \d+)",
                        log)
    if summary is None or "before it counted the goals" in run.stderr:
        # RunProof.cmake stopped before WP counted the goals; its message
        # says why.
        raise RuntimeError(run.stderr.strip() or run.stdout.strip())
    goals = []
    for run_log in re.split(r"^\[run\] ", log, flags=re.MULTILINE)[1:]:
        selection = run_log.split("\n", 1)[0].split()[-1]
        goals += [(goal, selection) for goal in
                  re.findall(r"\[wp\] \[[^]]+\] Goal (\S+) :", run_log)]
    failed = re.findall(r"\[wp\] \[Failed\] Goal (\S+)", log)
    return run.returncode == 0, summary.group(1), goals, failed


def annotation(goal):
    """The name of the annotation that a WP goal comes from: the goal's
    name less the function, the part of a split goal, and which of a loop
    invariant's two goals it is."""
    name = re.sub(r"^typed_triInsertion_", "", goal)
    name = re.sub(r"_part\d+$", "", name)
    return re.sub(r"_(established|preserved|positive|decrease)$", "", name)


def resolve(name, annotations):
    """The annotations that a fault's name denotes: the one of that WP
    name, or those of that name in a clause of any kind or behaviour."""
    if name in annotations:
        return {name}
    clause = re.compile(r"(\w+_)?(loop_invariant|assert|ensures)_"
                        + re.escape(name))
    return {found for found in annotations if clause.fullmatch(found)}


def check(tools, source, fault, behaviour, settings):
    """Proves one behaviour of a copy of the routine with one fault in it."""
    _, text, faulty, _ = fault
    with tempfile.TemporaryDirectory(prefix="prove_faulty.") as scratch:
        tree = pathlib.Path(scratch) / "tree"
        shutil.copytree(ROOT / "src", tree / "src")
        shutil.copytree(ROOT / "include", tree / "include")
        (tree / "src/tris.cpp").write_text(source.replace(text, faulty))
        return prove(tools, tree, pathlib.Path(scratch) / "work",
                     dict(settings, BEHAVIOURS=behaviour))


def gather(runs):
    """Joins the results of runs of some behaviours of one routine, as
    prove() gives them, into one."""
    proved, goals, failed, counts = True, [], [], [0, 0]
    for run in runs:
        done, summary, its_goals, its_failed = run.result()
        proved &= done
        goals += its_goals
        failed += its_failed
        for index, count in enumerate(re.findall(r"\d+", summary)):
            counts[index] += int(count)
    return proved, "Proved goals: %d / %d" % tuple(counts), goals, failed


def main():
    # The cores that this process may run on, which taskset and CI runners
    # narrow, rather than all the machine's.
    cores = len(os.sched_getaffinity(0))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--timeout", type=int, default=5,
                        help="each prover's limit for one goal, in seconds")
    parser.add_argument("--runs", type=int, default=0,
                        help="how many runs of WP go at once (one a core)")
    parser.add_argument("--jobs", type=int, default=2,
                        help="how many provers each run of WP starts at once")
    args = parser.parse_args()

    tools = tuple(tool(name) for name in ("cmake", "frama-c", "why3"))
    source = (ROOT / "src/tris.cpp").read_text()
    for what, text, _, _ in FAULTS:
        if source.count(text) != 1:
            sys.exit(f"{what}: the routine no longer contains {text!r} once")
    # RunProof.cmake proves each behaviour, and the goals of none, in a run
    # of WP of its own; here those runs go side by side, as many as there
    # are cores. A run spends its first seconds in WP alone, and a faulty
    # copy's run much of the rest waiting on the goals that its fault has
    # made false, so many runs of two provers each, one for each of z3 and
    # cvc4, keep the cores busy where one run, however many provers it had,
    # would not. The goals of no behaviour are the most, so their runs
    # start first.
    header = (ROOT / "src/tris_proof.h").read_text()
    everything = ["default!"] + re.findall(r"^ *behavior (\w+):", header,
                                             flags=re.MULTILINE)
    runs = args.runs or cores

    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="prove_faulty.") as scratch, \
            concurrent.futures.ThreadPoolExecutor(runs) as pool:
        scratch = pathlib.Path(scratch)
        settings = {"JOBS": args.jobs, "CACHE_DIR": scratch / "cache"}
        try:
            proved, summary, goals, failed = gather(
                [pool.submit(prove, tools, ROOT, scratch / behaviour,
                             dict(settings, BEHAVIOURS=behaviour))
                 for behaviour in everything])
        except RuntimeError as error:
            sys.exit(f"the real routine: the proof did not run:\n{error}")
        if not proved:
            sys.exit(f"the real routine is not proved: {summary}\n    "
                     + "\n    ".join(failed))
        print(f"the real routine: proved, {summary}", flush=True)

        # Each fault's names must each denote one annotation of the real
        # routine, or the check would pass on a name that no goal has. A
        # copy is proved only in the behaviours that hold those goals, which
        # is all that its verdict needs.
        behaviours = {}
        for goal, selection in goals:
            behaviours.setdefault(annotation(goal), set()).add(selection)
        related = []
        for what, _, _, names in FAULTS:
            found = set()
            for name in names:
                denoted = resolve(name, behaviours)
                if len(denoted) != 1:
                    sys.exit(f"{what}: {name!r} names "
                             + (", ".join(sorted(denoted)) or "no annotation")
                             + "; it must name exactly one")
                found |= denoted
            related.append(found)

        # The copies only read the cache, which none of them then writes
        # while another reads it, and prove again only the goals that their
        # fault has changed, with a shorter timeout: a goal that a fault has
        # made false is never proved however long the provers run.
        settings.update(TIMEOUT=args.timeout, CACHE_MODE="replay")
        order = {behaviour: index for index, behaviour in enumerate(
            ["default!", "exact_cost", "stable"] + everything)}
        tasks = sorted(((fault, behaviour)
                        for fault, found in zip(FAULTS, related)
                        for behaviour in set().union(
                            *(behaviours[name] for name in found))),
                       key=lambda task: order[task[1]])
        submitted = {(fault[0], behaviour): pool.submit(
            check, tools, source, fault, behaviour, settings)
            for fault, behaviour in tasks}
        copies = [[run for (what, _), run in submitted.items()
                   if what == fault[0]] for fault in FAULTS]
        accepted, broken = [], []
        for (what, _, _, _), found, copy in zip(FAULTS, related, copies):
            try:
                proved, summary, _, failed = gather(copy)
            except RuntimeError as error:
                print(f"{what}: the proof did not run:\n{error}")
                broken.append(what)
                continue
            caught = [goal for goal in failed if annotation(goal) in found]
            if proved:
                verdict = "PROVED"
            elif caught:
                verdict = "rejected"
            else:
                verdict = "rejected, but by none of " + ", ".join(sorted(found))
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
