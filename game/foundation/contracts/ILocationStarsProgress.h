#pragma once
// The location's progress toward its stars, from the sum of its building levels against the star
// thresholds of its configuration: what the star listener of the location works out.
#include <vector>

namespace game {

struct NextStarData {
    int currentStar = 0;
    int totalStars = 0;
    // The last star has been reached.
    bool isFull = false;
    float actualFactor = 0;
    std::vector<float> factors;
};

class ILocationStarsProgress {
public:
    virtual ~ILocationStarsProgress() = default;
    // A new record at each call; no side effect.
    [[nodiscard]] virtual NextStarData NextStarBuildingsCount() const = 0;
};

} // namespace game
