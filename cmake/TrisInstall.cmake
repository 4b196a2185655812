# Install rules: the program, the library (static or shared) and its
# headers, a CMake package with the namespace tris::, a pkg-config file and
# the man page.
include(CMakePackageConfigHelpers)

set(TRIS_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/tris")
set(TRIS_PKGCONFIG_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# A shared libtris is found from the program's own place, so that an
# installed tree runs wherever its prefix is.
get_target_property(TRIS_LIBRARY_TYPE tris TYPE)
if(TRIS_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
    file(RELATIVE_PATH TRIS_BIN_TO_LIB
        "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
    if(APPLE)
        set(TRIS_ORIGIN "@loader_path")
    else()
        set(TRIS_ORIGIN "$ORIGIN")
    endif()
    set_target_properties(tri-insertion PROPERTIES
        INSTALL_RPATH "${TRIS_ORIGIN}/${TRIS_BIN_TO_LIB}")
endif()

install(TARGETS tri-insertion RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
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

# The pkg-config file finds the prefix from its own place, so that the tree
# stays correct when installed with cmake --install --prefix.
if(IS_ABSOLUTE "${TRIS_PKGCONFIG_DIR}")
    set(TRIS_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH TRIS_PC_UP "/${TRIS_PKGCONFIG_DIR}" "/")
    string(REGEX REPLACE "/$" "" TRIS_PC_UP "${TRIS_PC_UP}")
    set(TRIS_PC_PREFIX "\${pcfiledir}/${TRIS_PC_UP}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(TRIS_PC_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(TRIS_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
configure_file("${CMAKE_CURRENT_LIST_DIR}/tris.pc.in"
    "${PROJECT_BINARY_DIR}/tris.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/tris.pc"
    DESTINATION "${TRIS_PKGCONFIG_DIR}")

install(FILES "${PROJECT_SOURCE_DIR}/man/tri-insertion.1"
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}")
