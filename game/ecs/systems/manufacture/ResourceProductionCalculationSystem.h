#pragma once
// The production rate of every configured resource buffer, per real second, written every frame to
// its ResourceProductionPerSecond: the steady-state sum over the visible manufactures at work
// (with their resources information) of what their outputs put into the buffer
// (ManufacturerCountAffector x count / cycle seconds) minus what their inputs draw on it (count /
// cycle seconds; an input without a specific source draws on every buffer of its resource). It does
// not depend on inputs being at hand or a cycle running; 0 for a buffer no working manufacture
// touches. Entries of the location's buffer list without a key, without a buffer entity or whose
// buffer has no resource id are skipped.
//
// A work configuration without a positive cycle duration contributes 0, with one warning per
// building (not one per frame).
//
// ManufacturerRate gives one manufacturer's share of a buffer, by the same rule, for anyone who
// needs the rate of a single manufacture.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/di/DepsWithOptional.h"
#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class ResourceProductionCalculationSystem final : public BufferedExecuteSystem<ResourceManufacturerEntity> {
public:
    static constexpr std::string_view NoDurationWarning =
        "Manufacture {0} of building {1} has a cycle of {2} s; its production rate counts as 0";

    using InjectMethod = eng::di::DepsWithOptional<eng::di::Deps<>, const LocationConfig>;

    explicit ResourceProductionCalculationSystem(Contexts& contexts);
    void Construct(std::shared_ptr<const LocationConfig> config);

    void Execute() override;
    void TearDown() override;

    // What the manufacturer adds to (positive) or draws from (negative) the buffer with that key and
    // resource per second, whether or not it works or is visible.
    [[nodiscard]] static float ManufacturerRate(const ResourceManufacturerEntity& manufacturer,
                                                std::string_view bufferKey, std::string_view resourceId);

private:
    void WarnOnce(const ResourceManufacturerEntity& manufacturer);

    Contexts& _contexts;
    eng::ecs::TypedGroup<ResourceManufacturerEntity>& _manufacturers;
    std::shared_ptr<const LocationConfig> _config;
    std::unordered_set<std::string> _warned;
};

} // namespace game
