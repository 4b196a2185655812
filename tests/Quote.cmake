# The quotes that the documents make of the sources' comments, where a
# reader must see the sentences in place: the caller's part of a routine's
# contract, which the man pages quote from its header, the sentences that
# begin "With a count"; and how triInsertion differs from the textbook's
# loop, which the README quotes from src/tris.cpp. Included by ManPage.cmake
# for the man pages; run as
#   cmake -DDOCUMENT=... -DSOURCE=... -DSTART=... -P Quote.cmake
# it fails unless the Markdown file DOCUMENT quotes the sentences of SOURCE
# that begin with START.

# Sets <out> to the sentences of a comment of <file>, from the one that
# begins with <start> to the end of its paragraph, with the comment markers,
# the line ends and the backticks that mark names taken out.
function(tris_comment_quote file start out)
    # Each paragraph of a comment becomes one line, which ends before a
    # line that is no comment or an empty one.
    file(READ "${file}" text)
    string(REPLACE "\n// " " " text "${text}")
    string(FIND "${text}" "${start}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${file} has no sentence that begins "
            "\"${start}\"")
    endif()
    string(SUBSTRING "${text}" ${at} -1 text)
    string(REGEX MATCH "^[^\n]*" quote "${text}")
    string(REPLACE "`" "" quote "${quote}")
    set(${out} "${quote}" PARENT_SCOPE)
endfunction()

# Fails unless <text>, with each run of spaces and line ends taken as one
# space, holds the sentences of <file> that begin with <start>; <where>
# names the text.
function(tris_expect_quote text file start where)
    tris_comment_quote("${file}" "${start}" quote)
    string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
    string(FIND "${text}" "${quote}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${where} does not quote ${file}:\n  ${quote}")
    endif()
endfunction()

if(DEFINED DOCUMENT)
    # Markdown sets the names of code in backticks, which the quote drops.
    file(READ "${DOCUMENT}" document)
    string(REPLACE "`" "" document "${document}")
    tris_expect_quote("${document}" "${SOURCE}" "${START}" "${DOCUMENT}")
endif()
