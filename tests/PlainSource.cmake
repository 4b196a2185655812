# Fails unless the README's command that shows src/tris.cpp without its
# annotations, its block plain-source, leaves no annotation and drops no
# code: the source and what the command prints must preprocess, with
# comments dropped, to the same tokens. Run in the project's source folder,
# as
#   cmake -DCXX=... -DOUTPUT=... -P PlainSource.cmake
# where OUTPUT is where to keep what the command prints.
execute_process(COMMAND tools/run-block plain-source
    RESULT_VARIABLE status OUTPUT_FILE "${OUTPUT}" ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tools/run-block plain-source exited ${status}:\n"
        "${error}")
endif()
# A comment that says "//@" is no annotation: only one that begins with it.
file(READ "${OUTPUT}" plain)
string(REGEX REPLACE "//[^@\n][^\n]*" "" plain "${plain}")
if(plain MATCHES "//@|/\\*@|@/")
    message(FATAL_ERROR "the README's command leaves an annotation, "
        "\"${CMAKE_MATCH_0}\", in what it prints (${OUTPUT})")
endif()

# Sets <out> to what the preprocessor makes of <file>, each run of white
# space made one space.
function(tris_tokens file out)
    execute_process(COMMAND "${CXX}" -E -P -x c++ -I include "${file}"
        RESULT_VARIABLE status OUTPUT_VARIABLE code ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CXX} cannot preprocess ${file}:\n${error}")
    endif()
    string(REGEX REPLACE "[ \t\n]+" " " code "${code}")
    set(${out} "${code}" PARENT_SCOPE)
endfunction()

tris_tokens(src/tris.cpp source)
tris_tokens("${OUTPUT}" shown)
if(NOT source STREQUAL shown)
    message(FATAL_ERROR "the README's command drops code of src/tris.cpp: "
        "it shows, without comments,\n${shown}\nwhere the source holds\n"
        "${source}")
endif()
