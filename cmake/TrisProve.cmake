# Adds the CTest test "proof": Frama-C's WP plugin proves triInsertion and
# affichertab against their ACSL contracts, and the test fails unless every
# goal is proved.

# A proving build needs all four tools; one that is missing stops the
# configure here, rather than the test later.
foreach(tool IN ITEMS "frama-c;frama-c-base" "why3;why3" "z3;z3" "cvc4;cvc4")
    list(GET tool 0 program)
    list(GET tool 1 package)
    string(TOUPPER "TRIS_${program}" variable)
    string(REPLACE "-" "" variable "${variable}")
    find_program(${variable} ${program})
    if(NOT ${variable})
        message(FATAL_ERROR "The proof needs ${program} (Debian package "
            "${package}), which is not on PATH. Install it, or configure "
            "with -DTRIS_PROVE=OFF to build without the proof.")
    endif()
endforeach()

# The proof runs as many provers as there are cores that it may use, so
# CTest counts it as that many tests and starts no other beside it that
# would leave its provers short of time. Its time grows as the cores
# shrink, about 60 s on 15 cores and 2 minutes on 2, so its limit does too.
execute_process(COMMAND nproc OUTPUT_VARIABLE tris_proof_cores
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    set(tris_proof_cores 1)
endif()
math(EXPR tris_proof_timeout "300 + 600 / ${tris_proof_cores}")

add_test(NAME proof
    COMMAND "${CMAKE_COMMAND}"
        "-DFRAMAC=${TRIS_FRAMAC}" "-DWHY3=${TRIS_WHY3}"
        "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
        "-DWORK_DIR=${PROJECT_BINARY_DIR}/proof"
        -P "${CMAKE_CURRENT_LIST_DIR}/RunProof.cmake")
set_tests_properties(proof PROPERTIES
    PROCESSORS ${tris_proof_cores} TIMEOUT ${tris_proof_timeout})
