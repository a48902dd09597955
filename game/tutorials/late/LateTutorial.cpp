/*
 * Helpers the late tutorials share for switching the settlement's clock, clearing the screen and
 * bringing up the quests window. The clock is a flag on the location entity. Clearing starts its
 * hides and closes without waiting for them, while the quests window is awaited with input locked.
 * The helpers accept null services and then skip the step concerned.
 */
#include "game/tutorials/late/LateTutorial.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/TaskCombinators.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/foundation/contracts/IPopup.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/ui/popups/quests/QuestPopupController.h"

namespace game::LateTutorials {

void SetTickTime(IEcsContext* ecs, bool on) {
    if (!ecs) return;
    if (LocationEntity* location = LocationContextOf(ecs->Contexts()).GetLocationEntity())
        location->Set<TickTimeComponent>(on);
}

// A missing context or location entity reads as a stopped clock, so false does not prove that
// somebody stopped it.
bool IsTickTime(IEcsContext* ecs) {
    if (!ecs) return false;
    const LocationEntity* location = LocationContextOf(ecs->Contexts()).GetLocationEntity();
    return location && location->Is<TickTimeComponent>();
}

void HideShownPopups(IShowedPopupsProvider* popups) {
    if (!popups) return;
    // Hide is started and not awaited, so popups can still be on screen when this returns.
    for (IPopup* popup : popups->ShowedPopups())
        if (popup) eng::async::Forget(popup->Hide(false));
}

void ClearScreen(IShowedPopupsProvider* popups, ILocationInterfaceContextHandler* interfaceContext,
                 ICameraContextSwitchController* camera) {
    HideShownPopups(popups);
    if (interfaceContext) eng::async::Forget(interfaceContext->Close());
    if (camera) camera->FocusOnWorld();
}

eng::async::Task<QuestPopupController*> ShowQuestsWindow(const eng::Component* owner,
                                                         std::shared_ptr<IShowedPopupsProvider> popups,
                                                         std::string command, int frames,
                                                         eng::async::CancellationToken token) {
    const auto lock = TouchLocker::Lock(owner);
    // Both values are shared with the callback, so they stay valid however long the subscription
    // holds it. found is separate because the reference can become empty again: if the window
    // shows and is destroyed before the flow resumes, found still ends the wait and the result is
    // null.
    auto popup = std::make_shared<eng::ObjectRef<QuestPopupController>>();
    auto found = std::make_shared<bool>(false);
    eng::rx::Subscription watch;
    if (popups)
        watch = popups->GetPopup<QuestPopupController>({}, [popup, found](QuestPopupController& shown) {
            *popup = eng::ObjectRef<QuestPopupController>(&shown);
            *found = true;
        });
    auto waited = eng::async::Frames(frames, token);
    co_await waited;
    // To OpenTaskPopupHandler: the quests window opens on the command's tab.
    if (!*found) UiInputBus::Send(command);
    auto shown = eng::async::WaitUntil([found] { return *found; }, token);
    co_await shown;
    watch.Dispose();
    lock->Dispose();
    co_return popup->Get();
}

} // namespace game::LateTutorials
