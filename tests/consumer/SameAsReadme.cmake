# Fails unless the README's block app.cpp, as tools/doc-blocks prints it,
# is the consumer's program APP, byte for byte: the program that a reader
# copies from the README is the one that the consumer tests build.
# Used as
#   cmake -DPYTHON=... -DDOC_BLOCKS=.../tools/doc-blocks -DAPP=... -P SameAsReadme.cmake
execute_process(COMMAND "${PYTHON}" "${DOC_BLOCKS}" app.cpp
    RESULT_VARIABLE status OUTPUT_VARIABLE block ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DOC_BLOCKS} app.cpp failed (${status}):\n${err}")
endif()
file(READ "${APP}" program)
if(NOT block STREQUAL program)
    message(FATAL_ERROR "the README's app.cpp is\n${block}\nbut ${APP} is\n"
        "${program}\nMake them the same program.")
endif()
