# Fails unless the README's C++ block, the one of its section "Calling the
# routines", is the consumer's program APP, byte for byte: the program that
# a reader copies from the README is the one that the consumer tests build.
# Used as
#   cmake -DREADME=.../README.md -DAPP=... -P SameAsReadme.cmake
file(READ "${README}" readme)
if(NOT readme MATCHES "\n## Calling the routines\n[^`]*```cpp\n([^`]*)```\n")
    message(FATAL_ERROR "${README} has no ```cpp block in its section "
        "\"Calling the routines\"")
endif()
set(block "${CMAKE_MATCH_1}")
file(READ "${APP}" program)
if(NOT block STREQUAL program)
    message(FATAL_ERROR "the README's program is\n${block}\nbut ${APP} is\n"
        "${program}\nMake them the same program.")
endif()
