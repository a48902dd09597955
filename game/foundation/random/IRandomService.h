#pragma once
#include <memory>

namespace game {

// A seedable source of random numbers from which independent child sources can be split.
class IRandomService {
public:
    virtual ~IRandomService() = default;
    [[nodiscard]] virtual int InitialSeed() const = 0;
    // [0, 1)
    [[nodiscard]] virtual float Value() = 0;
    // [minInclusive, maxExclusive)
    [[nodiscard]] virtual int Random(int minInclusive, int maxExclusive) = 0;
    // [minInclusive, maxInclusive]
    [[nodiscard]] virtual float Random(float minInclusive, float maxInclusive) = 0;
    virtual void UpdateSeed(int seed) = 0;
    [[nodiscard]] virtual std::shared_ptr<IRandomService> CreateSubService() = 0;
};

} // namespace game
