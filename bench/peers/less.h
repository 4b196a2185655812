#ifndef TRIS_BENCH_LESS_H
#define TRIS_BENCH_LESS_H

// Each peer that instantiates a standard template includes this. A
// comparator with internal linkage gives every translation unit its own
// instantiation, placed with the rest of its code, instead of one copy that
// the linker shares between all placements.
namespace
{

struct Less {
    bool operator()(int a, int b) const
    {
        return a < b;
    }
};

} // namespace

#endif
