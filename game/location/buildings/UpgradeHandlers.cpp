/*
 * Turns a building's level changes and readiness into animator parameters and, in one handler,
 * into a new model.
 */
#include "game/location/buildings/UpgradeHandlers.h"

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace game {

void BuildingUpgradeHandler::Process(int) {
    if (animator) animator->SetTrigger(upgradeTrigger);
}

void BuildingUpgradeWithModelHandler::Process(int level) {
    // Levels index the list from 0: with three entries, level 3 leaves the old model standing and
    // fires nothing.
    if (level < 0 || static_cast<size_t>(level) >= upgradeConfig.Upgrades.size()) return;
    if (_model) eng::Destroy(_model.Get());
    // Cleared so that a level with no model set does not keep a reference to the destroyed one.
    _model = nullptr;
    const UpgradeLevelInfo& info = upgradeConfig.Upgrades[static_cast<size_t>(level)];
    if (info.Model.IsSet()) {
        _model = eng::Instantiate(info.Model.AssetGUID(), root ? root.Get() : &gameObject());
        if (!_model)
            eng::Log::Error("No model template {0} for level {1} on {2}", info.Model.AssetGUID(), level,
                            gameObject().Name());
    }
    // Runs even when the level has no model.
    if (animator && !info.StartAnimationName.empty()) animator->SetTrigger(info.StartAnimationName);
}

void BuildingReadyForUpgradeHandler::Process(int, bool isReady) {
    if (animator) animator->SetBool(upgradeTrigger, isReady);
}

} // namespace game
