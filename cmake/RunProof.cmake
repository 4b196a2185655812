# Proves src/tris.cpp and src/utils.cpp with Frama-C's WP plugin, and fails
# unless WP reports every goal proved. Used as
#   cmake -DFRAMAC=... -DWHY3=... -DSOURCE_DIR=... -DWORK_DIR=...
#         -P RunProof.cmake
file(MAKE_DIRECTORY "${WORK_DIR}")

# WP reaches the provers through Why3. A configuration of the build's own
# keeps the user's ~/.why3.conf out of it, in both directions.
set(ENV{WHY3CONFIG} "${WORK_DIR}/why3.conf")
if(NOT EXISTS "${WORK_DIR}/why3.conf")
    execute_process(COMMAND "${WHY3}" config detect
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "why3 config detect failed (${status})")
    endif()
endif()

cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)

# The two files are read as C: their bodies are in the common subset of C
# and C++, and Frama-C's C library then declares printf.
execute_process(
    COMMAND "${FRAMAC}"
        "-cpp-extra-args=-x c -I${SOURCE_DIR}/include"
        "${SOURCE_DIR}/src/tris.cpp" "${SOURCE_DIR}/src/utils.cpp"
        -wp -wp-rte -wp-split -wp-literals
        -wp-prover cvc4,z3 -wp-timeout 60 -wp-par ${cores}
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(WRITE "${WORK_DIR}/wp.log" "${log}")

string(REGEX MATCH "Proved goals: *([0-9]+) / ([0-9]+)" summary "${log}")
if(NOT status EQUAL 0 OR NOT summary
   OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2 OR CMAKE_MATCH_2 EQUAL 0)
    string(REGEX MATCHALL "\\[wp\\] \\[Failed\\][^\n]*" failed "${log}")
    list(JOIN failed "\n" failed)
    message(FATAL_ERROR "frama-c exited ${status}; ${summary}\n${failed}\n"
        "Full log: ${WORK_DIR}/wp.log")
endif()
message(STATUS "${summary}")
