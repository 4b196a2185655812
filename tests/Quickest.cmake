# Runs docs/using.md's quickest path, its block quickest, in a copy of the
# folders that it compiles from, and fails unless it builds the example and
# shows the passes of its array. Used as
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -P Quickest.cmake
file(REMOVE_RECURSE "${BINARY_DIR}")
foreach(folder include src examples)
    file(COPY "${SOURCE_DIR}/${folder}" DESTINATION "${BINARY_DIR}")
endforeach()
execute_process(COMMAND "${SOURCE_DIR}/tools/run-block" quickest
    WORKING_DIRECTORY "${BINARY_DIR}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE error)
if(NOT status EQUAL 0 OR NOT out MATCHES "\np = 1: ")
    message(FATAL_ERROR "the quickest path exited ${status}, printing\n"
        "${out}${error}")
endif()
