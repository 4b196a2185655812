# Adds the CTest test "proof.wp": tools/prove has Frama-C's WP plugin prove
# triInsertion and affichertab against their ACSL contracts, and the
# corollaries of triInsertion's contract, and the test fails unless every
# goal is proved. docs/proof.md says what is proven, and how long it takes.
# Adds "proof.noFault" too: the faulty-version check, given a change that is
# no fault, proves it rather than count it rejected.

# A proving build needs all four tools and Python; one that is missing
# stops the configure here, rather than the test later.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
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
# shrink, so its limit does too.
execute_process(COMMAND nproc OUTPUT_VARIABLE tris_proof_cores
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    set(tris_proof_cores 1)
endif()
math(EXPR tris_proof_timeout "300 + 600 / ${tris_proof_cores}")

add_test(NAME proof.wp
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/prove"
        --work "${PROJECT_BINARY_DIR}/proof")
set_tests_properties(proof.wp PROPERTIES
    PROCESSORS ${tris_proof_cores} TIMEOUT ${tris_proof_timeout})

add_test(NAME proof.noFault
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/prove"
        --faulty --faults "${PROJECT_SOURCE_DIR}/tests/data/no_fault"
        --work "${PROJECT_BINARY_DIR}/no_fault")
# The check fails, as it must on a fault that the proof accepts; the test
# passes on the verdict that says why.
set_tests_properties(proof.noFault PROPERTIES
    PROCESSORS ${tris_proof_cores} TIMEOUT ${tris_proof_timeout}
    PASS_REGULAR_EXPRESSION "which changes no goal: PROVED")
