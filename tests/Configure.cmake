# Configures the project in a new BINARY_DIR with the options ARGS, given
# with "|" between them, and checks the outcome: RESULT is "SUCCEEDS" or
# "FAILS", OUTPUT a regular expression that the configure's output must
# match, and ABSENT the build directories, "|"-separated, that it must not
# make. GENERATOR and CXX are the outer build's, and so is TOOLCHAIN, the
# toolchain file of a cross build. Used as
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DGENERATOR=... -DCXX=...
#         -DARGS=... -DRESULT=... [-DOUTPUT=...] [-DABSENT=...]
#         [-DTOOLCHAIN=...] -P Configure.cmake
string(REPLACE "|" ";" ARGS "${ARGS}")
if(TOOLCHAIN)
    list(APPEND ARGS "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()
string(REPLACE "|" ";" ABSENT "${ABSENT}")
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
        -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}" ${ARGS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)

if(status EQUAL 0)
    set(outcome SUCCEEDS)
else()
    set(outcome FAILS)
endif()
if(NOT outcome STREQUAL RESULT OR NOT out MATCHES "${OUTPUT}")
    message(FATAL_ERROR "configuring with ${ARGS} ended in ${outcome}, "
        "expected ${RESULT} with output matching [${OUTPUT}]:\n${out}")
endif()
foreach(dir IN LISTS ABSENT)
    if(EXISTS "${BINARY_DIR}/${dir}")
        message(FATAL_ERROR "configuring with ${ARGS} made ${dir}")
    endif()
endforeach()
