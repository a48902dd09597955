/*
 * Points at one building until its entity is visible, reporting the start and the end. The view
 * shows the pointer, while the entity, found by the same key, decides when the step is over.
 */
#include "game/tutorials/firstgen/hostel_purchase/BuyHostel_TutorialHandler.h"

#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/events/TutorialEvents.h"

namespace game {

bool BuyHostel_TutorialHandler::IsOpened() const {
    // Without a context, or before the entity exists, the answer is false, so the wait simply goes
    // on.
    if (!_ecsContext) return false;
    const BuildingEntity* building = GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), key);
    return building && building->Is<Visible>();
}

eng::async::Task<> BuyHostel_TutorialHandler::ShowTutorial() {
    auto load = LoadView();
    co_await load;
    SendEvent(TutorialEvents::DormCompleteEvent("start"));
    auto building = ShowOverlayUpgrade();
    co_await building;
    SendEvent(TutorialEvents::DormCompleteEvent("complete"));
    Finish();
}

eng::async::Task<> BuyHostel_TutorialHandler::ShowOverlayUpgrade() {
    eng::GameObject* building = TryLinked(key);
    // Returning here ends only this step: the caller still sends "complete" and finishes.
    if (!building) co_return;
    // The handle lives to the end of the scope, so the following also stops if the wait throws.
    eng::rx::ScopedDisposable pointer(Ui().ShowRewards(building));
    // The entity may come later than the step: it is looked for each frame.
    auto opened = Until([this] { return IsOpened(); });
    co_await opened;
    Ui().HideRewards(false);
}

void BuyHostel_TutorialHandler::Register(const eng::assets::AssetDatabase& assets, const char* templateKey) {
    BuyHostel_UITutorial::Register(assets);
    // Each handler made from the template gets its building key here, before it can look anything
    // up.
    TutorialHandlerTemplates::RegisterWithView<BuyHostel_TutorialHandler, BuyHostel_UITutorial>(
        templateKey, [](eng::GameObject&, BuyHostel_TutorialHandler& handler) { handler.key = HostelKey; });
}

} // namespace game
