#pragma once
// Pictures are painted on worker threads, so their memory comes from the workers' malloc
// arenas, which keep it once the pictures are uploaded and freed unless asked to give it back.

namespace platform::sdl {

// Gives the memory malloc holds free back to the system, where the C library can.
void return_freed_memory();
// From now on blocks of a picture's size or more (256 KiB) are mapped apart, so each goes back
// to the system as it is freed instead of staying in a heap or a worker's arena.
void map_large_blocks_apart();

}  // namespace platform::sdl
