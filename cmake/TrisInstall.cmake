# Install rules: the library (static or shared) and its headers, a CMake
# package with the namespace tris::, a pkg-config file, the routines' man
# pages and, where it is built, the program and its man page.
include(CMakePackageConfigHelpers)

set(TRIS_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/tris")
set(TRIS_PKGCONFIG_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# A shared libtris is found from the program's own place, so that an
# installed tree runs wherever its prefix is. Where the library goes to a
# directory that the loader searches anyway, one of the platform's own or
# its multiarch subdirectory, as in a /usr install, the program needs no
# RUNPATH, and distributions' checkers reject one there. TRIS_INSTALL_RUNPATH
# is the installed program's RUNPATH, empty for none, for the test of the
# install to expect.
set(TRIS_INSTALL_RUNPATH "")
get_target_property(TRIS_LIBRARY_TYPE tris TYPE)
set(TRIS_SYSTEM_LIBDIRS ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES})
if(CMAKE_LIBRARY_ARCHITECTURE)
    list(TRANSFORM TRIS_SYSTEM_LIBDIRS APPEND "/${CMAKE_LIBRARY_ARCHITECTURE}"
        OUTPUT_VARIABLE TRIS_MULTIARCH_LIBDIRS)
    list(APPEND TRIS_SYSTEM_LIBDIRS ${TRIS_MULTIARCH_LIBDIRS})
endif()
cmake_path(NORMAL_PATH CMAKE_INSTALL_FULL_LIBDIR OUTPUT_VARIABLE TRIS_FULL_LIBDIR)
if(TRIS_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY"
   AND NOT TRIS_FULL_LIBDIR IN_LIST TRIS_SYSTEM_LIBDIRS)
    file(RELATIVE_PATH TRIS_BIN_TO_LIB
        "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
    if(APPLE)
        set(TRIS_ORIGIN "@loader_path")
    else()
        set(TRIS_ORIGIN "$ORIGIN")
    endif()
    set(TRIS_INSTALL_RUNPATH "${TRIS_ORIGIN}/${TRIS_BIN_TO_LIB}")
endif()
# The program runs in the build tree through a RUNPATH to the library there,
# which the install takes out again; but the linker's build ID covers it, so
# an absolute one would make the installed program's bytes depend on the
# build folder. Relative to the program's own place it is the same for any.
set_target_properties(tris PROPERTIES BUILD_RPATH_USE_ORIGIN ON)
if(TRIS_BUILD_PROGRAM)
    set_target_properties(tri-insertion PROPERTIES
        BUILD_RPATH_USE_ORIGIN ON INSTALL_RPATH "${TRIS_INSTALL_RUNPATH}")
    install(TARGETS tri-insertion RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(FILES "${PROJECT_SOURCE_DIR}/man/tri-insertion.1"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()
install(TARGETS tris EXPORT trisTargets
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/tris"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(EXPORT trisTargets
    NAMESPACE tris::
    DESTINATION "${TRIS_CMAKE_DIR}")

configure_package_config_file(
    "${CMAKE_CURRENT_LIST_DIR}/trisConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/trisConfig.cmake"
    INSTALL_DESTINATION "${TRIS_CMAKE_DIR}")
write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/trisConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/trisConfig.cmake"
    "${PROJECT_BINARY_DIR}/trisConfigVersion.cmake"
    DESTINATION "${TRIS_CMAKE_DIR}")

# tris.pc names its directories by absolute paths under the prefix, as
# distributions write them: pkgconf leaves out the -I and -L flags of its
# system directories only when it sees them whole, so that a /usr install
# gives -ltris alone. The file is therefore written at install time, for
# the prefix given then (cmake --install --prefix); a tree moved after its
# install is served by pkgconf's --define-prefix.
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(TRIS_PC_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(TRIS_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
if(IS_ABSOLUTE "${TRIS_PKGCONFIG_DIR}")
    set(TRIS_PC_DESTINATION "${TRIS_PKGCONFIG_DIR}")
else()
    set(TRIS_PC_DESTINATION "\${CMAKE_INSTALL_PREFIX}/${TRIS_PKGCONFIG_DIR}")
endif()
# The prefix stays a placeholder until the install script fills it in.
set(TRIS_PC_PREFIX "@CMAKE_INSTALL_PREFIX@")
configure_file("${CMAKE_CURRENT_LIST_DIR}/tris.pc.in"
    "${PROJECT_BINARY_DIR}/tris.pc.in" @ONLY)
install(CODE "
    configure_file([[${PROJECT_BINARY_DIR}/tris.pc.in]]
        [[${PROJECT_BINARY_DIR}/tris.pc]] @ONLY)
    file(INSTALL DESTINATION \"${TRIS_PC_DESTINATION}\" TYPE FILE
        FILES [[${PROJECT_BINARY_DIR}/tris.pc]])
")

install(FILES
    "${PROJECT_SOURCE_DIR}/man/affichertab.3"
    "${PROJECT_SOURCE_DIR}/man/triInsertion.3"
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man3")

# Distributions ship the license in a form of their own, as Debian does in
# debian/copyright, and reject a second copy among a package's files.
option(TRIS_INSTALL_LICENSE "Install LICENSE into the documentation directory" ON)
if(TRIS_INSTALL_LICENSE)
    install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()
