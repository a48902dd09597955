#include "game/tutorials/late/LateTutorial.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/TaskCombinators.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/foundation/contracts/IPopup.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"

namespace game::LateTutorials {

void SetTickTime(IEcsContext* ecs, bool on) {
    if (!ecs) return;
    if (LocationEntity* location = ecs->Contexts().location.GetLocationEntity())
        location->Set<TickTimeComponent>(on);
}

bool IsTickTime(IEcsContext* ecs) {
    if (!ecs) return false;
    const LocationEntity* location = ecs->Contexts().location.GetLocationEntity();
    return location && location->Is<TickTimeComponent>();
}

void HideShownPopups(IShowedPopupsProvider* popups) {
    if (!popups) return;
    for (IPopup* popup : popups->ShowedPopups())
        if (popup) eng::async::Forget(popup->Hide(false));
}

void ClearScreen(IShowedPopupsProvider* popups, ILocationInterfaceContextHandler* interfaceContext,
                 ICameraContextSwitchController* camera) {
    HideShownPopups(popups);
    if (interfaceContext) eng::async::Forget(interfaceContext->Close());
    if (camera) camera->FocusOnWorld();
}

eng::async::Task<bool> DelayOrTap(double seconds, eng::rx::Observable<uint32_t> taps,
                                  eng::async::CancellationToken token) {
    auto delay = eng::async::Delay(seconds, eng::TimeKind::Scaled, token);
    auto tap = eng::async::FirstValue(taps, token);
    auto first = eng::async::WhenAny(delay, tap);
    const size_t chosen = co_await first;
    token.ThrowIfCancellationRequested();
    co_return chosen == 1;
}

eng::async::Task<> Speak(std::shared_ptr<TutorialCharacterDialog::HideHandler> hide, double seconds,
                         eng::rx::Observable<uint32_t> taps, eng::async::CancellationToken token) {
    auto spoken = DelayOrTap(seconds, std::move(taps), token);
    co_await spoken;
    if (!hide) co_return;
    auto hidden = hide->Hide(false);
    co_await hidden;
}

} // namespace game::LateTutorials
