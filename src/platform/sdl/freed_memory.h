#pragma once
// Pictures are painted on worker threads, so their memory comes from the workers' malloc
// arenas, which keep it once the pictures are uploaded and freed unless asked to give it back.

namespace platform::sdl {

// Gives the memory malloc holds free back to the system, where the C library can.
void return_freed_memory();

}  // namespace platform::sdl
