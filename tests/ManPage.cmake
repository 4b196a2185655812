# Renders the man page PAGE with MAN and fails on any formatter warning.
# With PROGRAM, it also fails if the page's picture of the output, each
# line's end marked with "$" as cat -A marks it, differs from what PROGRAM
# writes, and with OUTPUT, if it differs from the bytes of the file OUTPUT;
# with EXAMPLE, a source file, if the page's literal display that begins
# with the file's first line is not the whole file; with HEADER, if the page
# does not quote the caller's part of the header's contract (Quote.cmake).
# Used as
#   cmake -DMAN=... -DPAGE=... [-DPROGRAM=... [-DEMULATOR=...] | -DOUTPUT=...]
#       [-DEXAMPLE=...] [-DHEADER=...] -P ManPage.cmake
# where EMULATOR, its words "|"-separated, runs a cross build's program.
set(ENV{MANWIDTH} 80)
execute_process(COMMAND "${MAN}" --warnings -E UTF-8 -l "${PAGE}"
    RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man exited ${status}:\n${warnings}")
endif()

if(DEFINED PROGRAM OR DEFINED OUTPUT)
    if(DEFINED PROGRAM)
        string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
        execute_process(COMMAND ${EMULATOR} "${PROGRAM}" OUTPUT_VARIABLE out)
        set(writer "the program writes")
    else()
        file(READ "${OUTPUT}" out)
        set(writer "${OUTPUT} holds")
    endif()
    string(REPLACE "\n" "$\n" expected "${out}")

    # The page's lines that end with "$", with the display's indent removed.
    string(REGEX MATCHALL "[^\n]*\\$\n" marked "${page}")
    list(TRANSFORM marked STRIP)
    list(JOIN marked "\n" shown)
    if(NOT "${shown}\n" STREQUAL expected)
        message(FATAL_ERROR "the page shows the output as\n${shown}\n"
            "but ${writer}\n${expected}")
    endif()
endif()

if(DEFINED EXAMPLE)
    # The display as the page's source holds it, up to the macro that ends
    # it; the example has no character that roff would change.
    file(READ "${EXAMPLE}" example)
    file(READ "${PAGE}" source)
    string(REGEX MATCH "^[^\n]*\n" first_line "${example}")
    string(FIND "${source}" "\n.Bd -literal -offset indent\n${first_line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${PAGE} has no display that begins with\n"
            "${first_line}")
    endif()
    string(SUBSTRING "${source}" ${at} -1 source)
    string(REGEX REPLACE "^\n[^\n]*\n" "" source "${source}")
    string(FIND "${source}" "\n.Ed\n" end)
    string(SUBSTRING "${source}" 0 ${end} shown)
    if(NOT "${shown}\n" STREQUAL example)
        message(FATAL_ERROR "the page's example is\n${shown}\n"
            "but ${EXAMPLE} is\n${example}")
    endif()
endif()

if(DEFINED HEADER)
    # The text as man shows it, with the words that it hyphenated at a
    # line's end (with groff's hyphen, U+2010) joined again.
    include("${CMAKE_CURRENT_LIST_DIR}/Quote.cmake")
    string(REGEX REPLACE "‐\n *" "" shown "${page}")
    tris_expect_quote("${shown}" "${HEADER}" "With a count" "${PAGE}")
endif()
