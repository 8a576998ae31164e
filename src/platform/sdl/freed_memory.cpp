#include "platform/sdl/freed_memory.h"

#include <malloc.h>

namespace platform::sdl {

void return_freed_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void map_large_blocks_apart() {
#if defined(__GLIBC__)
    // Fixing the threshold also stops glibc raising it each time such a block is freed, which
    // would move the next pictures and textures into the heap, where freed ones leave holes.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace platform::sdl
