#pragma once
// The rate of a resource as the location's working manufacture makes it: over every visible
// manufacturer with its manufacture information in force, each output that goes into a buffer of
// the resource counts its amount per cycle / cycle duration x 60. 0 when no buffer holds the
// resource.
#include <memory>

#include "engine/di/Deps.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ui/indicators/rewards/IResourceRateProvider.h"

namespace game {

class ManufactureResourceRateProvider final : public IResourceRateProvider {
public:
    using Inject = eng::di::Deps<IEcsContext>;
    explicit ManufactureResourceRateProvider(std::shared_ptr<IEcsContext> ecsContext)
        : _ecsContext(std::move(ecsContext)) {}

    [[nodiscard]] float ResourceRate(const std::string& resourceKey) const override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
};

} // namespace game
