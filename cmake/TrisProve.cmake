# Adds the CTest test "proof.wp": tools/prove has Frama-C's WP plugin prove
# triInsertion and affichertab against their ACSL contracts, and the
# corollaries of triInsertion's contract, and the test fails unless every
# goal is proved. docs/proof.md says what is proven, and how long it takes.
# Adds "proof.noFault" too: the faulty-version check, given a change that is
# no fault, proves it rather than count it rejected.

# A proving build needs Python and the packages that debian/control's
# profile pkg.tris.noproof leaves out of its Build-Depends, the one list of
# them. Each is looked for on PATH, where the driver and Frama-C look, by a
# program that it installs: the package's name, unless one is set below. A
# missing one stops the configure here, naming its package, rather than
# the test later.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
set(tris_prover_program_frama-c-base frama-c)
set(tris_prover_program_ocaml ocamlopt)
set(tris_prover_program_ocaml-findlib ocamlfind)
file(STRINGS "${PROJECT_SOURCE_DIR}/debian/control" control
    REGEX "!pkg\\.tris\\.noproof")
string(REGEX MATCHALL
    "[a-z0-9][a-z0-9.+-]*(:[a-z]+)? <[^>]*!pkg\\.tris\\.noproof" entries
    "${control}")
set(missing "")
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "[: ].*" "" package "${entry}")
    set(program "${package}")
    if(DEFINED tris_prover_program_${package})
        set(program "${tris_prover_program_${package}}")
    endif()
    unset(found)
    find_program(found "${program}" NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
    if(NOT found)
        list(APPEND missing "${program} (Debian package ${package})")
    endif()
endforeach()
if(NOT entries)
    message(FATAL_ERROR "debian/control names no package of the profile "
        "pkg.tris.noproof, which the proof needs")
elseif(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "The proof needs what is not on PATH: ${missing}. "
        "Install the Build-Depends of debian/control (tools/setup), or "
        "configure with -DTRIS_PROVE=OFF to build without the proof.")
endif()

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
