# Fails unless the README's C++ block, the one of its section "Calling the
# routines", is the consumer's program APP, byte for byte: the program that
# a reader copies from the README is the one that the consumer tests build.
# Used as
#   cmake -DREADME=.../README.md -DAPP=... -P SameAsReadme.cmake
file(READ "${README}" readme)
# The section runs from its heading to the next one.
set(heading "## Calling the routines\n")
string(FIND "${readme}" "\n${heading}" at)
if(NOT at EQUAL -1)
    string(LENGTH "\n${heading}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${readme}" ${at} -1 readme)
    string(FIND "${readme}" "\n## " end)
    string(SUBSTRING "${readme}" 0 ${end} readme)
endif()
if(at EQUAL -1 OR NOT readme MATCHES "\n```cpp\n([^`]*)```\n")
    message(FATAL_ERROR "${README} has no ```cpp block in its section "
        "\"Calling the routines\"")
endif()
set(block "${CMAKE_MATCH_1}")
file(READ "${APP}" program)
if(NOT block STREQUAL program)
    message(FATAL_ERROR "the README's program is\n${block}\nbut ${APP} is\n"
        "${program}\nMake them the same program.")
endif()
