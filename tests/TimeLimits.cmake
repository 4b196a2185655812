# Fails, naming them, unless every test of the build in BINARY_DIR has a
# time limit of its own, its TIMEOUT (TrisTestLimits.cmake), as CTest lists
# the tests: one without would run for CTest's default of 10^7 s.
#
#   cmake -DCTEST=<ctest> -DBINARY_DIR=<build> -P TimeLimits.cmake
execute_process(COMMAND "${CTEST}" --test-dir "${BINARY_DIR}"
        --show-only=json-v1
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests of ${BINARY_DIR}")
endif()
string(JSON count LENGTH "${listing}" tests)
set(unlimited "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name GET "${listing}" tests ${index} name)
    set(limit 0)
    string(JSON properties ERROR_VARIABLE none
        LENGTH "${listing}" tests ${index} properties)
    if(NOT none AND properties GREATER 0)
        math(EXPR top "${properties} - 1")
        foreach(property RANGE ${top})
            string(JSON key GET "${listing}" tests ${index} properties
                ${property} name)
            if(key STREQUAL "TIMEOUT")
                string(JSON limit GET "${listing}" tests ${index} properties
                    ${property} value)
            endif()
        endforeach()
    endif()
    # GoogleTest's module lists a test program that is not built yet as
    # one test that fails, named so.
    if(NOT limit GREATER 0 AND NOT name MATCHES "_NOT_BUILT$")
        list(APPEND unlimited "${name}")
    endif()
endforeach()
if(unlimited)
    list(JOIN unlimited ", " unlimited)
    message(FATAL_ERROR "These tests have no time limit: ${unlimited}")
endif()
message(STATUS "Each of the ${count} tests has a time limit")
