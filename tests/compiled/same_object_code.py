#!/usr/bin/env python3
"""Compiles each source of the library as C (-x c -std=c11), as the proof
reads it, and as C++ (-std=c++20, and -std=gnu++20 as CMake builds the
library), with each pair of compilers given, at -O0, -O2, -O3 and -Os, and
fails unless the C++ objects agree with the C object: the disassembly with
its relocations, the contents of every section and the symbol table, once
the C++ names are written as C names. So the code that the proof reads as C
is the code that runs as C++, for these compilers at these levels; it does
not show that the compilers translate the code rightly, nor what other
flags would give.

Used as
    same_object_code.py --work DIR --objdump OBJDUMP --include DIR
        --pair gcc g++ --pair clang clang++ SOURCE...
"""
import argparse
import difflib
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

LEVELS = ["-O0", "-O2", "-O3", "-Os"]
C_READING = ["-x", "c", "-std=c11"]
CXX_STANDARDS = ["-std=c++20", "-std=gnu++20"]
# A demangled C++ name, "triInsertion(int*, int)", as the C name that it
# stands for. Operands such as "0x8(%rbp)" are left alone.
CXX_NAME = re.compile(r"([A-Za-z_][\w:]*)\([^()%]*\)")


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{result.stderr}")
    return result.stdout


def compile_and_dump(args, compiler, flags, source, name):
    """What the object that compiler makes of source holds, its code first,
    with names demangled and the lines that name the file left out."""
    obj = str(args.work / f"{name}.o")
    run([compiler, *flags, f"-I{args.include}", "-c", str(source), "-o", obj])
    text = run([args.objdump, "--demangle", "--disassemble", "--reloc",
                "--no-show-raw-insn", obj])
    text += run([args.objdump, "--demangle", "--syms", "--full-contents", obj])
    lines = [line for line in text.splitlines() if "file format" not in line]
    return [CXX_NAME.sub(r"\1", line) for line in lines]


def compare(args, source, pair, level):
    """The differences between the C object and each C++ object of source
    compiled by pair at level, each headed by what it is."""
    cc, cxx = pair
    name = f"{source.stem}-{Path(cc).name}{level}"
    c = compile_and_dump(args, cc, [*C_READING, level], source, f"{name}-c")
    differences = []
    for standard in CXX_STANDARDS:
        other = compile_and_dump(args, cxx, [standard, level], source,
                                 f"{name}-{standard[5:]}")
        if other != c:
            diff = difflib.unified_diff(c, other, "C", "C++", lineterm="", n=2)
            differences.append("\n".join([
                f"{source.name}, {Path(cc).name} {level} and "
                f"{Path(cxx).name} {standard} {level}: the objects differ",
                *list(diff)[:40]]))
    return differences


def main():
    parser = argparse.ArgumentParser(
        description=__doc__,
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--work", type=Path, required=True)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--include", required=True)
    parser.add_argument("--pair", nargs=2, action="append", required=True,
                        metavar=("CC", "CXX"))
    parser.add_argument("sources", nargs="+", type=Path)
    args = parser.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    args.work.mkdir(parents=True)
    jobs = [(source, pair, level) for source in args.sources
            for pair in args.pair for level in LEVELS]
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        results = pool.map(lambda job: compare(args, *job), jobs)
        failures = [failure for result in results for failure in result]
    for failure in failures:
        print(failure)
    pairs = len(jobs) * len(CXX_STANDARDS)
    print(f"{pairs - len(failures)} of {pairs} C++ objects are the same as "
          "the C object")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
