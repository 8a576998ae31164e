#include "platform/sdl/freed_memory.h"

#include <malloc.h>

namespace platform::sdl {

void return_freed_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform::sdl
