# Installs a build of tris and checks the tree: that every file a user
# relies on is there, that the library is the one the build made (LIBRARY;
# for a shared build also SHARED_LIBRARY and its SONAME, read with READELF),
# that the program carries the RUNPATH that its place calls for, and that it
# runs from wherever the tree is moved, and with MAN, that man finds the
# pages. Used in two ways:
#   cmake -DBINARY_DIR=... -DPREFIX=... -DLIBDIR=... -DRUNPATH=...
#         -DMANDIR=... -DDOCDIR=... [-DMAN=...] -DLIBRARY=... [-DLICENSE=OFF]
#         [-DSHARED_LIBRARY=... -DSONAME=... -DREADELF=...] -P Install.cmake
# installs the build tree BINARY_DIR into a fresh PREFIX, and expects the
# RUNPATH RUNPATH (none if empty) in a shared build's program, and no
# LICENSE with LICENSE OFF;
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DGENERATOR=... -DCXX=...
#         -DSHARED=ON|OFF -DPKG_CONFIG=... -DMANDIR=... -DDOCDIR=...
#         [-DMAN=...] -DLIBRARY=... [...] -P Install.cmake
# builds SOURCE_DIR in a fresh BINARY_DIR as a distribution does, for the
# prefix /usr and without the tests, installs it into a staging directory,
# and expects no RUNPATH and pkg-config's flags to be -ltris alone. The
# libdir is then the one that the build chose for /usr. With CC, the C
# compiler, it also builds the C11 program APP against the staged tree,
# with pkg-config's flags for it as a sysroot, and runs it. A cross build
# adds its EMULATOR, TOOLCHAIN and TARGET_FLAGS to either (Run.cmake).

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

include("${CMAKE_CURRENT_LIST_DIR}/Run.cmake")

if(DEFINED SOURCE_DIR)
    file(REMOVE_RECURSE "${BINARY_DIR}")
    set(stage "${BINARY_DIR}/staging")
    run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
        -G "${GENERATOR}" ${toolchain} "-DCMAKE_CXX_COMPILER=${CXX}"
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
        -DBUILD_TESTING=OFF "-DBUILD_SHARED_LIBS=${SHARED}")
    run("${CMAKE_COMMAND}" --build "${BINARY_DIR}")
    run("${CMAKE_COMMAND}" -E env "DESTDIR=${stage}"
        "${CMAKE_COMMAND}" --install "${BINARY_DIR}")
    set(root "${stage}/usr")
    set(RUNPATH "")
    file(STRINGS "${BINARY_DIR}/CMakeCache.txt" LIBDIR
        REGEX "^CMAKE_INSTALL_LIBDIR:[A-Z]+=")
    string(REGEX REPLACE "^[^=]*=" "" LIBDIR "${LIBDIR}")
else()
    file(REMOVE_RECURSE "${PREFIX}")
    run("${CMAKE_COMMAND}" --install "${BINARY_DIR}" --prefix "${PREFIX}")
    set(root "${PREFIX}")
    # Removing the files that the install lists in its manifest, as the
    # documents' uninstall does, must leave none of tris's behind.
    file(STRINGS "${BINARY_DIR}/install_manifest.txt" listed)
    file(GLOB_RECURSE installed LIST_DIRECTORIES false "${PREFIX}/*")
    list(REMOVE_ITEM installed ${listed})
    if(installed)
        message(FATAL_ERROR "installed, but not in install_manifest.txt: "
            "${installed}")
    endif()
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
        "${MANDIR}/man3/affichertab.3"
        "${MANDIR}/man3/triInsertion.3")
    if(NOT EXISTS "${root}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# The license is installed unless the build was told not to (LICENSE OFF).
if(NOT DEFINED LICENSE OR LICENSE)
    if(NOT EXISTS "${root}/${DOCDIR}/LICENSE")
        message(FATAL_ERROR "not installed: ${DOCDIR}/LICENSE")
    endif()
elseif(EXISTS "${root}/${DOCDIR}/LICENSE")
    message(FATAL_ERROR "installed, with TRIS_INSTALL_LICENSE off: "
        "${DOCDIR}/LICENSE")
endif()

# man finds each page by its section and name under the tree's man
# directory, as "man 3 triInsertion" does after an install to a prefix that
# is on its path.
if(MAN)
    foreach(page man1/tri-insertion.1 man3/triInsertion.3 man3/affichertab.3)
        string(REGEX MATCH "^man([0-9])/(.*)\\.[0-9]$" _ "${page}")
        execute_process(COMMAND "${MAN}" -M "${root}/${MANDIR}" -w
                "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}"
            RESULT_VARIABLE status OUTPUT_VARIABLE found ERROR_VARIABLE err
            OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT found STREQUAL "${root}/${MANDIR}/${page}")
            message(FATAL_ERROR "man -w ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} "
                "found [${found}] (${status}), expected ${page}:\n${err}")
        endif()
    endforeach()
endif()

if(DEFINED SHARED_LIBRARY)
    set(library "${root}/${LIBDIR}/${SHARED_LIBRARY}")
    read_dynamic_entry("${library}" "Library soname" soname)
    if(NOT soname STREQUAL SONAME)
        message(FATAL_ERROR "${library} has the SONAME [${soname}], "
            "expected ${SONAME}")
    endif()
    foreach(link "${SONAME}" "${LIBRARY}")
        file(REAL_PATH "${root}/${LIBDIR}/${link}" target)
        if(NOT IS_SYMLINK "${root}/${LIBDIR}/${link}"
           OR NOT target STREQUAL library)
            message(FATAL_ERROR "${link} is not a link to ${SHARED_LIBRARY}")
        endif()
    endforeach()
    # Outside the loader's own directories the program finds the library
    # from its own place, never from the build tree; inside them it needs
    # no RUNPATH, and has none.
    set(program "${root}/bin/tri-insertion")
    read_dynamic_entry("${program}" "Library runpath" runpath)
    read_dynamic_entry("${program}" "Library rpath" rpath)
    if(NOT runpath STREQUAL RUNPATH OR NOT rpath STREQUAL "")
        message(FATAL_ERROR "bin/tri-insertion has the RUNPATH [${runpath}] "
            "and the RPATH [${rpath}], expected the RUNPATH [${RUNPATH}] "
            "and no RPATH")
    endif()
    if(RUNPATH STREQUAL "")
        # Where the loader would look by itself.
        set(loader_path "LD_LIBRARY_PATH=${root}.moved/${LIBDIR}")
    endif()
endif()

if(DEFINED PKG_CONFIG)
    # pkgconf leaves out the flags of its system directories, which a /usr
    # install's are, only when tris.pc names them whole.
    set(ENV{PKG_CONFIG_PATH} "${root}/${LIBDIR}/pkgconfig")
    unset(ENV{PKG_CONFIG_SYSROOT_DIR})
    execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs tris
        RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT flags STREQUAL "-ltris")
        message(FATAL_ERROR "pkg-config --cflags --libs tris printed "
            "[${flags}] (${status}), expected [-ltris]")
    endif()
endif()

if(DEFINED CC)
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "${stage}")
    execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs tris
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    unset(ENV{PKG_CONFIG_SYSROOT_DIR})
    separate_arguments(flags UNIX_COMMAND "${flags}")
    run("${CC}" ${TARGET_FLAGS} -std=c11 -Wall -Wextra -pedantic -Werror
        -x c "${APP}" -x none ${flags} -o "${BINARY_DIR}/app")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "LD_LIBRARY_PATH=${root}/${LIBDIR}"
            ${EMULATOR} "${BINARY_DIR}/app"
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
        message(FATAL_ERROR "the C program built against the staged tree "
            "exited ${status} and wrote:\n[${out}]\n[${err}]")
    endif()
endif()

# The installed tree must run wherever it is put: it is moved for the run,
# so that neither a path into the build tree nor the prefix itself can help.
set(moved "${root}.moved")
file(REMOVE_RECURSE "${moved}")
file(RENAME "${root}" "${moved}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH ${loader_path}
        ${EMULATOR} "${moved}/bin/tri-insertion"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(RENAME "${moved}" "${root}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/../data/demo.out" demo)
if(NOT status EQUAL 0 OR NOT out STREQUAL demo)
    message(FATAL_ERROR "the installed tri-insertion, moved, exited "
        "${status} and wrote:\n[${out}]\n[${err}]")
endif()
