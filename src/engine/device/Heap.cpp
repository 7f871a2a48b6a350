#include "engine/device/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace kelp {

void PrepareHeap() {
    constexpr int LargePage = 2 << 20;    // bytes
    constexpr int RegionSize = 256 << 20; // bytes of addresses; only what is touched becomes resident
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * RegionSize);
    void* region = std::aligned_alloc(LargePage, RegionSize);
    if (region) madvise(region, RegionSize, MADV_HUGEPAGE);
    std::free(region); // the allocator now hands it out piece by piece
}

} // namespace kelp
