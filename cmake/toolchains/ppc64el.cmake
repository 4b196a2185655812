# Debian's cross compilers for ppc64el (packages g++-powerpc64le-linux-gnu and
# gcc-powerpc64le-linux-gnu). qemu-user runs the programs here, with the target's
# C and C++ run-time libraries from /usr/powerpc64le-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_C_COMPILER powerpc64le-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le -L /usr/powerpc64le-linux-gnu)
