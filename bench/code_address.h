#ifndef TRIS_BENCH_CODE_ADDRESS_H
#define TRIS_BENCH_CODE_ADDRESS_H

#include <cstdint>

// The address at which the code of function starts. On 32-bit ARM, a
// pointer to Thumb code has bit 0 set, which tells a branch to switch to
// Thumb; the code itself starts at the even address below it, and ARM code
// is always at an even address.
inline std::uintptr_t codeAddress(void (*function)(int*, int))
{
    auto address = reinterpret_cast<std::uintptr_t>(function);
#if defined(__arm__)
    address &= ~std::uintptr_t{1};
#endif
    return address;
}

#endif
