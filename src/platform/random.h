#pragma once
// The game's one uniform generator (xoshiro256**): the same seed gives the same numbers on
// every machine, which replays rely on.
#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { set_seed(seed); }
    void set_seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    std::uint64_t next();
    // A real number in [0, n).
    double real(double n);
    // A real number in [a, b).
    double real_range(double a, double b) { return a + real(b - a); }
    // A whole number in [a, b], both ends included.
    int range(int a, int b);
    // A whole number in [0, n].
    int integer(int n) { return range(0, n); }

private:
    std::uint64_t seed_ = 1;
    std::uint64_t s_[4]{};
};

}  // namespace platform
