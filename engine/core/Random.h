#pragma once
// A seedable pseudo-random generator (xoshiro256**). The same seed gives the same sequence on
// every machine: draws do not go through the standard library's distributions.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x7468'6177'6c69'6e65ULL);
    void Seed(uint64_t seed);

    [[nodiscard]] uint64_t NextUInt64();
    // [min, maxExclusive); returns min when the range is empty.
    [[nodiscard]] int RangeInt(int min, int maxExclusive);
    // [min, max], both ends included.
    [[nodiscard]] float RangeFloat(float min, float max);
    // [0, 1], both ends included.
    [[nodiscard]] float Value();
    // [0, 1), for choices that must never reach the upper end.
    [[nodiscard]] double NextDouble();

    // The engine's shared generator (what the platform's global random is).
    [[nodiscard]] static Random& Shared();

private:
    uint64_t _s[4];
};

} // namespace eng
