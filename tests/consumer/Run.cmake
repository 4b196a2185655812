# What the consumer program app.cpp writes (tests/data/app.out), and run(),
# which runs a command and fails with its output unless it exits 0; for the
# scripts beside this one.
# In a cross build, EMULATOR is the command, its words "|"-separated, that
# runs the target's programs here (none where they run as they are), and
# the scripts put it before every program of the target that they start;
# TOOLCHAIN is the build's toolchain file, and the projects that they
# configure get it through ${toolchain}; TARGET_FLAGS tell the compiler the
# target where the scripts call it without CMake, and TARGET, clang's
# target, is told to the C projects that they configure.
file(READ "${CMAKE_CURRENT_LIST_DIR}/../data/app.out" expected)
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
set(toolchain "")
if(TOOLCHAIN)
    set(toolchain "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGV} failed (${status}):\n${out}")
    endif()
endfunction()
