# Fails unless debian/ quotes the facts that stand elsewhere: debian/copyright
# gives LICENSE's notice and text, in Debian's machine-readable form, and
# debian/changelog's newest entry is the version that project() gives, and
# Build-Depends names only packages of tools/packages.
# Used as
#   cmake -DSOURCE_DIR=... -DVERSION=... -P Debian.cmake
cmake_minimum_required(VERSION 3.25)

# LICENSE's text after its copyright line, as copyright-format 1.0 holds it:
# each line indented by one space, an empty line as " .".
file(READ "${SOURCE_DIR}/LICENSE" license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]*)\n\n(.*)$")
    message(FATAL_ERROR "LICENSE has no line \"Copyright (c) ...\" and text")
endif()
set(holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n$" "" text "${CMAKE_MATCH_2}")
string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
string(REGEX REPLACE "\n" "\n " text " ${text}")
set(expected "Files: *\nCopyright: ${holder}\nLicense: Expat\n${text}\n")
file(READ "${SOURCE_DIR}/debian/copyright" copyright)
string(FIND "${copyright}" "\n\n${expected}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "debian/copyright has no paragraph\n${expected}"
        "which is what LICENSE says; it holds\n${copyright}")
endif()

file(STRINGS "${SOURCE_DIR}/debian/changelog" first LIMIT_COUNT 1)
if(NOT first MATCHES "^tris \\(${VERSION}\\) ")
    message(FATAL_ERROR "debian/changelog begins [${first}], expected the "
        "version ${VERSION} of project()")
endif()

# Every package that debian/control's Build-Depends names, but debhelper's
# own, is one that tools/packages lists for the tests, where the lists
# stand.
file(STRINGS "${SOURCE_DIR}/tools/packages" lines)
set(tests_group "")
set(in_tests FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^tests:(.*)$")
        set(in_tests TRUE)
        string(APPEND tests_group " ${CMAKE_MATCH_1}")
    elseif(in_tests AND line MATCHES "^[ \t]+([^#].*)$")
        string(APPEND tests_group " ${CMAKE_MATCH_1}")
    else()
        set(in_tests FALSE)
    endif()
endforeach()
separate_arguments(tests_group UNIX_COMMAND "${tests_group}")
file(READ "${SOURCE_DIR}/debian/control" control)
if(NOT control MATCHES "\nBuild-Depends:([^\n]*(\n [^\n]*)*)")
    message(FATAL_ERROR "debian/control has no Build-Depends")
endif()
string(REPLACE "\n" " " depends "${CMAKE_MATCH_1}")
string(REGEX REPLACE "<[^>]*>|\\([^)]*\\)|:native" "" depends "${depends}")
string(REPLACE "," ";" depends "${depends}")
foreach(package IN LISTS depends)
    string(STRIP "${package}" package)
    if(NOT package STREQUAL "debhelper-compat"
            AND NOT package IN_LIST tests_group)
        message(FATAL_ERROR "debian/control's Build-Depends names ${package}, "
            "which tools/packages does not list for the tests")
    endif()
endforeach()
