#!/usr/bin/env python3
"""Preprocesses each source of the library in every reading listed, and
fails unless all readings of a source give it the same tokens: those that
the preprocessor's line markers place in the source itself, with comments
(the proof's annotations among them) dropped and whitespace ignored. A
conditional whose branches differ, under a macro that one reading defines
and another does not, so shows as the readings that took each branch and
the first tokens where they part. A line directive in a source fails it,
since it would move the tokens after it under another file's name, out of
the comparison, and so does a file that a source includes other than its
headers of proof/language, whose tokens would be that file's. Each
reading's tokens of the sources and of the project's headers must also
follow that file's grammar.

Used as
    one_reading.py --work DIR --readings FILE
        [--prove PROVE --frama-c FRAMAC --tree DIR --machdep MODEL...]
        SOURCE...

Each line of the readings file is one reading, its fields separated by
tabs: its name, the source that it reads ("*" for each), the file that the
command preprocesses ("*" for the source itself), and the command's words,
to which -E and that file are appended. A reading for another processor
(--target=) is read by that processor's predefined macros alone: each
system header that the sources include stands as an empty file, so that
what it reads does not hang on which processors' headers the machine has
installed. With --frama-c, Frama-C's own
preprocessing command for each machine model, as the proof's driver
PROVE calls Frama-C on the tree, is one reading more.
"""
import argparse
import difflib
import os
import re
import runpy
import shlex
import shutil
import subprocess
import sys
import types
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# The flags of a line marker: 1 enters a file, 2 returns to one.
MARKER = re.compile(
    r'^#\s*(?:line\s+)?(\d+)\s+"((?:[^"\\]|\\.)*)"((?:\s+\d+)*)\s*$')


def marked(name, cwd):
    """The file that a line marker names, or None for the compiler's own,
    such as <built-in>."""
    if name.startswith("<"):
        return None
    return (cwd / name.encode().decode("unicode_escape")).resolve()


def tokens_of(text, path, cwd, token):
    """The tokens of preprocessed text that come from path, by the regular
    expression token (proof/language.py's), each with its line, and None:
    a marker that renamed path to another file would take the tokens after
    it out, which is why a line directive in a source is an error of its
    own."""
    path = path.resolve()
    current = None
    line = 0
    in_comment = False
    tokens = []
    for raw in text.split("\n"):
        rest = raw
        if in_comment:
            end = rest.find("*/")
            if end < 0:
                line += 1
                continue
            rest = rest[end + 2:]
            in_comment = False
        elif rest.lstrip().startswith("#"):
            marker = MARKER.match(rest.strip())
            if marker:
                number, name, _ = marker.groups()
                current, line = marked(name, cwd), int(number)
                continue
            directive = rest.lstrip()[1:].split()
            if directive and directive[0] in ("define", "undef"):
                # Frama-C's preprocessor lists the definitions (-dD).
                line += 1
                continue
        while current == path:
            match = token.search(rest)
            if not match:
                break
            if match.group("comment") == "/*":
                end = rest.find("*/", match.end())
                if end < 0:
                    in_comment = True
                    break
                rest = rest[end + 2:]
                continue
            if match.group("comment"):
                break
            tokens.append((line, match.group("token")))
            rest = rest[match.end():]
        line += 1
    return tokens, None


# A directive that sets the file name or line that the compiler reports,
# written with a digraph or a trigraph too.
LINE_DIRECTIVE = re.compile(r"^\s*(?:#|%:|\?\?=)\s*(?:line\b|\d)",
                            re.MULTILINE)


# An include of a system header, which the readings for other processors
# take as empty.
SYSTEM_HEADER = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.MULTILINE)


def run(command, cwd):
    result = subprocess.run(command, capture_output=True, text=True,
                            cwd=cwd)
    return result.returncode, result.stdout, result.stderr


def preprocess(args, reading):
    """The tokens of each source that reading reads, or an error, by
    source, and of each of the project's headers: the sources are
    preprocessed by one command, with the C library's headers standing as
    empty files, first in the search."""
    name, words, input_file, sources = reading
    inputs = [str(input_file)] if input_file else [str(s) for s in sources]
    command = [words[0], "-nostdinc", f"-I{args.work / 'empty'}", *words[1:],
               "-E", *inputs]
    status, out, err = run(command, args.work)
    if status != 0:
        error = f"{shlex.join(command)} failed:\n{err.strip()[-1500:]}"
        return {source: (None, error) for source in sources}, {}, {}
    return ({source: tokens_of(out, source, args.work, args.token)
             for source in sources},
            {header: inclusions(out, path, args.work, args.token)
             for header, path in args.headers.items()},
            {source: entered(out, source, args.work) for source in sources})


def entered(text, path, cwd):
    """The files that the includes of path itself enter in preprocessed
    text, each with the line of path where it is included: not the
    compiler's own, such as clang's <built-in>, which it enters from the
    source's first line."""
    path, current, line, files = path.resolve(), None, 0, []
    for raw in text.split("\n"):
        marker = MARKER.match(raw.strip())
        if not marker:
            line += 1
            continue
        number, name, flags = marker.groups()
        named = marked(name, cwd)
        if current == path and named and flags.split()[:1] == ["1"]:
            files.append((line, named))
        current, line = named, int(number)
    return files


def inclusions(text, path, cwd, token):
    """The tokens of each inclusion of the header at path in preprocessed
    text: a header that several sources include is read once for each."""
    runs, chunk = [], []
    for line in text.split("\n") + ["# 1 \"<end>\" 1"]:
        marker = MARKER.match(line.strip())
        if marker and marker.group(3).split()[:1] == ["1"]:
            tokens = tokens_of("\n".join(chunk), path, cwd, token)[0]
            if tokens:
                runs.append(tokens)
            chunk = []
        chunk.append(line)
    return runs


def framac_readings(args, sources):
    """Frama-C's own preprocessing command of each source, for each
    machine model, as a reading of that source alone, by source."""
    # run_path compiles the script without leaving its bytecode in
    # tools/__pycache__, inside the source tree, as an import would.
    prove = types.SimpleNamespace(**runpy.run_path(str(args.prove)))
    readings = {source: [] for source in sources}
    for machdep in args.machdep:
        settings = {"framac": args.frama_c, "machdep": machdep}
        commands, log = prove.preprocessing(args.tree, settings, args.work)
        for source in sources:
            if source in commands:
                readings[source].append(
                    (f"frama-c.{machdep}", commands[source], None, [source]))
        if not all(len(r) for r in readings.values()):
            sys.exit(f"Frama-C named no preprocessing command for every "
                     f"source under {machdep}:\n{log[-1500:]}")
    return readings


def read_readings(args, sources):
    """The readings of the file, each with the sources that it reads."""
    readings = []
    for line in args.readings.read_text().splitlines():
        if not line.strip():
            continue
        name, only, input_file, *words = line.split("\t")
        words = [word for word in words if word]
        read = [s for s in sources if only in ("*", str(s))]
        readings.append((name, words,
                         None if input_file == "*" else Path(input_file),
                         read))
    return readings


def describe(tokens, opcode):
    """The tokens of one side of a difference, with their lines."""
    start, end = opcode
    shown = tokens[start:min(end, start + 12)]
    if not shown:
        line = tokens[start - 1][0] if start else 1
        return f"nothing (after line {line})"
    return f"line {shown[0][0]}: " + " ".join(token for _, token in shown)


def compare(source, results):
    """The failures of one source: the readings that failed, and each
    group of readings whose tokens differ from the first reading's."""
    failures = []
    directive = LINE_DIRECTIVE.search(source.read_text())
    if directive:
        line = source.read_text().count("\n", 0, directive.start()) + 1
        failures.append(f"{source}:{line}: a line directive would give "
                        "what follows another file's name or line")
    groups = {}
    for name, (tokens, error) in results:
        if error:
            failures.append(f"{source}, reading {name}: {error}")
            continue
        key = tuple(token for _, token in tokens)
        groups.setdefault(key, (tokens, []))[1].append(name)
    if len(groups) < 2:
        return failures
    (reference, names), *others = groups.values()
    for tokens, other_names in others:
        matcher = difflib.SequenceMatcher(
            None, [t for _, t in reference], [t for _, t in tokens],
            autojunk=False)
        opcode = next(op for op in matcher.get_opcodes() if op[0] != "equal")
        failures.append("\n".join([
            f"{source}: the readings differ",
            f"  {len(names)} reading(s) read "
            f"{describe(reference, opcode[1:3])}",
            f"    {' '.join(names)}",
            f"  {len(other_names)} reading(s) read "
            f"{describe(tokens, opcode[3:5])}",
            f"    {' '.join(other_names)}"]))
    return failures


def outside(module, language, tree, readings, done, empty):
    """What each reading holds outside the closed language: tokens outside
    the grammar of proof/language, and files that a source includes other
    than its headers, which stand in the tree or in empty. Each problem
    once, with the readings that give it."""
    found = {}
    for reading, (results, headers, includes) in zip(readings, done):
        for source, files in includes.items():
            name = str(source.relative_to(tree))
            own = language.sources[name][1]
            allowed = [tree / "include" / header if (
                tree / "include" / header).exists() else empty / header
                for header in own]
            for line, file in files:
                if file not in allowed:
                    found.setdefault(
                        f"{name}:{line}: includes {file}, which is none of "
                        "its headers " + ", ".join(f"<{h}>" for h in own),
                        []).append(reading[0])
        checked = [(str(source.relative_to(tree)), tokens, "source")
                   for source, (tokens, error) in results.items()
                   if not error]
        checked += [(header, run, "header")
                    for header, runs in headers.items() for run in runs]
        for name, tokens, rule in checked:
            for problem in module["check_tokens"](language, name, tokens,
                                                  rule):
                found.setdefault(problem, []).append(reading[0])
    return [f"{problem}\n    in the readings {' '.join(names)}"
            for problem, names in found.items()]


def main():
    parser = argparse.ArgumentParser(
        description=__doc__,
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--work", type=Path, required=True)
    parser.add_argument("--readings", type=Path, required=True)
    parser.add_argument("--prove", type=Path)
    parser.add_argument("--frama-c")
    parser.add_argument("--tree", type=Path)
    parser.add_argument("--machdep", action="append", default=[])
    parser.add_argument("--language", type=Path, required=True)
    parser.add_argument("sources", nargs="+", type=Path)
    args = parser.parse_args()

    args.work.mkdir(parents=True, exist_ok=True)
    if args.tree:
        args.tree = args.tree.resolve()
    sources = [source.resolve() for source in args.sources]
    module = runpy.run_path(str(args.language))
    language = module["Language"](args.language.with_suffix(""))
    tree = args.language.resolve().parent.parent
    args.headers = module["project_headers"](language, tree)
    args.token = module["TOKEN"]
    # Every header that the sources and the proof's files include, but the
    # project's own, stands as an empty file, and nothing else does.
    shutil.rmtree(args.work / "empty", ignore_errors=True)
    for path in [*sources, *tree.glob("proof/*.[ch]"), *tree.glob("src/*")]:
        for header in SYSTEM_HEADER.findall(path.read_text()):
            if header not in args.headers:
                empty = args.work / "empty" / header
                empty.parent.mkdir(parents=True, exist_ok=True)
                empty.write_text("")
    readings = read_readings(args, sources)
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        framac = pool.submit(framac_readings, args, sources) \
            if args.frama_c else None
        done = list(pool.map(lambda r: preprocess(args, r), readings))
        if framac:
            more = [r for rs in framac.result().values() for r in rs]
            done += list(pool.map(lambda r: preprocess(args, r), more))
            readings += more
    failures = []
    for source in sources:
        failures += compare(source, [(reading[0], result[source])
                                     for reading, (result, _, _)
                                     in zip(readings, done)
                                     if source in result])
    failures += outside(module, language, tree, readings, done,
                        (args.work / "empty").resolve())
    for failure in failures:
        print(failure)
    for source in sources:
        count = sum(source in reading[3] for reading in readings)
        print(f"{source.name}: {count} readings")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
