#!/usr/bin/env python3
"""Tests of the benchmark's scripts that need neither a build of the
benchmark nor matplotlib: bench/table.py on a report of a filtered run, and
the messages of bench/table.py, bench/plot.py, bench/measure and
bench/demo_vs_floor.sh.

tests/data/filtered_report.json is a real report of tris-bench (Google
Benchmark 1.7.1), configured with
-DTRIS_BENCH_EXTRA_SORTS=binaryInsertion:bench/extra/binary_insertion.cpp and
run as

    tris-bench --benchmark_filter='@(0|8)/(reversed/(5|64)|sorted/5)/' \\
        --benchmark_min_time=0.01 --benchmark_repetitions=3 \\
        --benchmark_out=filtered_report.json --benchmark_out_format=json

then cut down to its iteration runs, the aggregates of one benchmark and
the complexity fit of one family. It has two copies of each of six sorts,
three repetitions of each, and uneven cells: sorted input of 5 elements,
reversed input of 5 and 64.
"""
import json
import os
import re
import runpy
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BENCH = ROOT / "bench"
REPORT = ROOT / "tests" / "data" / "filtered_report.json"
DEMO = ROOT / "tests" / "data" / "demo.out"
DASH = "—"
WORST = "Worst cell with n <= 64: reversed, n = 64, 1.93x"
STD_SORT = "Smallest n from which std::sort is faster"
ALL_COLUMNS = ["shape", "n", "`triInsertion`", "`guardedInsertion`",
               "`libstdcxxInsertion`", "`stdSort`", "`stdStableSort`",
               "`binaryInsertion`"]
# What bench/measure adds to a report's context, the record of its run.
RECORD = {"cpu": "AMD EPYC", "core": 1, "commit": "0123456789ab",
          "compiler": "g++-12 (Debian 12.2.0-14) 12.2.0",
          "code": "elf64-x86-64, 119 bytes, sha256 " + "0" * 64}


def run(*command, env=None):
    return subprocess.run([str(part) for part in command], env=env,
                          capture_output=True, text=True, timeout=120)


def derive(directory, drop, context=None):
    """Writes the fixture's report without the benchmarks whose run names
    match the regular expression drop, as a narrower filter would have left
    them out, and with the context's entries added, and returns its
    path."""
    with open(REPORT) as source:
        report = json.load(source)
    report["context"].update(context or {})
    report["benchmarks"] = [bench for bench in report["benchmarks"]
                            if not re.search(drop, bench["run_name"])]
    path = Path(directory) / "report.json"
    with open(path, "w") as output:
        json.dump(report, output)
    return path


def parse_table(markdown):
    """The header of table.py's Markdown table, and its rows as a dict from
    (shape, n) to a dict from column to cell, in the order printed."""
    lines = [line for line in markdown.splitlines() if line.startswith("|")]
    split = [[cell.strip() for cell in line.strip("|").split("|")]
             for line in lines]
    header, rows = split[0], split[2:]
    return header, {(row[0], row[1]): dict(zip(header, row)) for row in rows}


class TableTest(unittest.TestCase):
    def table(self, report):
        result = run(sys.executable, BENCH / "table.py", report)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def testFilteredReport(self):
        output = self.table(REPORT)
        header, rows = parse_table(output)
        self.assertEqual(header, ALL_COLUMNS)
        self.assertEqual(list(rows), [("sorted", "5"), ("reversed", "5"),
                                      ("reversed", "64")])
        # Each sort at its best copy, each copy at its median over the
        # repetitions: on reversed input of 64 the best copy is the first
        # for triInsertion and the second for the guarded loop and
        # std::sort, and neither the copies' means nor their fastest
        # repetitions give these times. Each time is divided by the
        # fastest peer's, here libstdc++'s.
        self.assertEqual(
            {column: rows["reversed", "64"][column] for column in
             ["`triInsertion`", "`guardedInsertion`", "`libstdcxxInsertion`",
              "`stdSort`", "`binaryInsertion`"]},
            {"`triInsertion`": "1423.7 (1.93)",
             "`guardedInsertion`": "1566.9 (2.12)",
             "`libstdcxxInsertion`": "738.8 (1.00)",
             "`stdSort`": "122.0 (0.17)", "`binaryInsertion`": "742.8 (1.01)"})
        self.assertIn(WORST, output)
        self.assertIn("- sorted: none up to 5\n- reversed: 64\n", output)
        # Of the two copies of each sort in the 18 cells, those of
        # triInsertion on sorted input of 5 are the farthest apart.
        self.assertIn("up to 1.70x apart (triInsertion, sorted, n = 5), and "
                      "1.3x or more apart in 2 of 18 cells", output)

    def testSortsMissingFromCells(self):
        # Each case leaves out some runs, as a narrower filter would; a sort
        # with no run left has no column, and a cell it lacks has a dash.
        # With no peer in a cell, its times have no ratio.
        without_ours = [c for c in ALL_COLUMNS if c != "`triInsertion`"]
        without_peers = [c for c in ALL_COLUMNS if (
            "Insertion`" not in c
            or c in ("`triInsertion`", "`binaryInsertion`"))]
        without_std_sort = [c for c in ALL_COLUMNS if c != "`stdSort`"]
        cases = [
            # (runs left out, columns, some cells, text shown, text not shown)
            (r"^triInsertion@", without_ours,
             {("sorted", "5", "`guardedInsertion`"): "5.3 (1.00)"},
             [], [WORST, STD_SORT]),
            (r"^(guarded|libstdcxx)Insertion@", without_peers,
             {("reversed", "64", "`triInsertion`"): "1423.7"},
             [STD_SORT], [WORST]),
            (r"^stdSort@", without_std_sort,
             {("reversed", "64", "`triInsertion`"): "1423.7 (1.93)"},
             [WORST], [STD_SORT]),
            (r"^binaryInsertion@\d+/reversed/64/", ALL_COLUMNS,
             {("reversed", "64", "`binaryInsertion`"): DASH,
              ("reversed", "5", "`binaryInsertion`"): "28.7 (2.87)",
              ("reversed", "64", "`triInsertion`"): "1423.7 (1.93)"},
             [WORST, STD_SORT], []),
            (r"^triInsertion@\d+/sorted/", ALL_COLUMNS,
             {("sorted", "5", "`triInsertion`"): DASH,
              ("sorted", "5", "`guardedInsertion`"): "5.3 (1.00)"},
             [WORST, "- reversed: 64\n"], ["- sorted:"]),
        ]
        for drop, columns, cells, shown, not_shown in cases:
            with self.subTest(drop=drop), \
                    tempfile.TemporaryDirectory() as work:
                output = self.table(derive(work, drop))
                header, rows = parse_table(output)
                self.assertEqual(header, columns)
                for (shape, n, column), cell in cells.items():
                    self.assertEqual(rows[shape, n][column], cell,
                                     (shape, n, column))
                for text in shown:
                    self.assertIn(text, output)
                for text in not_shown:
                    self.assertNotIn(text, output)

    def testRecordWrittenIntoPage(self):
        # A report that bench/measure made starts with the record of its
        # run, which --into writes with the table between the page's
        # markers, in place of what was there, and which bench/measure
        # reads back as it was recorded.
        with tempfile.TemporaryDirectory() as work:
            page = Path(work) / "README.md"
            page.write_text("before\n<!-- bench/measure writes from here -->"
                            "\nold\n<!-- to here -->\nafter\n")
            report = derive(work, r"^$", RECORD)
            result = run(sys.executable, BENCH / "table.py", report,
                         "--into", page)
            self.assertEqual(result.returncode, 0, result.stderr)
            text = page.read_text()
            self.assertTrue(text.startswith("before\n<!-- bench/measure "
                                            "writes from here -->\n- date: "))
            self.assertTrue(text.endswith("<!-- to here -->\nafter\n"))
            self.assertNotIn("old", text)
            self.assertEqual(parse_table(text)[1], parse_table(
                self.table(REPORT))[1])
            self.assertEqual(recorded(text), {
                "date": "2026-12-22",
                "CPU": "AMD EPYC at 2445 MHz, pinned to core 1 of 15",
                "compiler": RECORD["compiler"], "commit": RECORD["commit"],
                "code": RECORD["code"]})
            page.write_text("no markers\n")
            result = run(sys.executable, BENCH / "table.py", report,
                         "--into", page)
            self.assertEqual(result.returncode, 1)
            self.assertIn("has no lines <!-- bench/measure", result.stderr)


def recorded(text):
    """The record of a run in text, as bench/measure reads it."""
    return runpy.run_path(str(BENCH / "measure"))["recorded"](text, "text")


class MessageTest(unittest.TestCase):
    def testScriptsRunAsCommands(self):
        for script in ["table.py", "plot.py", "measure", "demo_vs_floor.sh"]:
            with self.subTest(script=script):
                self.assertTrue(os.access(BENCH / script, os.X_OK))

    def testMessages(self):
        with tempfile.TemporaryDirectory() as work:
            work = Path(work)
            # A matplotlib that cannot be imported, ahead of any real one.
            (work / "matplotlib").mkdir()
            (work / "matplotlib" / "__init__.py").write_text(
                "raise ModuleNotFoundError(\"No module named 'matplotlib'\", "
                "name='matplotlib')\n")
            no_matplotlib = dict(os.environ, PYTHONPATH=str(work))
            # A PATH on which there is no hyperfine, nor anything else.
            (work / "empty").mkdir()
            no_hyperfine = dict(os.environ, PATH=str(work / "empty"))
            # A hyperfine that is never reached, and two faulty programs in
            # place of the demonstration: one that writes its bytes and then
            # crashes, one that writes nothing.
            (work / "bin").mkdir()
            stub = work / "bin" / "hyperfine"
            crashing = work / "crashing"
            stub.write_text("#!/bin/sh\nexit 1\n")
            crashing.write_text(f"#!/bin/sh\ncat '{DEMO}'\nkill -SEGV $$\n")
            for program in [stub, crashing]:
                program.chmod(0o755)
            path = f"{work / 'bin'}{os.pathsep}{os.environ['PATH']}"
            hyperfine = dict(os.environ, PATH=path)
            bash = shutil.which("bash")
            nothing = derive(work, r"")  # no run left
            cases = [
                # (command, environment, exit status, words in the message)
                ([sys.executable, BENCH / "table.py"], None, 2,
                 ["usage: table.py", "report"]),
                ([sys.executable, BENCH / "table.py", nothing], None, 1,
                 [f"{nothing} has no tris-bench timings"]),
                ([sys.executable, BENCH / "plot.py", REPORT, work / "out.svg"],
                 no_matplotlib, 1,
                 [sys.executable, "cannot import matplotlib",
                  "python3-matplotlib"]),
                ([bash, BENCH / "demo_vs_floor.sh"], None, 2,
                 ["usage: ", "demo_vs_floor.sh path/to/tri-insertion"]),
                ([bash, BENCH / "demo_vs_floor.sh", "/bin/true"], no_hyperfine,
                 1, ["needs hyperfine", "Debian package hyperfine"]),
                ([bash, BENCH / "demo_vs_floor.sh", crashing], hyperfine, 1,
                 [f"{crashing} failed"]),
                ([bash, BENCH / "demo_vs_floor.sh", "/bin/true"], hyperfine, 1,
                 ["/bin/true does not write the bytes of", "demo.out"]),
            ]
            for command, env, status, words in cases:
                with self.subTest(command=command[1:]):
                    result = run(*command, env=env)
                    self.assertEqual(result.returncode, status, result.stderr)
                    self.assertEqual(result.stdout, "")
                    self.assertNotIn("Traceback", result.stderr)
                    for word in words:
                        self.assertIn(str(word), result.stderr)


if __name__ == "__main__":
    unittest.main()
