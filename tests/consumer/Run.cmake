# What the consumer program writes, and run(), which runs a command and
# fails with its output unless it exits 0; for the scripts beside this one.
set(expected "-7 \n-7 \n0 \n42 \n2147483647 \n")

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGV} failed (${status}):\n${out}")
    endif()
endfunction()
