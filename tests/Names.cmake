# The names that docs/proof.md, the README's walk through the sort and the
# comments of src/ and proof/ give in backticks are the code's, so that a
# rename in the code that leaves an old name in the prose fails here. Run as
#   cmake -DSOURCE_DIR=<top of the tree> -P Names.cmake
#
# A name in backticks, or a name in an expression in backticks, must be an
# identifier of the code or of its annotations in src/, include/ or proof/,
# where comments and strings do not count, or one of other_names below; a
# path, an option, a command or a package in backticks is no name. The walk
# through the invariants in docs/proof.md must name every named invariant
# and assertion of src/, and proof/faults may name only the code's
# annotations and change only text made of the code's names.

cmake_minimum_required(VERSION 3.25)

# The names in backticks that are no identifier of the code, each kind with
# where it is defined.
set(other_names
    # Frama-C's machine models and the statuses of its Report plugin.
    x86_64 x86_32 ppc_32 Valid Partially proven
    # The C library, as Frama-C's libc declares it, and ACSL's block of
    # axioms, which the project's own text never uses.
    FILE INT_MIN __fc_stdout axiomatic
    # The parts and the settings of the driver, tools/prove.
    routine lemmas STEPS TIMEOUT
    # A reading of the compiled code's tests (tests/compiled/CMakeLists.txt),
    # and a stage of CI (.ci/run).
    built models
    # Tools, and the name under which Why3 passes the step limit.
    taskset cvc4 z3 why3 rlimit clang dh_auto_test
    # ACSL's and WP's words: clauses and the goals that they make, and what
    # the driver's survey rejects (tools/prove's SURVEY and framac()).
    admit asm __asm__ decreases termination clause loop_variant SURVEY
    framac rejected by the survey directive
    # Frama-C's C library: printf's contract, as its Variadic plugin makes it.
    printf_va_1 valid_read_string
    # The checks of proof/tied.ml, as its problems name them.
    calls counter element listing
    # What the compiled-code tests read: CMake's variables and the build
    # types' (CMAKE_CXX_FLAGS_<TYPE>), Debian's, the macros that readings
    # differ in, and the tests' readings and levels.
    CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_ TYPE CMAKE_CXX_COMPILE_OPTIONS_PIC
    CXXFLAGS _FORTIFY_SOURCE __FRAMAC__ NDEBUG __PIC__ cxx level triplet)

# CMake takes brackets, semicolons and backslashes in a list's elements for
# its own, so the text is read with each of them as a control character.
string(ASCII 1 open)
string(ASCII 2 close)
string(ASCII 3 semicolon)
string(ASCII 4 backslash)
set(identifier "[A-Za-z_][A-Za-z0-9_]*")
# A span in backticks that is a path, an option, a command line, a format, a
# package's or a test's name, or a file's, has no names of the code to check.
set(not_code "/|^[-#.]|[ (]-[A-Za-z]|%|[A-Za-z0-9]-[A-Za-z]|[A-Za-z0-9][.][A-Za-z]")

# Sets <out> to the lines of <file>, a list.
function(tris_lines file out)
    file(READ "${file}" text)
    string(REPLACE "\\" "${backslash}" text "${text}")
    string(REPLACE "[" "${open}" text "${text}")
    string(REPLACE "]" "${close}" text "${text}")
    string(REPLACE ";" "${semicolon}" text "${text}")
    # A quote after a backslash is part of a string, which is dropped whole.
    string(REPLACE "${backslash}\"" "" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets <code_out> and <comment_out> to two texts, each of one line for each
# line of the C or C++ file <file>: its code and annotations, without
# strings, and its comments, without their markers. Comments within an
# annotation are comments.
function(tris_split_c file code_out comment_out)
    tris_lines("${file}" lines)
    set(state code)
    set(code_lines "")
    set(comment_lines "")
    foreach(line IN LISTS lines)
        set(code "")
        set(comment "")
        while(NOT line STREQUAL "")
            if(state STREQUAL "block")
                string(FIND "${line}" "*/" end)
                if(end EQUAL -1)
                    string(APPEND comment " ${line}")
                    set(line "")
                else()
                    string(SUBSTRING "${line}" 0 ${end} piece)
                    string(APPEND comment " ${piece}")
                    math(EXPR end "${end} + 2")
                    string(SUBSTRING "${line}" ${end} -1 line)
                    set(state code)
                endif()
            elseif(state STREQUAL "annotation")
                string(REGEX MATCH "^([^*/]|[*][^/]|/[^/])+" head "${line}")
                string(LENGTH "${head}" length)
                string(SUBSTRING "${line}" ${length} -1 line)
                string(APPEND code " ${head}")
                if(line MATCHES "^[*]/(.*)")
                    set(line "${CMAKE_MATCH_1}")
                    set(state code)
                elseif(line MATCHES "^//(.*)")
                    set(line "${CMAKE_MATCH_1}")
                    string(FIND "${line}" "*/" end)
                    string(SUBSTRING "${line}" 0 ${end} piece)
                    string(APPEND comment " ${piece}")
                    if(end EQUAL -1)
                        set(line "")
                    else()
                        string(SUBSTRING "${line}" ${end} -1 line)
                    endif()
                elseif(line MATCHES "^.(.*)")
                    set(line "${CMAKE_MATCH_1}")
                endif()
            else()
                string(REGEX MATCH "^([^/\"]|/[^/*\"])+" head "${line}")
                string(LENGTH "${head}" length)
                string(SUBSTRING "${line}" ${length} -1 line)
                string(APPEND code " ${head}")
                if(line MATCHES "^//@(.*)")
                    string(APPEND code " ${CMAKE_MATCH_1}")
                    set(line "")
                elseif(line MATCHES "^//(.*)")
                    string(APPEND comment " ${CMAKE_MATCH_1}")
                    set(line "")
                elseif(line MATCHES "^/[*]@(.*)")
                    set(line "${CMAKE_MATCH_1}")
                    set(state annotation)
                elseif(line MATCHES "^/[*](.*)")
                    set(line "${CMAKE_MATCH_1}")
                    set(state block)
                elseif(line MATCHES "^\"[^\"]*\"(.*)")
                    set(line "${CMAKE_MATCH_1}")
                elseif(line MATCHES "^.(.*)")
                    set(line "${CMAKE_MATCH_1}")
                endif()
            endif()
        endwhile()
        string(APPEND code_lines "${code}\n")
        string(APPEND comment_lines "${comment}\n")
    endforeach()
    set(${code_out} "${code_lines}" PARENT_SCOPE)
    set(${comment_out} "${comment_lines}" PARENT_SCOPE)
endfunction()

# The same for the OCaml file <file>, whose comments nest.
function(tris_split_ocaml file code_out comment_out)
    tris_lines("${file}" lines)
    set(depth 0)
    set(code_lines "")
    set(comment_lines "")
    foreach(line IN LISTS lines)
        set(code "")
        set(comment "")
        while(NOT line STREQUAL "")
            if(depth GREATER 0)
                string(REGEX MATCH "^([^(*]|[(][^*]|[*][^)])+" head "${line}")
                string(LENGTH "${head}" length)
                string(SUBSTRING "${line}" ${length} -1 line)
                string(APPEND comment " ${head}")
                if(line MATCHES "^[(][*](.*)")
                    math(EXPR depth "${depth} + 1")
                    set(line "${CMAKE_MATCH_1}")
                elseif(line MATCHES "^[*][)](.*)")
                    math(EXPR depth "${depth} - 1")
                    set(line "${CMAKE_MATCH_1}")
                elseif(line MATCHES "^.(.*)")
                    set(line "${CMAKE_MATCH_1}")
                endif()
            else()
                string(REGEX MATCH "^([^(\"]|[(][^*\"])+" head "${line}")
                string(LENGTH "${head}" length)
                string(SUBSTRING "${line}" ${length} -1 line)
                string(APPEND code " ${head}")
                if(line MATCHES "^[(][*](.*)")
                    set(depth 1)
                    set(line "${CMAKE_MATCH_1}")
                elseif(line MATCHES "^\"[^\"]*\"(.*)")
                    set(line "${CMAKE_MATCH_1}")
                elseif(line MATCHES "^.(.*)")
                    set(line "${CMAKE_MATCH_1}")
                endif()
            endif()
        endwhile()
        string(APPEND code_lines "${code}\n")
        string(APPEND comment_lines "${comment}\n")
    endforeach()
    set(${code_out} "${code_lines}" PARENT_SCOPE)
    set(${comment_out} "${comment_lines}" PARENT_SCOPE)
endfunction()

# Sets <out> to the identifiers of <text>, less ACSL's built-in words, which
# start with a backslash.
function(tris_identifiers text out)
    string(REGEX REPLACE "${backslash}[A-Za-z_]+" " " text "${text}")
    string(REGEX MATCHALL "${identifier}" names "${text}")
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Records that <where> is wrong: what the further arguments say.
function(tris_wrong where)
    string(CONCAT what ${ARGN})
    string(REPLACE "${open}" "[" what "${what}")
    string(REPLACE "${close}" "]" what "${what}")
    string(REPLACE "${semicolon}" "," what "${what}")
    string(REPLACE "${backslash}" "\\" what "${what}")
    set_property(GLOBAL APPEND PROPERTY tris_wrong "${where}: ${what}")
endfunction()

# Whether <name> is the code's, or listed; WP's name for a goal counts as
# the name of its annotation.
function(tris_is_name name out)
    string(REGEX REPLACE "_part[0-9]+$" "" name "${name}")
    string(REGEX REPLACE "_(established|preserved)$" "" annotation "${name}")
    if(name IN_LIST code_names OR annotation IN_LIST code_names
       OR name IN_LIST other_names)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# Checks each name of <names>, which <where> gives as the code's.
function(tris_check_names names where)
    foreach(name IN LISTS names)
        tris_is_name("${name}" known)
        if(NOT known)
            tris_wrong("${where}" "`${name}` is no name of src/, include/ "
                "or proof/, nor one of Names.cmake's other_names")
        endif()
    endforeach()
endfunction()

# Checks what the text <text> of <file>, its lines from the first, gives in
# backticks, and sets <out> to the spans that are whole names; with <check>
# false, it only sets <out>.
function(tris_check_spans text file out check)
    string(REPLACE "`" ";" pieces "${text}")
    list(LENGTH pieces count)
    math(EXPR odd "${count} % 2")
    if(odd EQUAL 0 AND check)
        tris_wrong("${file}" "a backtick is left open")
    endif()
    set(number 1)
    set(inside FALSE)
    set(whole "")
    foreach(piece IN LISTS pieces)
        if(inside AND check)
            string(STRIP "${piece}" span)
            if(span MATCHES "^${identifier}$")
                tris_check_names("${span}" "${file}:${number}")
            elseif(NOT span MATCHES "${not_code}")
                tris_identifiers("${span}" names)
                tris_check_names("${names}" "${file}:${number}")
            endif()
        endif()
        if(inside AND piece MATCHES "^ *(${identifier}) *$")
            list(APPEND whole "${CMAKE_MATCH_1}")
        endif()
        string(REGEX MATCHALL "\n" breaks "${piece}")
        list(LENGTH breaks breaks)
        math(EXPR number "${number} + ${breaks}")
        if(inside)
            set(inside FALSE)
        else()
            set(inside TRUE)
        endif()
    endforeach()
    set(${out} "${whole}" PARENT_SCOPE)
endfunction()

# Sets <out> to the text of the Markdown file <file>, with every line blank
# that is in a fenced block, or, given a <section> heading, outside the
# section under it.
function(tris_markdown_lines file out)
    set(section "${ARGN}")
    tris_lines("${file}" lines)
    set(kept "")
    set(fenced FALSE)
    set(within TRUE)
    if(section)
        set(within FALSE)
    endif()
    foreach(line IN LISTS lines)
        if(section AND line MATCHES "^## ")
            if(line STREQUAL "## ${section}")
                set(within TRUE)
            else()
                set(within FALSE)
            endif()
        endif()
        if(line MATCHES "^```")
            if(fenced)
                set(fenced FALSE)
            else()
                set(fenced TRUE)
            endif()
            set(line "")
        endif()
        if(fenced OR NOT within)
            set(line "")
        endif()
        string(APPEND kept "${line}\n")
    endforeach()
    set(${out} "${kept}" PARENT_SCOPE)
endfunction()

if(NOT DEFINED SOURCE_DIR)
    message(FATAL_ERROR "Names.cmake needs -DSOURCE_DIR=<top of the tree>")
endif()

# The code's names, and its comments, file by file.
file(GLOB c_files RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/include/tris/*.h"
    "${SOURCE_DIR}/proof/*.c" "${SOURCE_DIR}/proof/*.h")
file(GLOB ocaml_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/proof/*.ml")
set(code_names "")
set(src_code "")
foreach(file IN LISTS c_files ocaml_files)
    if(file IN_LIST ocaml_files)
        tris_split_ocaml("${SOURCE_DIR}/${file}" code comments)
    else()
        tris_split_c("${SOURCE_DIR}/${file}" code comments)
    endif()
    set(comments_${file} "${comments}")
    tris_identifiers("${code}" names)
    list(APPEND code_names ${names})
    if(file MATCHES "^src/")
        string(APPEND src_code "${code}")
    endif()
endforeach()
# The names of proof/'s files are names too, as its table of files gives them.
file(GLOB proof_files RELATIVE "${SOURCE_DIR}/proof" "${SOURCE_DIR}/proof/*")
list(APPEND code_names ${proof_files})
list(REMOVE_DUPLICATES code_names)

foreach(file IN LISTS c_files ocaml_files)
    tris_check_spans("${comments_${file}}" "${file}" whole TRUE)
endforeach()

# proof/faults: its comments, the annotations that reject each fault, which
# may carry WP's prefix of the kind of clause, and the text that each fault
# changes, with the lines that continue it, which is written in the code's
# names; what a fault becomes may bring names of its own.
tris_lines("${SOURCE_DIR}/proof/faults" lines)
set(comments "")
set(number 0)
set(field "")
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(comment "")
    if(NOT line MATCHES "^[ \t]")
        set(field "")
    endif()
    if(line MATCHES "^#(.*)")
        set(comment "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^rejected by: *the survey:")
        # What the survey must say, in words rather than names.
    elseif(line MATCHES "^rejected by:(.*)")
        string(REGEX REPLACE
            "(^| )(${identifier}_)?(loop_invariant|assert|ensures)_" " "
            names "${CMAKE_MATCH_1}")
        tris_identifiers("${names}" names)
        tris_check_names("${names}" "proof/faults:${number}")
    elseif(line MATCHES "^text:")
        set(field text)
    endif()
    if(field STREQUAL "text")
        string(REGEX REPLACE "^text:" "" text "${line}")
        string(REGEX REPLACE "\"[^\"]*\"" " " text "${text}")
        tris_identifiers("${text}" names)
        tris_check_names("${names}" "proof/faults:${number}")
    endif()
    string(APPEND comments "${comment}\n")
endforeach()
tris_check_spans("${comments}" "proof/faults" whole TRUE)

tris_markdown_lines("${SOURCE_DIR}/README.md" lines "How the sort works")
tris_check_spans("${lines}" "README.md" whole TRUE)

tris_markdown_lines("${SOURCE_DIR}/docs/proof.md" lines)
tris_check_spans("${lines}" "docs/proof.md" whole TRUE)

# The walk through the invariants names each named invariant and assertion
# of the routines.
tris_markdown_lines("${SOURCE_DIR}/docs/proof.md" lines
    "The invariants, by name")
tris_check_spans("${lines}" "docs/proof.md" walk FALSE)
string(REGEX MATCHALL "(loop invariant|assert) +${identifier} *:" named
    "${src_code}")
foreach(clause IN LISTS named)
    string(REGEX REPLACE "^(loop invariant|assert) +(${identifier}) *:$" "\\2"
        name "${clause}")
    if(NOT name IN_LIST walk)
        tris_wrong("docs/proof.md" "\"The invariants, by name\" does not "
            "name `${name}`, which src/ names")
    endif()
endforeach()

get_property(wrong GLOBAL PROPERTY tris_wrong)
if(wrong)
    list(JOIN wrong "\n" wrong)
    message(FATAL_ERROR "Names that are not the code's:\n${wrong}")
endif()
