# Proves src/tris.cpp and src/utils.cpp with Frama-C's WP plugin, and fails
# unless WP reports every goal proved. Used as
#   cmake -DFRAMAC=... -DWHY3=... -DSOURCE_DIR=... -DWORK_DIR=...
#         [-DTIMEOUT=seconds] [-DJOBS=n] [-DFUNCTIONS=f,...]
#         [-DBEHAVIOURS=b,...] [-DCACHE_DIR=dir [-DCACHE_MODE=mode]]
#         -P RunProof.cmake
# TIMEOUT is each prover's limit for one goal, 20 s unless given: every goal
# of the routines takes a few seconds at most, so one that needs more is a
# proof gone wrong. JOBS is how many provers run at once, by default one for
# each core that this process may run on. FUNCTIONS limits the proof to
# those functions' goals, leaving out the lemmas as well, and BEHAVIOURS to
# those behaviours' goals (WP's default! for the goals of none). CACHE_DIR keeps
# the provers' results in WP's cache there, used as CACHE_MODE says
# (-wp-cache, update unless given), so that another proof need not prove
# again a goal that it shares with one before.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED TIMEOUT)
    set(TIMEOUT 20)
endif()
if(NOT DEFINED JOBS)
    # nproc counts the cores of the process's affinity mask, which taskset
    # and CI runners narrow; CMake's own count of the machine's cores would
    # start more provers than there are cores to run them.
    execute_process(COMMAND nproc OUTPUT_VARIABLE JOBS
        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        set(JOBS 1)
    endif()
endif()
set(provers z3 cvc4)
file(MAKE_DIRECTORY "${WORK_DIR}")

# WP reaches the provers through Why3. A configuration of the build's own
# keeps the user's ~/.why3.conf out of it, in both directions. It is made
# anew for every run, since one made while a prover was missing would go on
# hiding that prover once it is installed.
set(ENV{WHY3CONFIG} "${WORK_DIR}/why3.conf")
file(REMOVE "${WORK_DIR}/why3.conf")
execute_process(COMMAND "${WHY3}" config detect
    RESULT_VARIABLE status OUTPUT_VARIABLE detected ERROR_VARIABLE detected)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "why3 config detect exited ${status}:\n${detected}")
endif()
file(READ "${WORK_DIR}/why3.conf" config)
foreach(prover IN LISTS provers)
    string(TOUPPER "${prover}" name)
    if(NOT config MATCHES "name = \"${name}\"")
        message(FATAL_ERROR "why3 config detect found no ${prover} on "
            "PATH, and every goal is given to both z3 and cvc4")
    endif()
endforeach()
list(JOIN provers "," provers)
set(options)
if(DEFINED FUNCTIONS)
    list(APPEND options -wp-fct "${FUNCTIONS}")
endif()
if(DEFINED CACHE_DIR)
    if(NOT DEFINED CACHE_MODE)
        set(CACHE_MODE update)
    endif()
    list(APPEND options -wp-cache ${CACHE_MODE} -wp-cache-dir "${CACHE_DIR}")
endif()

# WP gives every goal of a function the loop invariants of all its
# behaviours as hypotheses, each under its behaviour's assumption, and most
# behaviours here assume only count >= 2; a goal about stability would then
# carry every counting invariant as well, which slows the provers tenfold.
# So each behaviour of triInsertion is proved in a run of its own, beside
# one for the goals of no behaviour (WP's "default!") and one for the
# lemmas; together they are every goal.
file(STRINGS "${SOURCE_DIR}/src/tris_proof.h" behaviours
    REGEX "^ *behavior [a-z_]+:")
list(TRANSFORM behaviours REPLACE "^ *behavior ([a-z_]+):.*" "\\1")
set(parts "-wp-bhv;default!")
if(NOT DEFINED FUNCTIONS)
    list(APPEND parts "-wp-prop;@lemma")
endif()
foreach(behaviour IN LISTS behaviours)
    list(APPEND parts "-wp-bhv;${behaviour}")
endforeach()
if(DEFINED BEHAVIOURS)
    string(REPLACE "," ";" chosen "${BEHAVIOURS}")
    set(all "${parts}")
    set(parts "")
    foreach(behaviour IN LISTS chosen)
        if(NOT "${behaviour}" IN_LIST all)
            message(FATAL_ERROR "BEHAVIOURS: no behaviour ${behaviour}")
        endif()
        list(APPEND parts "-wp-bhv;${behaviour}")
    endforeach()
endif()

# The two files are read as C: their bodies are in the common subset of C
# and C++, and Frama-C's C library then declares printf.
# -wp-frama-c-stdlib-terminate takes the functions of that library, printf
# among them, to terminate, which affichertab's contract rests on.
set(log "")
set(proved 0)
set(goals 0)
set(failed "")
list(LENGTH parts count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 2)
    math(EXPR next "${index} + 1")
    list(GET parts ${index} option)
    list(GET parts ${next} selection)
    execute_process(
        COMMAND "${FRAMAC}"
            "-cpp-extra-args=-x c -I${SOURCE_DIR}/include"
            "${SOURCE_DIR}/src/tris.cpp" "${SOURCE_DIR}/src/utils.cpp"
            -wp -wp-rte -wp-split -wp-literals -wp-frama-c-stdlib-terminate
            -wp-prover ${provers} -wp-timeout ${TIMEOUT} -wp-par ${JOBS}
            ${options} ${option} ${selection}
        WORKING_DIRECTORY "${WORK_DIR}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE part_log ERROR_VARIABLE part_log)
    string(APPEND log "[run] ${option} ${selection}\n${part_log}")
    string(REGEX MATCH "Proved goals: *([0-9]+) / ([0-9]+)" summary
        "${part_log}")
    if(NOT status EQUAL 0 OR NOT summary)
        string(APPEND failed "${option} ${selection}: frama-c exited ${status}"
            " before it counted the goals\n")
    else()
        math(EXPR proved "${proved} + ${CMAKE_MATCH_1}")
        math(EXPR goals "${goals} + ${CMAKE_MATCH_2}")
    endif()
endforeach()
set(summary "Proved goals: ${proved} / ${goals}")
string(APPEND log "[run] all\n[wp] ${summary}\n")
file(WRITE "${WORK_DIR}/wp.log" "${log}")

if(failed OR NOT proved EQUAL goals OR goals EQUAL 0)
    # The errors say why Frama-C stopped (an annotation that does not parse
    # is a warning with its reason on the next line), and the failed goals
    # what WP could not prove. Semicolons are kept out of the way of CMake's
    # lists while the lines are picked out.
    string(REPLACE ";" "<semicolon>" lines "${log}")
    string(REGEX MATCHALL
        "\\[kernel:annot-error\\][^\n]*\n[^\n]*|\\[[a-z:-]+\\] [A-Za-z ]*Error[^\n]*|\\[wp\\] \\[Failed\\][^\n]*"
        lines "${lines}")
    list(REMOVE_DUPLICATES lines)
    list(JOIN lines "\n" lines)
    string(REPLACE "<semicolon>" ";" lines "${lines}")
    message(FATAL_ERROR "${failed}${summary}\n${lines}\n"
        "Full log: ${WORK_DIR}/wp.log")
endif()
message(STATUS "${summary}")
