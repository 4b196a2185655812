# Debian's cross compilers for i386, which tools/cross installs with the
# target's Build-Depends. The build machine's kernel and CPU run i386
# programs themselves, with the 32-bit C and C++ run-time libraries that
# Debian puts beside the machine's own, so no emulator is named: qemu-i386
# hangs on fork in Debian 12.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
