# Fails unless debian/ quotes the facts that stand elsewhere: debian/copyright
# gives LICENSE's notice and text, in Debian's machine-readable form, and
# debian/changelog's newest entry is the version that project() gives.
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
