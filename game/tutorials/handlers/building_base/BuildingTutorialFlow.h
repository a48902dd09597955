#pragma once
// What the build and upgrade tutorials of the buildings share on top of the handler base: one guard
// around the whole flow, the limits the flow takes from the settlement, the handles of the step under
// way, the waits for a popup and for its outcome, and the end.
//
// A concrete base writes its steps in Flow(). When Flow() returns, the tutorial is recorded as passed
// (only then: an interrupted run is not stored) and stops; the clock and the counts stay as the flow
// left them, for the next tutorial to set.
//
// A failure of the flow (an error in a hook included) is one error line naming the tutorial and its
// step, then the whole stop: locks released, lifted elements put back, the clock ticking again, the
// order, daily-task and quest counts as they were before the tutorial, the view gone; nothing is
// stored, so the tutorial runs again at the next start. A stop from outside restores the same.
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IPopup.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/handlers/building_base/BuildingTutorialView.h"
#include "game/tutorials/handlers/upgrade_base/TutorialLimits.h"
#include "game/tutorials/presentation/BaseTutorial.h"
#include "game/ui/indicators/rewards/ScopedInputLock.h"

namespace game {

template <typename TView, typename TEvent> class BuildingTutorialFlow : public BaseTutorial<TView, TEvent> {
    static_assert(std::is_base_of_v<BuildingTutorialView, TView>, "a building tutorial view");
    using Base = BaseTutorial<TView, TEvent>;

public:
    static constexpr const char* FailedLine = "The tutorial '{0}' failed at '{1}': {2}";

    void ForceStop() override {
        // Stopped before its end: the tutorial gives the settlement back as it found it.
        if (!_finished && !this->IsStopping()) _limits.Restore();
        // The limits stay for the next link after a normal end; the clock never does.
        _limits.GiveClockBack();
        Base::ForceStop();
    }

protected:
    static constexpr double DialogSeconds = 5;
    // Frames in which an action asked for as a popup hides (a build, an upgrade) still counts.
    static constexpr int SettleFrames = 10;

    // The services of the end and of the limits; taskService may be null (no order limits then).
    void ConstructFlow(eng::di::Container& container, std::shared_ptr<ITutorialPassService> passService,
                       std::shared_ptr<ITaskService> taskService, std::shared_ptr<IEcsContext> ecsContext) {
        Base::Construct(container);
        _passService = std::move(passService);
        _limits = TutorialLimits(container, std::move(taskService), std::move(ecsContext));
    }

    // The identifier recorded as passed.
    [[nodiscard]] virtual std::string TutorialKey() const = 0;
    // The tutorial's steps; the end (pass and stop) follows when it returns.
    virtual eng::async::Task<> Flow() = 0;

    void Start() override { eng::async::Forget(Run()); }

    // The first of a delay and a tap on one of the view's skip zones.
    eng::async::Task<> DialogWait(double seconds) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto delay = eng::async::Delay(seconds, eng::TimeKind::Scaled, Token());
        auto tap = eng::async::FirstValue(View().OnZoneClicked(), Token());
        auto first = eng::async::WhenAny(delay, tap);
        co_await first;
        ThrowIfStopped(alive);
    }

    // A dialog held for 5 s or a tap, then hidden; nothing without a dialog.
    eng::async::Task<> Speak(BuildingTutorialView::DialogHandle dialog) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        if (!dialog) co_return;
        auto wait = DialogWait(DialogSeconds);
        co_await wait;
        auto hidden = dialog->Hide(false);
        co_await hidden;
        ThrowIfStopped(alive);
    }

    // The clock stopped, then the view made and shown under an input lock.
    eng::async::Task<> StopClockAndPrepareView() {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        _limits.StopClock();
        SetStep("view");
        ScopedInputLock lock(this);
        auto prepare = this->PrepareView();
        co_await prepare;
        ThrowIfStopped(alive);
    }

    // Under an input lock, until the task service has had its first sync.
    eng::async::Task<> WaitFirstSync(ITaskService& taskService) {
        ScopedInputLock lock(this);
        auto synced = eng::async::WaitUntil([&taskService] { return taskService.FirstSynced(); }, Token());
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
                [&popup, &orElse] { return popup.Get() != nullptr || (orElse && orElse()); }, Token());
            co_await shown;
        }
        ThrowIfStopped(alive);
        co_return popup.Get();
    }

    // Sets the flag once the popup has hidden; watched until the step's handles are released.
    [[nodiscard]] std::shared_ptr<bool> WatchHidden(IPopup& popup) {
        auto hidden = std::make_shared<bool>(false);
        popup.OnPopupHidden().Subscribe([hidden](IPopup*) { *hidden = true; }).AddTo(_stepHandles);
        return hidden;
    }

    // Once a popup is on its way out: true when done holds (also within a few frames after the popup
    // hid, the time an action asked for by the popup's button takes), false when it closed without.
    template <typename T>
    eng::async::Task<bool> Outcome(eng::ObjectRef<T> popup, std::shared_ptr<bool> hidden,
                                   std::function<bool()> done) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto settled =
            eng::async::WaitUntil([&popup, &hidden, &done] { return done() || *hidden || !popup; }, Token());
        co_await settled;
        if (!done()) {
            // A copy: the losing wait outlives this frame until the stop cancels it.
            auto landed = eng::async::WaitUntil([done] { return done(); }, Token());
            auto frames = eng::async::Frames(SettleFrames, Token());
            auto first = eng::async::WhenAny(landed, frames);
            co_await first;
        }
        ThrowIfStopped(alive);
        co_return done();
    }

    [[nodiscard]] TView& View() const {
        TView* view = this->UiHandler.Get();
        if (!view) throw std::runtime_error("the view is gone");
        return *view;
    }
    [[nodiscard]] eng::async::CancellationToken Token() { return this->CancellationTokenSource().Token(); }
    void ThrowIfStopped(const std::shared_ptr<bool>& alive) const {
        if (!*alive || this->IsStopping()) throw eng::async::OperationCanceled();
    }
    [[nodiscard]] TutorialLimits& Limits() { return _limits; }
    // Lifts, pointer handles and subscriptions of the step under way; released at its end and on failure.
    [[nodiscard]] eng::rx::CompositeDisposable& StepHandles() { return _stepHandles; }
    void SetStep(std::string step) { _step = std::move(step); }

private:
    eng::async::Task<> Run() {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        std::string failure;
        try {
            auto flow = Flow();
            co_await flow;
            ThrowIfStopped(alive);
            _finished = true;
            // The next tutorial of the chain may start inside the mark.
            _passService->MarkTutorialPassed(TutorialKey());
            if (!*alive) co_return;
            this->ForceStop();
            co_return;
        } catch (const eng::async::OperationCanceled&) {
            // Stopped from outside: the stop has done (or is doing) everything.
            if (!*alive || this->IsStopping()) co_return;
            failure = "cancelled";
        } catch (const std::exception& e) {
            if (!*alive || this->IsStopping()) co_return;
            failure = e.what();
        }
        Fail(failure);
    }

    void Fail(const std::string& what) {
        eng::Log::Error(FailedLine, TutorialKey(), _step, what);
        _stepHandles.Clear();
        TouchLocker::UnlockAll(static_cast<const void*>(this));
        if (TView* view = this->UiHandler.Get()) TouchLocker::UnlockAll(view);
        this->ForceStop();
    }

    std::shared_ptr<ITutorialPassService> _passService;
    TutorialLimits _limits;
    eng::rx::CompositeDisposable _stepHandles;
    std::string _step = "start";
    bool _finished = false;
};

} // namespace game
