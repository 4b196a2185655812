# Installs the build tree BINARY_DIR into a fresh PREFIX and checks that
# every file a user relies on is there.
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
        "${LIBDIR}/libtris.a"
        "${LIBDIR}/cmake/tris/trisConfig.cmake"
        "${LIBDIR}/cmake/tris/trisConfigVersion.cmake"
        "${LIBDIR}/cmake/tris/trisTargets.cmake"
        "${LIBDIR}/pkgconfig/tris.pc"
        "${MANDIR}/man1/tri-insertion.1")
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
