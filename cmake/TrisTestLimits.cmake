# The time limits of the tests, so that a test that hangs fails by itself,
# ended with whatever it started, instead of holding up the whole run;
# CTest's own default is 10^7 s. Each test carries its own, which
# ctest.timeLimits checks: the default limit that CTest can be given,
# DartConfiguration.tcl's TimeOut, is written only by include(CTest), with
# its dashboard targets, and read only by a ctest run in the top build
# folder, not one in a subfolder or a parent project's build that has no
# such file. The limits are set for a machine of two cores, shared, on
# which a cross build's tests run under qemu-user, at many times what the
# slowest test of each kind takes there. The proof test sets its own
# (TrisProve.cmake).
#
#   TRIS_CASE_TIMEOUT: each case of the GoogleTest suite, of which the
#     slowest takes about a second there.
#   TRIS_TEST_TIMEOUT: any other test, of which the slowest, the counts of
#     the compiled code stepped store by store, take about 11 s there.
set(TRIS_CASE_TIMEOUT 60)
set(TRIS_TEST_TIMEOUT 300)

# tris_limit_tests()
#
# Gives every test of the current directory that has no TIMEOUT of its own
# the limit TRIS_TEST_TIMEOUT, once the directory has added them all: a
# directory that adds tests calls it first thing.
function(tris_limit_tests)
    cmake_language(DEFER CALL tris_limit_tests_now)
endfunction()

function(tris_limit_tests_now)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} TIMEOUT timeout)
        if(NOT timeout)
            set_tests_properties(${test} PROPERTIES TIMEOUT ${TRIS_TEST_TIMEOUT})
        endif()
    endforeach()
endfunction()
