# Builds the consumer project in BINARY_DIR with the given TRIS_USE, runs its
# program and checks the program's exact output. Used as
#   cmake -DTRIS_USE=find_package|pkg-config|add_subdirectory|FetchContent
#         -DBINARY_DIR=... -DTRIS_SOURCE_DIR=... -DPREFIX=... -DPKGCONFIG_DIR=...
#         -DGENERATOR=... -DCXX=... -DCXXFLAGS=... -DSHARED=ON|OFF
#         [-DINSTALL_TRIS=ON] -P RunConsumer.cmake
# SHARED builds tris as a shared library where the consumer builds it, and
# INSTALL_TRIS asks a subproject tris for its install rules.
set(expected "-7 \n-7 \n0 \n42 \n2147483647 \n")

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGV} failed (${status}):\n${out}")
    endif()
endfunction()

if(INSTALL_TRIS)
    set(install_tris -DTRIS_INSTALL=ON)
endif()

file(REMOVE_RECURSE "${BINARY_DIR}")
if(TRIS_USE STREQUAL "pkg-config")
    # No CMake on the consumer's side: the compiler driver and pkg-config.
    file(MAKE_DIRECTORY "${BINARY_DIR}")
    set(ENV{PKG_CONFIG_PATH} "${PKGCONFIG_DIR}")
    execute_process(COMMAND pkg-config --cflags --libs tris
        RESULT_VARIABLE status OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "pkg-config does not know tris")
    endif()
    separate_arguments(flags UNIX_COMMAND "${CXXFLAGS} ${flags}")
    run("${CXX}" "${CMAKE_CURRENT_LIST_DIR}/app.cpp" ${flags}
        -o "${BINARY_DIR}/app")
    # A shared libtris outside the loader's own directories is found as
    # any such library is: through LD_LIBRARY_PATH.
    execute_process(COMMAND pkg-config --variable=libdir tris
        OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(ENV{LD_LIBRARY_PATH} "${libdir}")
else()
    run("${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${BINARY_DIR}"
        -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
        "-DTRIS_USE=${TRIS_USE}" "-DTRIS_SOURCE_DIR=${TRIS_SOURCE_DIR}"
        "-DCMAKE_CXX_FLAGS=${CXXFLAGS}" "-DCMAKE_PREFIX_PATH=${PREFIX}"
        "-DBUILD_SHARED_LIBS=${SHARED}" ${install_tris}
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
    run("${CMAKE_COMMAND}" --build "${BINARY_DIR}")
endif()

execute_process(COMMAND "${BINARY_DIR}/app" RESULT_VARIABLE status
    OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "app exited ${status} and wrote:\n[${out}]\n"
        "expected:\n[${expected}]")
endif()

if(TRIS_USE MATCHES "add_subdirectory|FetchContent")
    # Built as a subproject, tris must keep its tests, benchmarks, install
    # rules and warning flags to itself.
    foreach(dir tests bench)
        if(EXISTS "${BINARY_DIR}/tris/${dir}"
           OR EXISTS "${BINARY_DIR}/_deps/tris-build/${dir}")
            message(FATAL_ERROR "tris built its ${dir} as a subproject")
        endif()
    endforeach()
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
    elseif(EXISTS "${BINARY_DIR}/root")
        message(FATAL_ERROR "tris installed files as a subproject")
    endif()
endif()
