#pragma once
// What the build and upgrade tutorials of the buildings share on top of the tutorial flow: the
// services of the end, the waits for a popup and for its outcome, and the end.
//
// A concrete base writes its steps in Flow(). When Flow() returns, the tutorial is recorded as passed
// (only then: an interrupted run is not stored) and stops; the clock and the counts stay as the flow
// left them, for the next tutorial to set. A failure, or a stop from outside, is the flow's whole
// stop (TutorialFlow.h).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/TaskCombinators.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IPopup.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/handlers/building_base/BuildingTutorialView.h"
#include "game/tutorials/presentation/TutorialFlow.h"

namespace game {

template <typename TView, typename TEvent> class BuildingTutorialFlow : public TutorialFlow<TView, TEvent> {
    static_assert(std::is_base_of_v<BuildingTutorialView, TView>, "a building tutorial view");
    using Base = TutorialFlow<TView, TEvent>;

protected:
    // Frames in which an action asked for as a popup hides (a build, an upgrade) still counts.
    static constexpr int SettleFrames = 10;

    BuildingTutorialFlow() { this->SetStep("start"); }

    // The services of the end and of the limits; taskService may be null (no order limits then).
    void ConstructFlow(eng::di::Container& container, std::shared_ptr<ITutorialPassService> passService,
                       std::shared_ptr<ITaskService> taskService, std::shared_ptr<IEcsContext> ecsContext) {
        Base::ConstructFlow(container, std::move(taskService), std::move(ecsContext));
        _passService = std::move(passService);
    }

    // The identifier recorded as passed.
    [[nodiscard]] virtual std::string TutorialKey() const = 0;
    [[nodiscard]] std::string TutorialName() const override { return TutorialKey(); }
    // The tutorial's steps; the end (pass and stop) follows when it returns.
    virtual eng::async::Task<> Flow() = 0;

    void Start() override { eng::async::Forget(this->Run(FlowAndPass())); }

    // The clock stopped, then the view made and shown under an input lock.
    eng::async::Task<> StopClockAndPrepareView() {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        this->Limits().StopClock();
        this->SetStep("view");
        ScopedInputLock lock(this);
        auto prepare = this->PrepareView();
        co_await prepare;
        this->ThrowIfStopped(alive);
    }

    // Under an input lock, until the task service has had its first sync.
    eng::async::Task<> WaitFirstSync(ITaskService& taskService) {
        ScopedInputLock lock(this);
        auto synced =
            eng::async::WaitUntil([&taskService] { return taskService.FirstSynced(); }, this->Token());
        co_await synced;
    }

    // The first popup of type T shown (one shown already included); null when orElse holds first.
    template <typename T> eng::async::Task<T*> WaitForPopup(std::function<bool()> orElse = {}) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        eng::ObjectRef<T> popup;
        {
            eng::rx::Subscription watch =
                this->template FindPopup<T>(nullptr, [&popup](T& found) { popup = &found; });
            auto shown = eng::async::WaitUntil(
                [&popup, &orElse] { return popup.Get() != nullptr || (orElse && orElse()); }, this->Token());
            co_await shown;
        }
        this->ThrowIfStopped(alive);
        co_return popup.Get();
    }

    // Sets the flag once the popup has hidden; watched until the step's handles are released.
    [[nodiscard]] std::shared_ptr<bool> WatchHidden(IPopup& popup) {
        auto hidden = std::make_shared<bool>(false);
        popup.OnPopupHidden().Subscribe([hidden](IPopup*) { *hidden = true; }).AddTo(this->StepHandles());
        return hidden;
    }

    // Once a popup is on its way out: true when done holds (also within a few frames after the popup
    // hid, the time an action asked for by the popup's button takes), false when it closed without.
    template <typename T>
    eng::async::Task<bool> Outcome(eng::ObjectRef<T> popup, std::shared_ptr<bool> hidden,
                                   std::function<bool()> done) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto settled = eng::async::WaitUntil([&popup, &hidden, &done] { return done() || *hidden || !popup; },
                                             this->Token());
        co_await settled;
        if (!done()) {
            // A copy: the losing wait outlives this frame until the stop cancels it.
            auto landed = eng::async::WaitUntil([done] { return done(); }, this->Token());
            auto frames = eng::async::Frames(SettleFrames, this->Token());
            auto first = eng::async::WhenAny(landed, frames);
            co_await first;
        }
        this->ThrowIfStopped(alive);
        co_return done();
    }

private:
    eng::async::Task<> FlowAndPass() {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto flow = Flow();
        co_await flow;
        this->ThrowIfStopped(alive);
        this->MarkFinished();
        // The next tutorial of the chain may start inside the mark.
        _passService->MarkTutorialPassed(TutorialKey());
        if (!*alive) co_return;
        this->ForceStop();
    }

    std::shared_ptr<ITutorialPassService> _passService;
};

} // namespace game
