# Installs the build tree BINARY_DIR into a fresh PREFIX and checks that
# every file a user relies on is there, that the library is the one the
# build made (LIBRARY; for a shared build also SHARED_LIBRARY and its
# SONAME, read with READELF), and that the installed program runs from
# wherever the tree is moved.

# Sets <out> to the value of the entry labelled <label> ("Library soname",
# "Library runpath", "Library rpath") in the dynamic section of the ELF file
# <file>, or to nothing when it has none. readelf runs in the C locale, whose
# labels are the ones matched here.
function(read_dynamic_entry file label out)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
            "${READELF}" --dynamic "${file}"
        RESULT_VARIABLE status OUTPUT_VARIABLE dynamic ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${READELF} --dynamic ${file} failed "
            "(${status}):\n${err}")
    endif()
    set(value "")
    if(dynamic MATCHES "${label}: \\[([^]]*)\\]")
        set(value "${CMAKE_MATCH_1}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARY_DIR}"
    --prefix "${PREFIX}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status})")
endif()

foreach(file
        "bin/tri-insertion"
        "include/tris/tris.h"
        "include/tris/utils.h"
        "${LIBDIR}/${LIBRARY}"
        "${LIBDIR}/cmake/tris/trisConfig.cmake"
        "${LIBDIR}/cmake/tris/trisConfigVersion.cmake"
        "${LIBDIR}/cmake/tris/trisTargets.cmake"
        "${LIBDIR}/pkgconfig/tris.pc"
        "${MANDIR}/man1/tri-insertion.1"
        "${DOCDIR}/LICENSE")
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

if(DEFINED SHARED_LIBRARY)
    set(library "${PREFIX}/${LIBDIR}/${SHARED_LIBRARY}")
    read_dynamic_entry("${library}" "Library soname" soname)
    if(NOT soname STREQUAL SONAME)
        message(FATAL_ERROR "${library} has the SONAME [${soname}], "
            "expected ${SONAME}")
    endif()
    foreach(link "${SONAME}" "${LIBRARY}")
        file(REAL_PATH "${PREFIX}/${LIBDIR}/${link}" target)
        if(NOT IS_SYMLINK "${PREFIX}/${LIBDIR}/${link}"
           OR NOT target STREQUAL library)
            message(FATAL_ERROR "${link} is not a link to ${SHARED_LIBRARY}")
        endif()
    endforeach()
    # The program must find the library from its own place, not from the
    # build tree.
    set(program "${PREFIX}/bin/tri-insertion")
    read_dynamic_entry("${program}" "Library runpath" runpath)
    read_dynamic_entry("${program}" "Library rpath" rpath)
    string(FIND "${runpath}${rpath}" "${BINARY_DIR}" inBuildTree)
    if("${runpath}${rpath}" STREQUAL "")
        message(FATAL_ERROR "bin/tri-insertion has neither RUNPATH nor "
            "RPATH, so it finds ${SONAME} only where the system looks")
    elseif(NOT inBuildTree EQUAL -1)
        message(FATAL_ERROR "bin/tri-insertion looks for ${SONAME} in the "
            "build tree: RUNPATH [${runpath}], RPATH [${rpath}]")
    endif()
endif()

# The installed tree must run wherever it is put: it is moved for the run,
# so that neither a path into the build tree nor the prefix itself can help.
set(moved "${PREFIX}.moved")
file(REMOVE_RECURSE "${moved}")
file(RENAME "${PREFIX}" "${moved}")
execute_process(COMMAND "${moved}/bin/tri-insertion"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(RENAME "${moved}" "${PREFIX}")
if(NOT status EQUAL 0 OR NOT out STREQUAL "3 \n2 \n5 \n1 \n4 \n\n1 \n2 \n3 \n4 \n5 \n")
    message(FATAL_ERROR "the installed tri-insertion, moved, exited "
        "${status} and wrote:\n[${out}]\n[${err}]")
endif()
