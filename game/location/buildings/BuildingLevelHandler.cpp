/*
 * Keeps a flag that says whether a building can afford its upgrade, and turns level changes into
 * task requests. A timer set up in Construct refreshes the flag through Check, and LevelUp reads
 * the flag rather than checking again. Nothing here writes the level itself: Request only creates
 * an entity with the building's key and a relative change.
 */
#include "game/location/buildings/BuildingLevelHandler.h"

#include <exception>
#include <utility>

#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/BaseBuildingConfig.h"
#include "game/gui/identification/GameObjectIdentifier.h"

namespace game {
namespace {

[[nodiscard]] bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

} // namespace

std::optional<std::string> BaseBuildingLevelHandler::BuildingKey() const {
    const auto* identifier = gameObject().GetComponentInParent<GameObjectIdentifier>(true);
    if (!identifier) return std::nullopt;
    return identifier->Key();
}

void BuildingLevelHandler::Construct(std::shared_ptr<IEcsContext> ecsContext) {
    _ecsContext = std::move(ecsContext);
    // The base class starts the flag as true; clearing it keeps upgrades blocked until the first
    // timer tick has checked the price.
    _isAllowedToLevelUp.SetValue(false);
    _timer = eng::rx::Interval(CheckPeriodSeconds).Subscribe([this](const int64_t&) {
        _isAllowedToLevelUp.SetValue(Check());
    });
}

bool BuildingLevelHandler::Check() const {
    // An exception from the lookups must not reach the timer callback, so it reads as not allowed
    // until a later tick succeeds.
    try {
        const std::optional<std::string> key = BuildingKey();
        if (!key || !_ecsContext) return false;
        Contexts& contexts = _ecsContext->Contexts();
        const BuildingEntity* building = GetEntityWithKey(BuildingContextOf(contexts), *key);
        if (!building) return false;
        if (!building->Has<UpgradeDataComponent>() || !building->Get<UpgradeDataComponent>().Value)
            return true;
        const BuyData& price = *building->Get<UpgradeDataComponent>().Value;
        // A zero count or a blank resource key means a free upgrade, so the buffers are not
        // searched.
        if (price.resourceCount <= 0 || IsBlank(price.resourceKey)) return true;
        // Summed in single precision, as the buffers' counts are shown.
        float held = 0;
        for (const ResourcesBufferEntity* buffer :
             GetEntitiesWithResourceKey(ResourcesBufferContextOf(contexts), price.resourceKey).ToVector())
            if (buffer->Has<ResourcesCountComponent>())
                held += static_cast<float>(buffer->Get<ResourcesCountComponent>().Value);
        // Holding exactly the price is enough: buffers of 12 and 18 against a price of 30 give
        // true.
        return held >= static_cast<float>(price.resourceCount);
    } catch (const std::exception&) {
        return false;
    }
}

void BuildingLevelHandler::Upgrade() { LevelUp(); }

void BuildingLevelHandler::LevelUp() {
    if (!_isAllowedToLevelUp.Value()) return;
    Request(+1);
}

// Skips the flag, which only tells whether a price can be paid.
void BuildingLevelHandler::LevelDown() { Request(-1); }

void BuildingLevelHandler::Request(int deltaLevel) const {
    const std::optional<std::string> key = BuildingKey();
    if (!key || !_ecsContext) return;
    TaskRequestEntity* request = TaskRequestContextOf(_ecsContext->Contexts()).CreateEntity();
    request->Add<RequestBuildingUpgradeComponent>(*key,
                                                  RequestBuildingUpgradeComponent::Data{true, deltaLevel});
}

} // namespace game
