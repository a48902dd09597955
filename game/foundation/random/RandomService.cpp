/*
 * Serves draws from one generator whose state moves on with each draw, so the same seed and the
 * same order of calls repeat the same results. Creating a sub-service takes a draw too.
 */
#include "game/foundation/random/RandomService.h"

#include <random>

namespace game {
namespace {

int DeviceSeed() {
    eng::Random fresh(std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32));
    return fresh.RangeInt(RandomService::SeedMin, RandomService::SeedMaxExclusive);
}

// Widened with its sign, so each int gives a distinct seed: -1 becomes 0xFFFFFFFFFFFFFFFF.
uint64_t ToGeneratorSeed(int seed) { return static_cast<uint64_t>(static_cast<int64_t>(seed)); }

} // namespace

RandomService::RandomService() : RandomService(DeviceSeed()) {}

RandomService::RandomService(int seed) : _initialSeed(seed), _generator(ToGeneratorSeed(seed)) {}

float RandomService::Value() { return static_cast<float>(_generator.NextDouble()); }

int RandomService::Random(int minInclusive, int maxExclusive) {
    return _generator.RangeInt(minInclusive, maxExclusive);
}

float RandomService::Random(float minInclusive, float maxInclusive) {
    return (maxInclusive - minInclusive) * static_cast<float>(_generator.NextDouble()) + minInclusive;
}

// Reseeds the generator only; InitialSeed still reports the constructor's seed.
void RandomService::UpdateSeed(int seed) { _generator.Seed(ToGeneratorSeed(seed)); }

std::shared_ptr<IRandomService> RandomService::CreateSubService() {
    return std::make_shared<RandomService>(_generator.RangeInt(SeedMin, SeedMaxExclusive));
}

} // namespace game
