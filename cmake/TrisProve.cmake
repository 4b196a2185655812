# Adds the CTest test "proof": Frama-C's WP plugin proves triInsertion and
# affichertab against their ACSL contracts, and the test fails unless every
# goal is proved.
find_program(TRIS_FRAMAC frama-c REQUIRED)
find_program(TRIS_WHY3 why3 REQUIRED)

add_test(NAME proof
    COMMAND "${CMAKE_COMMAND}"
        "-DFRAMAC=${TRIS_FRAMAC}" "-DWHY3=${TRIS_WHY3}"
        "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
        "-DWORK_DIR=${PROJECT_BINARY_DIR}/proof"
        -P "${CMAKE_CURRENT_LIST_DIR}/RunProof.cmake")
set_tests_properties(proof PROPERTIES TIMEOUT 120)
