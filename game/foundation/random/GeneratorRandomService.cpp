/*
 * Adapts a generator owned elsewhere to IRandomService. Draws, reseeding and splitting all act on
 * that shared generator, so their order decides the numbers every other user of it gets.
 */
#include "game/foundation/random/GeneratorRandomService.h"

#include <cstdint>

#include "game/foundation/random/RandomService.h"

namespace game {

GeneratorRandomService::GeneratorRandomService(eng::Random& generator, int initialSeed)
    : _generator(generator), _initialSeed(initialSeed) {}

float GeneratorRandomService::Value() { return static_cast<float>(_generator.NextDouble()); }

int GeneratorRandomService::Random(int minInclusive, int maxExclusive) {
    return _generator.RangeInt(minInclusive, maxExclusive);
}

float GeneratorRandomService::Random(float minInclusive, float maxInclusive) {
    return _generator.RangeFloat(minInclusive, maxInclusive);
}

void GeneratorRandomService::UpdateSeed(int seed) {
    // Widening through int64_t keeps the sign: -1 becomes the uint64_t with all bits set.
    // InitialSeed() still reports the constructor's value.
    _generator.Seed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
}

std::shared_ptr<IRandomService> GeneratorRandomService::CreateSubService() {
    return std::make_shared<RandomService>(
        _generator.RangeInt(RandomService::SeedMin, RandomService::SeedMaxExclusive));
}

} // namespace game
