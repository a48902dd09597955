#pragma once
// The production rate of a resource on the location, per minute, for the "{resource_rate}" of
// reward count expressions.
#include <string>

namespace game {

class IResourceRateProvider {
public:
    virtual ~IResourceRateProvider() = default;
    [[nodiscard]] virtual float ResourceRate(const std::string& resourceKey) const = 0;
};

} // namespace game
