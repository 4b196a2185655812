# The caller's part of a routine's contract, which the routine's header
# states and which README.md and the man pages quote: the sentence of the
# header's contract comment that begins "With a count". Included by
# ManPage.cmake for the man pages; run as
#   cmake -DDOCUMENT=... -DHEADERS=... -P Contract.cmake
# it fails unless the Markdown file DOCUMENT quotes the sentence of each of
# the HEADERS, "|"-separated.

# Sets <out> to the sentence of <header> that begins "With a count", with
# its comment markers and line ends taken out.
function(tris_contract_quote header out)
    file(READ "${header}" text)
    if(NOT text MATCHES "With a count[^.]*\\.")
        message(FATAL_ERROR "${header} has no sentence that begins "
            "\"With a count\"")
    endif()
    string(REGEX REPLACE "\n// " " " quote "${CMAKE_MATCH_0}")
    set(${out} "${quote}" PARENT_SCOPE)
endfunction()

# Fails unless <text>, with each run of spaces and line ends taken as one
# space, holds the sentence of <header>; <where> names the text.
function(tris_expect_quote text header where)
    tris_contract_quote("${header}" quote)
    string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
    string(FIND "${text}" "${quote}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${where} does not quote ${header}:\n  ${quote}")
    endif()
endfunction()

if(DEFINED DOCUMENT)
    # Markdown sets the names of code in backticks, which the quote drops.
    file(READ "${DOCUMENT}" document)
    string(REPLACE "`" "" document "${document}")
    string(REPLACE "|" ";" HEADERS "${HEADERS}")
    foreach(header IN LISTS HEADERS)
        tris_expect_quote("${document}" "${header}" "${DOCUMENT}")
    endforeach()
endif()
