#include "platform/random.h"

#include <utility>

namespace platform {

namespace {

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Spreads one 64-bit seed over the four words; it never yields four zeros in a row, so the
// state can never be the all-zero one xoshiro is stuck at.
constexpr std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

void Random::set_seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& word : s_) word = splitmix64(x);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::real(double n) {
    // The top 53 bits fill a double's mantissa exactly, so the unit value is below 1.
    constexpr double unit = 0x1.0p-53;
    return static_cast<double>(next() >> 11) * unit * n;
}

int Random::range(int a, int b) {
    if (b < a) std::swap(a, b);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // The full int range is 2^32 values: every top half of a draw is one of them.
    if (span > 0xffffffffULL) return static_cast<int>(static_cast<std::int64_t>(a) + (next() >> 32));

    // Lemire's multiply-and-reject: maps 32 random bits onto [0, span) with no bias, and
    // only redraws in the rare low slice where the mapping would be uneven.
    const auto span32 = static_cast<std::uint32_t>(span);
    std::uint64_t m = (next() >> 32) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span32) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span32) % span32;
        while (low < threshold) {
            m = (next() >> 32) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(m >> 32));
}

}  // namespace platform
