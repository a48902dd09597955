#pragma once
#include "engine/core/Random.h"
#include "game/foundation/random/IRandomService.h"

namespace game {

class RandomService final : public IRandomService {
public:
    // Seeded from a fresh generator seeded by the device.
    RandomService();
    explicit RandomService(int seed);

    [[nodiscard]] int InitialSeed() const override { return _initialSeed; }
    [[nodiscard]] float Value() override;
    [[nodiscard]] int Random(int minInclusive, int maxExclusive) override;
    [[nodiscard]] float Random(float minInclusive, float maxInclusive) override;
    void UpdateSeed(int seed) override;
    [[nodiscard]] std::shared_ptr<IRandomService> CreateSubService() override;

    // Seeds are drawn from this range, as the service's own default seeds are.
    static constexpr int SeedMin = -2147483647;
    static constexpr int SeedMaxExclusive = 2147483646;

private:
    int _initialSeed;
    eng::Random _generator;
};

} // namespace game
