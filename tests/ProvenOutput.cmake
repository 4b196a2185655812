# Fails unless the bytes that main's contract proves the program writes,
# the predicate demonstration_bytes of the proof's CONTRACT, are those of
# OUTPUT, the demonstration's file. Used as
#   cmake -DCONTRACT=... -DOUTPUT=... -P ProvenOutput.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${CONTRACT}" contract)
if(NOT contract MATCHES "predicate demonstration_bytes =([^;]*);")
    message(FATAL_ERROR "${CONTRACT} has no predicate demonstration_bytes")
endif()
set(predicate "${CMAKE_MATCH_1}")
if(NOT predicate MATCHES "bounds\\[writes\\] == ([0-9]+)")
    message(FATAL_ERROR "demonstration_bytes states no number of bytes")
endif()
set(length "${CMAKE_MATCH_1}")

# Each byte as the predicate states it, output[i] == 'c', in the order of
# i from 0; a character constant is one character or the newline's escape.
string(REGEX MATCHALL "output\\[[0-9]+\\] == '(\\\\n|[^'\\\\])'" bytes
    "${predicate}")
set(proven "")
set(next 0)
foreach(byte IN LISTS bytes)
    string(REGEX MATCH "\\[([0-9]+)\\] == '(.+)'" _ "${byte}")
    if(NOT CMAKE_MATCH_1 EQUAL next)
        message(FATAL_ERROR "demonstration_bytes states output[${CMAKE_MATCH_1}] "
            "where output[${next}] is due")
    endif()
    if(CMAKE_MATCH_2 STREQUAL "\\n")
        string(APPEND proven "0a")
    else()
        string(HEX "${CMAKE_MATCH_2}" hex)
        string(APPEND proven "${hex}")
    endif()
    math(EXPR next "${next} + 1")
endforeach()
if(NOT next EQUAL length)
    message(FATAL_ERROR "demonstration_bytes states ${next} bytes of the "
        "${length} that it counts")
endif()

file(READ "${OUTPUT}" expected HEX)
if(NOT proven STREQUAL expected)
    message(FATAL_ERROR "main's contract proves the bytes ${proven} (in hex), "
        "and ${OUTPUT} holds ${expected}")
endif()
