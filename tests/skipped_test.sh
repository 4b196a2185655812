#!/usr/bin/env bash
# tools/skipped on the runs of a CTest project of two tests that skip
# themselves: one that a cross build leaves to a native build (the label
# nativeOnly), and one for want of a tool. The run of both fails, naming
# each test beside its cause; the run of the first alone passes. Used as
#   tests/skipped_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
cat >"$work/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(skips NONE)
enable_testing()
add_test(NAME cross.left COMMAND "${CMAKE_COMMAND}" -E echo "Skipped: left to a native build")
add_test(NAME tool.missing COMMAND "${CMAKE_COMMAND}" -E echo "Skipped: no tool (Debian package tool)")
set_tests_properties(cross.left tool.missing PROPERTIES SKIP_REGULAR_EXPRESSION "^Skipped: ")
set_tests_properties(cross.left PROPERTIES LABELS nativeOnly)
END
cmake -S "$work" -B "$work/build" >/dev/null

failures=0
# check <status> <ctest options> <pattern>...: tools/skipped, after ctest
# with the options, exits with <status> and prints each pattern.
check() {
    local status=$1 given=$2 got=0 out pattern
    read -r -a options <<<"$given"
    shift 2
    ctest --test-dir "$work/build" "${options[@]}" >"$work/ctest.log"
    out=$("$source_dir/tools/skipped" "$work/ctest.log" "$work/build" 2>&1) || got=$?
    if ((got != status)); then
        echo "after ctest $given: tools/skipped exited $got, expected $status:"$'\n'"$out"
        failures=$((failures + 1))
    fi
    for pattern; do
        if ! grep -qxF -- "$pattern" <<<"$out"; then
            echo "tools/skipped did not print [$pattern]:"$'\n'"$out"
            failures=$((failures + 1))
        fi
    done
}
check 1 "" "skipped as expected: cross.left: left to a native build" \
    "did not run: tool.missing: no tool (Debian package tool)"
check 0 "-L nativeOnly" "skipped as expected: cross.left: left to a native build"
((failures == 0))
