# Debian's cross compilers for i386 (packages g++-i686-linux-gnu and
# gcc-i686-linux-gnu). The kernel runs i386 programs directly, with the
# C and C++ run-time libraries of libc6-i386 and lib32stdc++6, so no
# emulator is named: qemu-i386 hangs on fork in Debian 12.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
