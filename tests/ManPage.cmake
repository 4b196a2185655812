# Renders the man page PAGE with MAN and fails on any formatter warning, or
# if the page's picture of the output, each line's end marked with "$" as
# cat -A marks it, differs from what PROGRAM writes. Used as
#   cmake -DMAN=... -DPAGE=... -DPROGRAM=... [-DEMULATOR=...] -P ManPage.cmake
# where EMULATOR, its words "|"-separated, runs a cross build's program.
set(ENV{MANWIDTH} 80)
execute_process(COMMAND "${MAN}" --warnings -E UTF-8 -l "${PAGE}"
    RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man exited ${status}:\n${warnings}")
endif()

string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" OUTPUT_VARIABLE out)
string(REPLACE "\n" "$\n" expected "${out}")

# The page's lines that end with "$", with the display's indent removed.
string(REGEX MATCHALL "[^\n]*\\$\n" marked "${page}")
list(TRANSFORM marked STRIP)
list(JOIN marked "\n" shown)
if(NOT "${shown}\n" STREQUAL expected)
    message(FATAL_ERROR "the page shows the output as\n${shown}\n"
        "but the program writes\n${expected}")
endif()
