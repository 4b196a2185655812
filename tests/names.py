#!/usr/bin/env python3
"""Checks that the names in backticks of docs/proof.md, of the README's
section "How the sort works", of the comments of src/, include/, proof/ and
examples/ and of proof/faults are the code's: identifiers of the code or
annotations of those folders, where comments and strings do not count,
names that the driver and its scripts give (the identifiers of tools/prove,
and the words of the strings of tools/prove and of proof/'s OCaml scripts:
its parts, settings and fields, and the problems that it and its checks
report), the words of the closed language of proof/language, or one of
other_names. A path, an option, a command or a package in backticks is no
name. The walk through the invariants in docs/proof.md must name every
named invariant and assertion of src/, and proof/faults may name only the
code's annotations and change only text made of the code's names. The lines
of docs/proof.md's C blocks must be lines of the sources, and its table of
proof/ must name each file of that folder.
"""
import ast
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The names in backticks that are no identifier of the code, by kind.
other_names = set(re.sub(r"#.*", "", """
    # Frama-C's machine models.
    x86_64 x86_32
    # The C library as Frama-C's libc declares it.
    FILE INT_MIN __fc_stdout
    # A reading of tests/compiled/CMakeLists.txt, and a stage of .ci/run.
    built models
    # Tools.
    taskset clang dh_auto_test
    # WP's names of the goals of termination.
    decreases termination
    # printf's contract in Frama-C's libc, as its Variadic plugin makes it.
    printf_va_1 valid_read_string
    # What the compiled-code tests read: CMake's and Debian's flags, the
    # macros that readings differ in, and the tests' readings and levels.
    CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_ TYPE CMAKE_CXX_COMPILE_OPTIONS_PIC
    CXXFLAGS _FORTIFY_SOURCE __FRAMAC__ NDEBUG __PIC__ cxx level triplet
    # What the closed language leaves out, as docs/proof.md names it.
    __builtin_constant_p cleanup
""").split())
IDENTIFIER = r"[A-Za-z_][A-Za-z0-9_]*"
# A span in backticks that is a path, an option, a command line, a format, a
# package's or a test's name, or a file's, has no names of the code to check.
NOT_CODE = r"/|^[-#.]|[ (]-[A-Za-z]|%|[A-Za-z0-9](-|\.)[A-Za-z]"
# The states of a scan of C or C++ and of OCaml: whether the text in each is
# code (0) or comment (1), and the marks that end it, each with the state that
# follows. A string is dropped; OCaml's comments nest, as "+" and "-" count.
C = {"code": (0, {"//@": "line annotation", "//": "line comment",
                  r"/\*@": "annotation", r"/\*": "block",
                  '"[^"\n]*"': "code"}),
     "line annotation": (0, {"\n": "code"}),
     "line comment": (1, {"\n": "code"}),
     "annotation": (0, {"//": "annotated comment", r"\*/": "code"}),
     "annotated comment": (1, {"\n": "annotation", r"\*/": "code"}),
     "block": (1, {r"\*/": "code"})}
OCAML = {"code": (0, {r"\(\*": "+", '"[^"\n]*"': "code"}),
         "comment": (1, {r"\(\*": "+", r"\*\)": "-"})}
wrong = []


def split(text, states):
    """Returns the code and annotations of a source, without its strings, and
    its comments, without their marks, both with the source's lines."""
    sides, state, depth, at = ([], []), "code", 0, 0
    while at < len(text):
        side, ends = states[state]
        found = re.compile("|".join(f"({end})" for end in ends)).search(
            text, at)
        stop = found.start() if found else len(text)
        mark = "\n" if found and found.group() == "\n" else " "
        for index, kept in enumerate(sides):
            lines = "\n" * text.count("\n", at, stop)
            kept.append((text[at:stop] if index == side else lines) + mark)
        if not found:
            break
        state = list(ends.values())[found.lastindex - 1]
        if state in ("+", "-"):
            depth += 1 if state == "+" else -1
            state = "comment" if depth else "code"
        at = found.end()
    return "".join(sides[0]), "".join(sides[1])


def read(path):
    """The text of path, less the quotes after a backslash, which belong to a
    string, dropped whole."""
    return (ROOT / path).read_text().replace('\\"', "")


def identifiers(text):
    """The identifiers of text, less ACSL's built-in words."""
    return re.findall(IDENTIFIER, re.sub(r"\\[A-Za-z_]+", " ", text))


def check_names(names, where):
    """Checks names, which where gives as the code's; WP's name for a goal
    counts as the name of its annotation."""
    for name in names:
        name = re.sub(r"_part[0-9]+$", "", name)
        annotation = re.sub(r"_(established|preserved)$", "", name)
        if not {name, annotation} & code_names and name not in other_names:
            wrong.append(f"{where}: `{name}` is no name of src/, include/, "
                         "proof/, examples/ or tools/prove, nor one of "
                         "names.py's other_names")


def check_spans(text, file):
    """Checks the names in backticks of text, the lines of file."""
    pieces, number = text.split("`"), 1
    if len(pieces) % 2 == 0:
        wrong.append(f"{file}: a backtick is left open")
    for index, piece in enumerate(pieces):
        if index % 2 and not re.search(NOT_CODE, piece.strip()):
            check_names(identifiers(piece), f"{file}:{number}")
        number += piece.count("\n")


def markdown(path, section=None):
    """The text of a Markdown file, with every line blank that is in a fenced
    block, or, given a section's heading, outside the section."""
    kept, fenced, within = [], False, not section
    for line in read(path).split("\n"):
        if section and line.startswith("## "):
            within = line == "## " + section
        fence = line.startswith("```")
        fenced ^= fence
        kept.append("" if fenced or fence or not within else line)
    return "\n".join(kept)


def driver_names():
    """The identifiers of tools/prove and the words of its strings but its
    docstrings, and the words of the strings of proof/'s OCaml scripts."""
    tree = ast.parse((ROOT / "tools" / "prove").read_text())
    docstrings = {id(node.body[0].value) for node in ast.walk(tree)
                  if isinstance(node, (ast.Module, ast.FunctionDef,
                                       ast.ClassDef))
                  and isinstance(node.body[0], ast.Expr)}
    names = set()
    for node in ast.walk(tree):
        if isinstance(node, ast.Name):
            names.add(node.id)
        elif isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            names.add(node.name)
        elif isinstance(node, ast.Constant) and isinstance(node.value, str) \
                and id(node) not in docstrings:
            names.update(identifiers(node.value))
    for script in (ROOT / "proof").glob("*.ml"):
        names.update(identifiers(" ".join(re.findall(
            r'"((?:[^"\\\n]|\\.)*)"', script.read_text()))))
    return names


# The code and the comments of each source, the C and C++ ones first.
paths = [path for pattern in ("src/*.cpp", "include/tris/*.h", "proof/*.[ch]",
                              "proof/*.ml", "examples/*.cpp")
         for path in ROOT.glob(pattern)]
sources = {}
for path in sorted(paths, key=lambda path: (path.suffix == ".ml", path)):
    sources[path.relative_to(ROOT).as_posix()] = split(
        read(path), OCAML if path.suffix == ".ml" else C)
# The names of proof/'s files are names too, as its table of files gives them.
code_names = {path.name for path in (ROOT / "proof").iterdir()}
for code, _ in sources.values():
    code_names.update(identifiers(code))
# The closed language's words: its sections, keywords, library names and
# the rules and terminals of its grammar.
code_names.update(identifiers("\n".join(
    line for line in read("proof/language").split("\n")
    if not line.startswith("# "))))
code_names |= driver_names()
for file, (_, comments) in sources.items():
    check_spans(comments, file)

# proof/faults: its comments, the annotations that reject each fault, which
# may carry WP's prefix of the kind of clause, and the text that each fault
# changes, with the lines that continue it, which is written in the code's
# names; what a fault becomes may bring names of its own.
comments, field = [], None
for number, line in enumerate(read("proof/faults").split("\n"), 1):
    field = field if re.match(r"[ \t]", line) else line.startswith("text:")
    comments.append(line[1:] if line.startswith("#") else "")
    if re.match(r"rejected by:(?! *the survey:)", line):
        check_names(identifiers(re.sub(
            rf"(^| )({IDENTIFIER}_)?(loop_invariant|assert|ensures)_", " ",
            line[len("rejected by:"):])), f"proof/faults:{number}")
    elif field:
        check_names(identifiers(re.sub('"[^"]*"', " ", re.sub(
            "^text:", "", line))), f"proof/faults:{number}")
check_spans("\n".join(comments), "proof/faults")
check_spans(markdown("README.md", "How the sort works"), "README.md")
check_spans(markdown("docs/proof.md"), "docs/proof.md")

# The walk through the invariants names each named invariant and assertion
# of the routines.
walk = {span.strip() for span in markdown(
    "docs/proof.md", "The invariants, by name").split("`")[1::2]
    if re.fullmatch(f" *{IDENTIFIER} *", span)}
for file, (code, _) in sources.items():
    for name in re.findall(rf"(?:loop invariant|assert) +({IDENTIFIER}) *:",
                           code if file.startswith("src/") else ""):
        if name not in walk:
            wrong.append('docs/proof.md: "The invariants, by name" does not '
                         f"name `{name}`, which src/ names")

# The lines of docs/proof.md's C blocks quote the sources, whatever their
# indent: each is a line of src/, include/, proof/ or examples/.
quoted = {line.strip() for path in paths for line in read(path).split("\n")}
language = None
for number, line in enumerate(read("docs/proof.md").split("\n"), 1):
    if line.startswith("```"):
        language = line[3:] if language is None else None
    elif language == "c" and line.strip() not in quoted | {""}:
        wrong.append(f"docs/proof.md:{number}: `{line.strip()}` is no line "
                     "of src/, include/, proof/ or examples/")

# The table of docs/proof.md's "Where the proof is" names each file of
# proof/ and no other.
table = {name for row in re.findall(r"^\|([^|\n]*)\|", markdown(
    "docs/proof.md", "Where the proof is"), re.M)
    for name in re.findall(r"`([^`]+)`", row)}
files = {path.name for path in (ROOT / "proof").iterdir() if path.is_file()}
for name in sorted(table ^ files):
    wrong.append(f'docs/proof.md: "Where the proof is" '
                 f'{"names" if name in table else "leaves out"} '
                 f"`{name}`, {'no file' if name in table else 'a file'} "
                 "of proof/")

if wrong:
    sys.exit("Names and quotes that are not the code's:\n"
             + "\n".join(wrong))
