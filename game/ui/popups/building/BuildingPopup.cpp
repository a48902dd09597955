/*
 * Carries one showing of a building popup from button press to cleanup. OnShown ties the button to
 * RunAction, which calls whatever _action holds; HideAndPay is the coroutine that checks the level
 * handler, waits for the hide and then pays. OnHiding drops the action, and OnHidden gives back
 * the loaders and rows.
 */
#include "game/ui/popups/building/BuildingPopup.h"

#include "engine/rx/Disposable.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/rows/RowSpawner.h"

namespace game {

IUpgradeLevelHandler* BuildingPopup::LevelHandler(const BuildingEntity& building) {
    return building.Has<LevelHandlerComponent>() ? building.Get<LevelHandlerComponent>().Value.get()
                                                 : nullptr;
}

void BuildingPopup::RunAction() {
    // Calling an empty std::function throws, and OnHiding leaves _action empty.
    if (_action) _action();
}

// The key is taken by value because the coroutine still reads it after the wait, when a caller's
// string may be gone.
eng::async::Task<BuildingEntity*> BuildingPopup::HideAndPay(std::string buildingKey, bool unbuiltOnly) {
    if (!_ecsContext) co_return nullptr;
    const BuildingEntity* building =
        GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildingKey);
    const IUpgradeLevelHandler* levelHandler = building ? LevelHandler(*building) : nullptr;
    if (!levelHandler || !levelHandler->IsAllowedToLevelUp().Value()) co_return nullptr;

    PendingAction pending;
    auto hide = Hide(false);
    co_await hide;
    // Checked and paid with no wait between, so the buffers still hold what the check counted.
    BuildingEntity* entity = GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildingKey);
    // The entity was looked up again by key, as a pointer taken before the wait may no longer
    // hold.
    if (!entity || (unbuiltOnly && entity->Is<Visible>()) || !ValidateByPurchase(*entity, pending))
        co_return nullptr;
    // Stays empty when a passed check added no payment.
    if (pending) pending();
    co_return entity;
}

void BuildingPopup::OnShown(bool) {
    if (Button* button = ActionButton())
        button->OnClick().Subscribe([this](Button*) { RunAction(); }).AddTo(_disposable);
}

void BuildingPopup::OnHiding(bool) { _action = nullptr; }

void BuildingPopup::OnHidden(bool) {
    for (const auto& loader : _spawned)
        loader->Dispose();
    _spawned.clear();
    // The rows of this showing go with it: the next showing fills the slots from the first.
    RowSpawner::Clear(_rows);
}

} // namespace game
