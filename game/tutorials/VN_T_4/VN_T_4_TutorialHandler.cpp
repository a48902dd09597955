/*
 * Stops the location's clock, shows the view briefly and marks the tutorial passed. Start launches
 * Run detached, and Run wraps ShowTutorial so that exceptions end there. The generator and energy
 * methods stand apart from this flow and share only the injected services and the progress record.
 */
#include "game/tutorials/VN_T_4/VN_T_4_TutorialHandler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/async/FrameWaits.h"
#include "engine/core/Log.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"

namespace game {

void VN_T_4_TutorialHandler::Construct(std::shared_ptr<ITutorialPassService> tutorialPassService,
                                       std::shared_ptr<IDataManager> dataManager,
                                       eng::di::Container& container) {
    BaseTutorial::Construct(container);
    _tutorialPassService = std::move(tutorialPassService);
    _ecsContext = container.TryResolve<IEcsContext>();
    _analytics = container.TryResolve<IAnalyticsAdapter>();
    _energyProvider = container.TryResolve<IEnergyProvider>();
    // Replaces the default record, which has no data manager; Start loads from this one, so
    // Construct has to run first.
    _passed = TutorialStepProgress(std::move(dataManager), ProgressKey);
}

void VN_T_4_TutorialHandler::Start() {
    _passed.Load();
    eng::async::Forget(Run());
}

void VN_T_4_TutorialHandler::SetClockTicking(bool ticking) const {
    // Without a context or a location entity the call does nothing.
    if (!_ecsContext) return;
    if (LocationEntity* location = LocationContextOf(_ecsContext->Contexts()).GetLocationEntity())
        location->Set<TickTimeComponent>(ticking);
}

eng::async::Task<> VN_T_4_TutorialHandler::Run() {
    // Taken before the first wait: the flag outlives the handler and tells, after a resume,
    // whether members may still be touched.
    const std::shared_ptr<bool> alive = AliveFlag();
    bool failed = false;
    try {
        co_await ShowTutorial();
    } catch (const eng::async::OperationCanceled& canceled) {
        // The handler's own stop ends its waits: no failure.
        failed = !*alive || !IsStopping();
        if (failed) eng::Log::Exception(canceled, TemplateKey);
    } catch (...) {
        eng::Log::Exception(std::current_exception(), TemplateKey);
        failed = true;
    }
    // Only a failure on a living handler goes on to restart the clock and stop.
    if (!failed || !*alive) co_return;
    SetClockTicking(true);
    ForceStop();
}

eng::async::Task<> VN_T_4_TutorialHandler::ShowTutorial() {
    SetClockTicking(false);
    {
        // The lock lasts until the end of this block, so input is held only while the view is
        // prepared.
        const ScopedInputLock lock(this);
        co_await PrepareView();
    }
    // Stored and saved now; published when the handle goes, one second on.
    const auto mark = _tutorialPassService->MarkTutorialPassedDelayed(TutorialConstants::VN_T_4);
    UiHandler->HideAll();
    auto wait =
        eng::async::Delay(PublishDelaySeconds, eng::TimeKind::Scaled, CancellationTokenSource().Token());
    co_await wait;
    mark->Dispose();
}

eng::async::Task<> VN_T_4_TutorialHandler::WaitGeneratorClickWithNoEnergy(float /*boundEnergyValue*/,
                                                                          int /*resultEnergyValue*/,
                                                                          int currentStep) {
    if (std::find(Passed().begin(), Passed().end(), currentStep) != Passed().end()) {
        // A fresh source for each call, completed at once because the step is already recorded.
        _completeGenerator = eng::async::TaskCompletionSource<>();
        _completeGenerator.TrySetResult();
        co_return;
    }
    _generator = GameObjectIdentifier::Get(SawmillGenerator);
}

float VN_T_4_TutorialHandler::EnergyToTake(float current, float boundEnergyValue,
                                           int resultEnergyValue) const {
    // The bound is compared with the provider's value, not with current. With 60 held, a bound of
    // 50, current 57.8 and result 5, the answer is 57 - 5 = 52; with 40 held it is 0.
    if (!_energyProvider || _energyProvider->Value().Value() < boundEnergyValue) return 0;
    return std::floor(current) - static_cast<float>(resultEnergyValue);
}

void VN_T_4_TutorialHandler::SendEvent(const TutorialEvents::MainTutorialStepCompleteEvent& e) {
    if (_analytics) _analytics->SendEvent(e);
}

void VN_T_4_TutorialHandler::Register() {
    VN_T_4_UITutorial::Register();
    TutorialHandlerTemplates::RegisterWithView<VN_T_4_TutorialHandler, VN_T_4_UITutorial>(TemplateKey);
}

} // namespace game
