#!/usr/bin/env python3
"""Checks the symbols that the library ships: its symbol tables, static or
shared, define exactly the routines as global symbols, each a function;
each routine is defined by the object of its own source, which defines no
other global symbol; and where the objects carry debugging information,
each function defined with a global symbol has the symbol of its own name,
so that the body that the proof read under a routine's name is the one that
the routine's symbol calls. An asm label, as in
`void f(int* tab, int count) __asm__("triInsertion")`, gives another.

The toolchain may add global symbols of its own; ALLOWED names those that
it adds, none of them exported.

Used as
    symbols.py --readelf READELF --dwarf-readelf READELF --library LIBRARY
        --defines SOURCE=ROUTINE... [--objects OBJECT...]

READELF reads the symbol tables, and the second one, GNU readelf, the
debugging information. For a static library the objects are its members;
for a shared one they are the OBJECTs that it was linked from, which may
also be given as one argument, ";"-separated, as CMake lists them. Each object
is named after its source, as CMake names it (tris.cpp.o).
"""
import argparse
import re
import subprocess
import sys
from pathlib import Path

# The global symbols that the toolchain adds, each a pattern of its name
# with its kind and visibility, and why:
#   - GCC's position-independent code for i386, which has no addressing
#     relative to the instruction, loads its own address by calling a thunk
#     that it adds to each object that needs one, __x86.get_pc_thunk.bx and
#     the like: hidden, so that no shared library exports it, and merged
#     into one by the linker;
#   - clang's -fsanitize=function, part of -fsanitize=undefined, adds the
#     type_info objects of the functions' types and their names
#     (_ZTIF...E, _ZTSF...E), with which an indirect call checks the type
#     of its callee: data, weak.
# Debian's GNU ld defines no other in these libraries: the bounds of the
# sections (_edata, _end, __bss_start), _init and _fini stay local.
ALLOWED = [(re.compile(r"__x86\.get_pc_thunk\.[a-z]+"), ("FUNC", "HIDDEN")),
           (re.compile(r"_ZT[IS]F\w*E"), ("OBJECT", "DEFAULT"))]
FILE = re.compile(r"^File: .*\((.*)\)$", re.MULTILINE)
DIE = re.compile(r"^\s*<(\d+)><([0-9a-f]+)>: Abbrev Number: \d+"
                 r"(?: \((DW_TAG_\w+)\))?")
ATTRIBUTE = re.compile(r"^\s*<[0-9a-f]+>\s+(DW_AT_\w+)\s*:\s*(.*)$")


def run(command):
    result = subprocess.run(command, capture_output=True, text=True,
                            check=False)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{result.stderr[-1500:]}")
    return result.stdout


def by_member(text, path):
    """readelf's output of path, by archive member, or whole by the file's
    name where it is no archive."""
    parts = FILE.split(text)
    if len(parts) == 1:
        return {path.name: text}
    return dict(zip(parts[1::2], parts[2::2]))


def defined_globals(text):
    """The defined global symbols of readelf's --syms output, each with its
    type and visibility, by symbol table."""
    tables, table = {}, None
    for line in text.splitlines():
        found = re.match(r"Symbol table '([^']+)'", line)
        if found:
            table = tables.setdefault(found.group(1), {})
            continue
        # GNU readelf follows the name of a versioned symbol with the index
        # of its version, as in "printf@GLIBC_2.2.5 (2)".
        fields = re.sub(r" \(\d+\)$", "", line).split()
        if (table is None or len(fields) < 8 or fields[0] == "Num:"
                or not fields[0].endswith(":")):
            continue
        kind, binding, visibility = fields[3], fields[4], fields[5]
        index, name = fields[-2], fields[-1]
        if binding != "LOCAL" and index != "UND":
            table[name] = (kind, visibility)
    return tables


def functions_in_dwarf(text):
    """The functions that the debugging information defines with external
    linkage, each as its name and its linkage name, if it has one."""
    dies, order = {}, []
    current = None
    for line in text.splitlines():
        header = DIE.match(line)
        if header:
            current = {"tag": header.group(3)} if header.group(3) else None
            if current is not None:
                dies[int(header.group(2), 16)] = current
                order.append(current)
            continue
        attribute = ATTRIBUTE.match(line)
        if attribute and current is not None:
            current[attribute.group(1)] = attribute.group(2).strip()

    def value(die, name, depth=0):
        if name in die:
            text = die[name]
            return text.rsplit("): ", 1)[-1] if "): " in text else \
                re.sub(r"^\([^)]*\)\s*", "", text)
        for link in ("DW_AT_abstract_origin", "DW_AT_specification"):
            target = re.search(r"<0x([0-9a-f]+)>", die.get(link, ""))
            if target and depth < 8:
                origin = dies.get(int(target.group(1), 16))
                if origin is not None:
                    return value(origin, name, depth + 1)
        return None

    found = []
    for die in order:
        if die["tag"] != "DW_TAG_subprogram" or not (
                "DW_AT_low_pc" in die or "DW_AT_ranges" in die):
            continue
        if value(die, "DW_AT_external") is None:
            continue
        found.append((value(die, "DW_AT_name"),
                      value(die, "DW_AT_linkage_name")
                      or value(die, "DW_AT_MIPS_linkage_name")))
    return found


def check_globals(where, symbols, expected):
    """What is wrong with the defined global symbols of one table."""
    problems = []
    for name, (kind, visibility) in sorted(symbols.items()):
        if name in expected:
            if (kind, visibility) != ("FUNC", "DEFAULT"):
                problems.append(f"{where}: {name} is a {kind} of visibility "
                                f"{visibility}, not an exported function")
        elif not any(pattern.fullmatch(name) and (kind, visibility) == rule
                     for pattern, rule in ALLOWED):
            problems.append(f"{where}: defines the global symbol {name} "
                            f"({kind}, {visibility}), which is no routine")
    problems += [f"{where}: does not define {name}"
                 for name in sorted(expected - symbols.keys())]
    return problems


def check_dwarf(where, text, symbols):
    """What is wrong with the functions of the debugging information of
    one object or library against its defined global functions."""
    functions = functions_in_dwarf(text)
    if not functions:
        return [], False
    problems = [f"{where}: the function {name} has the symbol {linkage}"
                for name, linkage in functions
                if linkage is not None and linkage != name]
    named = {name for name, _ in functions}
    defined = {name for name, (kind, _) in symbols.items()
               if kind == "FUNC"
               and not any(pattern.fullmatch(name) for pattern, _ in ALLOWED)}
    problems += [f"{where}: the symbol {name} names no function of the "
                 "debugging information" for name in sorted(defined - named)]
    return problems, True


def main():
    parser = argparse.ArgumentParser(
        description=__doc__,
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--readelf", required=True)
    parser.add_argument("--dwarf-readelf", required=True)
    parser.add_argument("--library", type=Path, required=True)
    parser.add_argument("--defines", action="append", required=True)
    parser.add_argument("--objects", nargs="*", default=[])
    args = parser.parse_args()
    # CMake passes a list of objects as one argument, ";"-separated.
    args.objects = [Path(path) for paths in args.objects
                    for path in paths.split(";") if path]
    defines = dict(pair.split("=", 1) for pair in args.defines)
    routines = set(defines.values())

    library = args.library
    tables = run([args.readelf, "--syms", "--wide", str(library)])
    problems = []
    archive = library.read_bytes()[:8] == b"!<arch>\n"
    if archive:
        members = {name: defined_globals(text).get(".symtab", {})
                   for name, text in by_member(tables, library).items()}
        union = {}
        for symbols in members.values():
            union.update(symbols)
        problems += check_globals(library.name, union, routines)
        dwarf = by_member(run([args.dwarf_readelf, "--debug-dump=info",
                               "--wide", str(library)]), library)
    else:
        found = defined_globals(tables)
        for table in (".dynsym", ".symtab"):
            problems += check_globals(f"{library.name}, {table}",
                                      found.get(table, {}), routines)
        more, _ = check_dwarf(library.name, run(
            [args.dwarf_readelf, "--debug-dump=info", "--wide",
             str(library)]), found.get(".symtab", {}))
        problems += more
        members = {path.name: defined_globals(run(
            [args.readelf, "--syms", "--wide", str(path)])).get(".symtab", {})
                   for path in args.objects}
        dwarf = {path.name: run([args.dwarf_readelf, "--debug-dump=info",
                                 "--wide", str(path)])
                 for path in args.objects}

    sources = {re.sub(r"\.(o|obj)$", "", name): name for name in members}
    if set(sources) != set(defines):
        problems.append(f"{library.name}: made of the objects "
                        f"{', '.join(sorted(members))}, not one of each "
                        f"source: {', '.join(sorted(defines))}")
    debug = []
    for source, name in sorted(sources.items()):
        symbols = members[name]
        expected = {defines[source]} if source in defines else set()
        problems += check_globals(name, symbols, expected)
        more, has_dwarf = check_dwarf(name, dwarf.get(name, ""), symbols)
        problems += more
        if has_dwarf:
            debug.append(name)
    for source, routine in sorted(defines.items()):
        print(f"{source}: {routine}")
    print("debugging information read in: "
          + (", ".join(debug) or "none, for this build has none"))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
