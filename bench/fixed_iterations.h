#pragma once
// Under callgrind a benchmark runs a set number of frames (LINEHOLD_BENCH_FRAMES), so that
// instructions per frame are the collected count divided by it; see bench/callgrind.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

inline void fixed_iterations(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("LINEHOLD_BENCH_FRAMES")) {
        const long frames = std::strtol(n, nullptr, 10);
        if (frames > 0) b->Iterations(frames);
    }
}

}  // namespace bench
