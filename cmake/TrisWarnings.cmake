# tris_target_warnings(<target>)
#
# Turns on the project's warning set for <target>, with GCC or Clang, the
# two compilers that the project is built and tested with. The flags are
# PRIVATE so that they never reach a consumer's own code.
function(tris_target_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
            -Wold-style-cast -Wformat=2 -Wcast-qual)
    endif()
endfunction()
