# Fails unless the README's block app.cpp, as .ci/readme.py prints it for
# CI, is the consumer's program APP, byte for byte: the program that a
# reader copies from the README is the one that the consumer tests build.
# Used as
#   cmake -DPYTHON=... -DREADME_TOOL=.../readme.py -DAPP=... -P SameAsReadme.cmake
execute_process(COMMAND "${PYTHON}" "${README_TOOL}" app.cpp
    RESULT_VARIABLE status OUTPUT_VARIABLE block ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${README_TOOL} app.cpp failed (${status}):\n${err}")
endif()
file(READ "${APP}" program)
if(NOT block STREQUAL program)
    message(FATAL_ERROR "the README's app.cpp is\n${block}\nbut ${APP} is\n"
        "${program}\nMake them the same program.")
endif()
