# Fails unless what tools/draw-passes makes of a run of the example PROGRAM
# on the demonstration's array is what the source tree holds: with PICTURE,
# the picture, byte for byte, drawn into OUTPUT, and COMMAND the command
# that writes it again; with README, the rows of the README's table of the
# passes. Used as
#   cmake -DPYTHON=... -DDRAW=... -DPROGRAM=...
#       (-DPICTURE=... -DOUTPUT=... -DCOMMAND=... | -DREADME=...) -P Passes.cmake
if(DEFINED PICTURE)
    set(args --output "${OUTPUT}")
else()
    set(args --table)
endif()
execute_process(COMMAND "${PYTHON}" "${DRAW}" ${args} "${PROGRAM}"
    RESULT_VARIABLE status OUTPUT_VARIABLE drawn ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tools/draw-passes exited ${status}:\n${error}")
endif()

if(DEFINED PICTURE)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
        "${OUTPUT}" "${PICTURE}" RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${PICTURE} is not the picture that the passes "
            "of the example's run draw, ${OUTPUT}; draw it again with\n"
            "  ${COMMAND}")
    endif()
else()
    file(STRINGS "${README}" rows REGEX "^\\| p = [0-9]+ \\|")
    list(JOIN rows "\n" rows)
    if(NOT "${rows}\n" STREQUAL drawn)
        message(FATAL_ERROR "the table of the passes in ${README} is\n"
            "${rows}\nbut the example's run gives\n${drawn}")
    endif()
endif()
