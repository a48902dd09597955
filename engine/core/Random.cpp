/*
 * Seed spreads one number over the four state words, NextUInt64 steps them, and the other draws
 * are cut from its output. A draw therefore moves the sequence on for all users of the same
 * generator; RangeInt may take several steps, or none for an empty range.
 */
#include "engine/core/Random.h"

#include "engine/core/AppStates.h"

namespace eng {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must be 1..63: at 0 the right shift would be by 64, which is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct SharedRandom {
    Random generator;
};

} // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed each round and mixes one-to-one, so the four words differ and cannot
    // all be zero, a state the generator would never leave.
    for (auto& s : _s)
        s = SplitMix(seed);
}

uint64_t Random::NextUInt64() {
    const uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    const uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

int Random::RangeInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps the draw uniform.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r = NextUInt64();
    while (r >= limit)
        r = NextUInt64();
    // For min -2 and maxExclusive 3 the span is 5: r = 13 leaves 3 and gives 1.
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

double Random::NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }

float Random::Value() {
    // 24 bits over 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(static_cast<double>(NextUInt64() >> 40) / static_cast<double>((1u << 24) - 1));
}

float Random::RangeFloat(float min, float max) { return min + (max - min) * Value(); }

Random& Random::Shared() { return AppState<SharedRandom>().generator; }

} // namespace eng
