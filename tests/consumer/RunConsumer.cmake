# Builds the consumer program app.cpp in BINARY_DIR with the given TRIS_USE,
# as C++ or, with LANGUAGE C, as C11, runs it and checks its exact output.
# Used as
#   cmake -DTRIS_USE=find_package|pkg-config|add_subdirectory|FetchContent
#         -DLANGUAGE=CXX|C -DBINARY_DIR=... -DTRIS_SOURCE_DIR=... -DPREFIX=...
#         -DLIBDIR=... -DPKG_CONFIG=... -DGENERATOR=... -DCXX=... -DCC=...
#         -DFLAGS=... -DSHARED=ON|OFF [-DINSTALL_TRIS=ON]
#         [-DTOOLCHAIN=... -DEMULATOR=... -DTARGET_FLAGS=... -DTARGET=...]
#         -P RunConsumer.cmake
# PREFIX is where the install test put tris, with its libraries in LIBDIR.
# FLAGS are the flags that tris was compiled with, which the program is
# compiled with too, so that a sanitized library finds its run-time. SHARED
# builds tris as a shared library where the consumer builds it, and
# INSTALL_TRIS asks a subproject tris for its install rules. A cross build
# passes its TOOLCHAIN file, with which the consumer is configured, its
# EMULATOR and, for clang, TARGET_FLAGS and the TARGET (Run.cmake).
set(app "${CMAKE_CURRENT_LIST_DIR}/app.cpp")
# What the C consumers are held to: C11 with no extension, and no warning.
set(c_options -std=c11 -Wall -Wextra -pedantic -Werror)

include("${CMAKE_CURRENT_LIST_DIR}/Run.cmake")

# Fails unless pkg-config, run with the arguments given, prints <expected>.
function(expect_pkg_config expected)
    execute_process(COMMAND "${PKG_CONFIG}" ${ARGN} --cflags --libs tris
        RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT flags STREQUAL expected)
        message(FATAL_ERROR "pkg-config ${ARGN} --cflags --libs tris "
            "printed [${flags}] (${status}), expected [${expected}]")
    endif()
endfunction()

if(INSTALL_TRIS)
    set(install_tris -DTRIS_INSTALL=ON)
endif()

file(REMOVE_RECURSE "${BINARY_DIR}")
if(TRIS_USE STREQUAL "pkg-config")
    # No CMake on the consumer's side: the compiler driver and pkg-config.
    # tris.pc names the prefix given to cmake --install, not the one the
    # build was configured for.
    file(MAKE_DIRECTORY "${BINARY_DIR}")
    set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
    unset(ENV{PKG_CONFIG_SYSROOT_DIR})
    set(libdir "${PREFIX}/${LIBDIR}")
    expect_pkg_config("-I${PREFIX}/include -L${libdir} -ltris")
    execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs tris
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${FLAGS} ${flags}")
    # The RUNPATH finds a shared libtris outside the loader's own
    # directories, and does no harm to a static one.
    if(LANGUAGE STREQUAL "C")
        run("${CC}" ${TARGET_FLAGS} ${c_options} -x c "${app}" -x none ${flags}
            "-Wl,-rpath,${libdir}" -o "${BINARY_DIR}/app")
    else()
        run("${CXX}" ${TARGET_FLAGS} "${app}" ${flags} "-Wl,-rpath,${libdir}"
            -o "${BINARY_DIR}/app")
    endif()

    # A tree moved after its install is served by --define-prefix, which
    # takes the prefix to be two levels above the directory of tris.pc, as
    # it is for a libdir such as lib.
    if(NOT LIBDIR MATCHES "/")
        set(moved "${BINARY_DIR}/moved")
        file(COPY "${PREFIX}/${LIBDIR}/pkgconfig/tris.pc"
            DESTINATION "${moved}/${LIBDIR}/pkgconfig")
        set(ENV{PKG_CONFIG_PATH} "${moved}/${LIBDIR}/pkgconfig")
        expect_pkg_config("-I${moved}/include -L${moved}/${LIBDIR} -ltris"
            --define-prefix)
    endif()
elseif(LANGUAGE STREQUAL "C")
    # A toolchain file may name the C++ compiler's target and not the C
    # compiler's, which the C project is told here.
    set(c_target "")
    if(TARGET)
        set(c_target "-DCMAKE_C_COMPILER_TARGET=${TARGET}")
    endif()
    run("${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}/c" -B "${BINARY_DIR}"
        -G "${GENERATOR}" ${toolchain} "-DCMAKE_C_COMPILER=${CC}" ${c_target}
        "-DCMAKE_C_FLAGS=${FLAGS}" "-DCMAKE_PREFIX_PATH=${PREFIX}")
    run("${CMAKE_COMMAND}" --build "${BINARY_DIR}")
else()
    run("${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${BINARY_DIR}"
        -G "${GENERATOR}" ${toolchain} "-DCMAKE_CXX_COMPILER=${CXX}"
        "-DTRIS_USE=${TRIS_USE}" "-DTRIS_SOURCE_DIR=${TRIS_SOURCE_DIR}"
        "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_PREFIX_PATH=${PREFIX}"
        "-DBUILD_SHARED_LIBS=${SHARED}" ${install_tris}
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
    run("${CMAKE_COMMAND}" --build "${BINARY_DIR}")
endif()

execute_process(COMMAND ${EMULATOR} "${BINARY_DIR}/app" RESULT_VARIABLE status
    OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "app exited ${status} and wrote:\n[${out}]\n"
        "expected:\n[${expected}]")
endif()

if(TRIS_USE MATCHES "add_subdirectory|FetchContent")
    # Built as a subproject, tris must keep its tests, benchmarks, program,
    # install rules and warning flags to itself.
    foreach(dir tests bench)
        if(EXISTS "${BINARY_DIR}/tris/${dir}"
           OR EXISTS "${BINARY_DIR}/_deps/tris-build/${dir}")
            message(FATAL_ERROR "tris built its ${dir} as a subproject")
        endif()
    endforeach()
    file(GLOB_RECURSE program "${BINARY_DIR}/tri-insertion*")
    if(program)
        message(FATAL_ERROR "tris built its program as a subproject: ${program}")
    endif()
    file(READ "${BINARY_DIR}/compile_commands.json" commands)
    string(REGEX MATCH "[^\n]*app\\.cpp[^\n]*" appCommand "${commands}")
    if(appCommand MATCHES "-Wconversion")
        message(FATAL_ERROR "tris forced its warnings on the consumer")
    endif()
    run("${CMAKE_COMMAND}" --install "${BINARY_DIR}" --prefix "${BINARY_DIR}/root")
    if(INSTALL_TRIS)
        file(GLOB_RECURSE package RELATIVE "${BINARY_DIR}/root"
            "${BINARY_DIR}/root/*/trisConfig.cmake")
        if(NOT EXISTS "${BINARY_DIR}/root/include/tris/tris.h" OR NOT package)
            message(FATAL_ERROR "tris did not install itself as asked")
        endif()
        # The library, not the demonstration, nor the demonstration's page.
        file(GLOB_RECURSE program "${BINARY_DIR}/root/*tri-insertion*")
        if(program)
            message(FATAL_ERROR "tris installed its program as a subproject: "
                "${program}")
        endif()
    elseif(EXISTS "${BINARY_DIR}/root")
        message(FATAL_ERROR "tris installed files as a subproject")
    endif()
endif()
