#pragma once
#include "engine/core/Random.h"
#include "game/foundation/random/IRandomService.h"

namespace game {

// The random service over a generator the application owns and seeds (its run's generator, which a
// given seed repeats): every draw is the generator's own, so a seeded run draws the same numbers.
// The generator outlives the service.
class GeneratorRandomService final : public IRandomService {
public:
    explicit GeneratorRandomService(eng::Random& generator, int initialSeed = 0);

    [[nodiscard]] int InitialSeed() const override { return _initialSeed; }
    [[nodiscard]] float Value() override;
    [[nodiscard]] int Random(int minInclusive, int maxExclusive) override;
    [[nodiscard]] float Random(float minInclusive, float maxInclusive) override;
    void UpdateSeed(int seed) override;
    // A service of its own, seeded by a draw of this one.
    [[nodiscard]] std::shared_ptr<IRandomService> CreateSubService() override;

private:
    eng::Random& _generator;
    int _initialSeed;
};

} // namespace game
