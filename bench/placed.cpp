// One copy of one sort, placed PAD bytes past a 64-byte boundary.
//
// A tight loop's speed on this kind of machine depends on where its code
// sits, by as much as bench/README.md's results say of one offset against
// another in their run. Each sort is therefore compiled several times, with
// the same flags and a different offset, and judged by its best copy. The
// build renames the sort's function for each copy (-DtriInsertion=...),
// and has the compiler put the padding below first and leave the function
// where the padding ends (see CMakeLists.txt), so that the offset is the
// only difference between copies.
#define TRIS_STRINGIFY2(x) #x
#define TRIS_STRINGIFY(x) TRIS_STRINGIFY2(x)

// The assembler warns about padding of no bytes, so offset 0 has none.
#if PAD > 0
__asm__(".text\n\t.p2align 6\n\t.skip " TRIS_STRINGIFY(PAD) ", 0x90\n");
#else
__asm__(".text\n\t.p2align 6\n");
#endif

// Every copy has C linkage, which triInsertion takes from its header, so
// that tris_bench.cpp declares all of them alike. SORT expands to the
// copy's own name.
extern "C" void SORT(int* tab, int count);

#include SORT_SOURCE
