/*
 * Leads the player through one building upgrade and records the tutorial once the level has risen.
 * ShowTutorial stops the clock, loads the view and leaves the work to ProcessUpgrade, which loops
 * over two hints: the panel's upgrade button, then the popup's. A round either ends with a higher
 * level than at the start or the loop begins again at the panel. Popup events arrive through
 * subscriptions that write to locals, so each subscription is scoped to end before its local does.
 */
#include "game/tutorials/firstgen/sawmill_upgrade/UpgradeSawmill_TutorialHandler.h"

#include <stdexcept>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Operators.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"

namespace game {

int UpgradeSawmill_TutorialHandler::Level() const {
    if (!_ecsContext) throw std::runtime_error("no entity world");
    return TutorialLimits::LevelOf(*_ecsContext, buildingKey);
}

eng::async::Task<> UpgradeSawmill_TutorialHandler::ShowTutorial() {
    StopClock();
    {
        // Both locks last until the load is done and end with the block, because ProcessUpgrade
        // needs the player's taps.
        const eng::rx::ScopedDisposable outer(TouchLocker::Lock(this));
        const eng::rx::ScopedDisposable inner(TouchLocker::Lock(this));
        auto load = LoadView();
        co_await load;
    }
    auto upgrade = ProcessUpgrade();
    co_await upgrade;
    {
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        // The close is started and not awaited; the 1.5 seconds pass under the lock whether or not
        // there was a handler to close.
        if (_locationInterfaceContextHandler) eng::async::Forget(_locationInterfaceContextHandler->Close());
        auto wait = Wait(CloseSeconds);
        co_await wait;
    }
    // Recorded only now that the building has its next level.
    TutorialPassService()->MarkTutorialPassed(TutorialConstants::UpgradeSawmillTutorial);
    Finish();
}

eng::async::Task<> UpgradeSawmill_TutorialHandler::ProcessUpgrade() {
    OnStart();
    if (!_eventBusesProvider) throw std::runtime_error("no event buses");
    IBus& popups = _eventBusesProvider->Get(GuiEventBusConstants::Popups::Key);
    // Taken once, before the loop, so an upgrade in any round counts. From level 1, a popup closed
    // at level 1 gives 1 > 1, which is false, and the loop goes on; one that ends at level 2 gives
    // 2 > 1 and leaves it.
    const int levelBefore = Level();
    bool clicked = false;
    while (true) {
        // Looked up again each round, as the panel may have closed while the popup was up.
        MergeTablePanelView* panel = ShownPanel<MergeTablePanelView>();
        if (!panel || !panel->UpgradeButtonRoot())
            throw std::runtime_error("no merge-table panel with an upgrade button is open");
        const std::string key = buildingKey;
        // The tap is sent to OpenUpgradePopupHandler: the building's upgrade popup opens.
        Ui().ShowUpgradeRequest(BaseUpgrade_UITutorial::CentreOf(panel->UpgradeButtonRoot()),
                                [key] { UiInputBus::Send<std::string>(OpenUpgradePopup, key); });

        eng::ObjectRef<UpgradeBuildPopupController> popup;
        {
            // No co_await lies between arming the request and subscribing, so the showing that the
            // tap causes is not missed. The block ends the subscription before popup, which the
            // callback holds by reference, goes away.
            eng::rx::CompositeDisposable watch;
            popups.OnTriggeredKey<PopupData>(GuiEventBusConstants::Popups::Showing)
                .Subscribe([&popup](const std::shared_ptr<PopupData>& data) {
                    auto* found = data ? dynamic_cast<UpgradeBuildPopupController*>(data->Popup) : nullptr;
                    if (!found || popup) return;
                    popup = found;
                })
                .AddTo(watch);
            auto shown = Until([&popup] { return static_cast<bool>(popup); });
            co_await shown;
        }
        // Sent in the first round only, even if the popup is opened several times.
        if (!clicked) {
            clicked = true;
            SendEvent(TutorialEvents::Sawmill_UpgradeClick());
        }
        Ui().HideUpgradeRequestRequest(false);

        bool hiding = false;
        {
            eng::rx::CompositeDisposable step;
            // Subscribed before the 0.3 second lock, so a popup that starts hiding during it is
            // still noticed by the wait below.
            popup->OnPopupStartHiding().Subscribe([&hiding](IPopup*) { hiding = true; }).AddTo(step);
            eng::GameObject* button = popup->BuildButtonRoot();
            // The popup comes from a pool: its button is put back when this showing ends.
            eng::rx::ScopedDisposable lift(TutorialHelpers::Overlay(button));
            eng::rx::ScopedDisposable hand(Ui().HelpToUpgrade(button));
            {
                const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
                auto hold = Wait(PopupLockSeconds);
                co_await hold;
            }
            // Any one of these is enough: the popup starts hiding, its reference goes empty, or
            // the level is already up.
            auto closing = Until(
                [this, &hiding, &popup, levelBefore] { return hiding || !popup || Level() > levelBefore; });
            co_await closing;
            // An upgrade bought with the popup's button lands within a few frames of its hiding.
            if (Level() <= levelBefore) {
                auto landed = Until([this, levelBefore] { return Level() > levelBefore; });
                auto frames = eng::async::Frames(UpgradeSettleFrames, Token());
                auto first = eng::async::WhenAny(landed, frames);
                co_await first;
                // The race can end without an upgrade, so cancellation is checked here; a stopped
                // run leaves instead of starting another round.
                Token().ThrowIfCancellationRequested();
            }
        }
        Ui().HideHelpToBuild();
        if (Level() > levelBefore) break;
    }
    SendEvent(TutorialEvents::Sawmill_UpgradeProcess());
    OnEnd();
}

void UpgradeSawmill_TutorialHandler::Register(const eng::assets::AssetDatabase& assets, const char* key) {
    UpgradeSawmill_UITutorial::Register(assets);
    // buildingKey decides both whose level is read and whose popup is opened, so it must be set
    // before the tutorial starts.
    TutorialHandlerTemplates::RegisterWithView<UpgradeSawmill_TutorialHandler, UpgradeSawmill_UITutorial>(
        key,
        [](eng::GameObject&, UpgradeSawmill_TutorialHandler& handler) { handler.buildingKey = SawmillKey; });
}

} // namespace game
