#pragma once
// What the first tutorials of the game share over the handler base: a view that must still be
// there, a step that ends once the handler stops, the dialog waits (the first of a delay and a tap
// on one of the view's skip zones), and the whole stop after a failure.
//
// The stop after a failure writes one error line naming the tutorial and its step, puts back every
// lifted element, releases the input locks of the handler and of its view, runs the handler's own
// part (OnFailureStop) and stops the handler: nothing is marked passed, so the tutorial runs again
// at the next start. Any stop before the flow's end (a failure, or a stop from outside) takes back
// the limits the flow set (quests, daily tasks, orders) and lets the clock tick again; after the
// end they stay for the next tutorial to set.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/handlers/upgrade_base/TutorialLimits.h"
#include "game/tutorials/presentation/BaseTutorial.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace game {

template <typename TView>
class GuidedTutorial : public BaseTutorial<TView, TutorialEvents::BaseTutorialCompleteEvent> {
public:
    static constexpr const char* FailedLine = "The tutorial '{0}' failed at '{1}': {2}";
    using DialogHandle = std::shared_ptr<TutorialCharacterDialog::HideHandler>;

    void ForceStop() override {
        // Stopped before its end: the settlement gets its clock and its counts back.
        if (!_finished && !this->IsStopping()) GiveBackLimits();
        // The counts stay for the next link after a normal end; the clock never does.
        GiveClockBack();
        BaseTutorial<TView, TutorialEvents::BaseTutorialCompleteEvent>::ForceStop();
    }

protected:
    // The flow has reached its end: the limits stay for the next tutorial, whatever stops it now.
    void MarkFinished() { _finished = true; }

    // The tutorial's identifier, for the failure line.
    [[nodiscard]] virtual const char* Identifier() const = 0;
    // What the handler takes back itself after a failure (cameras, scene objects).
    virtual void OnFailureStop() {}

    [[nodiscard]] TView& View() const {
        TView* view = this->UiHandler.Get();
        if (!view) throw std::runtime_error("the view is gone");
        return *view;
    }
    // Ends the step when the handler is stopping or gone: nothing of it may be used after that.
    void ThrowIfStopped(const std::shared_ptr<bool>& alive) const {
        if (!*alive || this->IsStopping()) throw eng::async::OperationCanceled();
    }
    [[nodiscard]] eng::async::CancellationToken Token() { return this->CancellationTokenSource().Token(); }

    eng::async::Task<> DialogWait(double seconds) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        const eng::async::CancellationToken token = Token();
        auto delay = eng::async::Delay(seconds, eng::TimeKind::Scaled, token);
        auto tap = eng::async::FirstValue(View().OnZoneClicked(), token);
        auto first = eng::async::WhenAny(delay, tap);
        co_await first;
        ThrowIfStopped(alive);
    }
    // A dialog wait, then the dialog hidden (not at once) and waited for.
    eng::async::Task<> Speak(DialogHandle hide, double seconds) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto wait = DialogWait(seconds);
        co_await wait;
        if (hide) {
            auto hidden = hide->Hide(false);
            co_await hidden;
        }
        ThrowIfStopped(alive);
    }

    // The meta context of the tutorial, remembered for the stop after a failure.
    // orders: the buildings that ask for orders (none: no building does).
    void LimitMeta(const std::shared_ptr<ITutorialContextAffector>& affector, int quests, int daily,
                   const std::optional<std::vector<std::string>>& orders) {
        _affector = affector;
        affector->SetQuestsCount(quests);
        affector->SetDailyOrdersCount(daily);
        affector->SetOrdersForBuildings(orders);
    }
    void StopClock(const std::shared_ptr<IEcsContext>& ecsContext) {
        _clock = ecsContext;
        TutorialLimits::SetClockTicking(*ecsContext, false);
    }
    // Active order counts set per building, reset after a failure.
    void LimitOrders(const std::shared_ptr<ITaskService>& taskService) { _orders = taskService; }

    // Runs the flow under the guard. A stop from outside ends it without more.
    eng::async::Task<> Guarded(eng::async::Task<> flow) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        std::string failure;
        try {
            co_await flow;
            co_return;
        } catch (const eng::async::OperationCanceled&) {
            if (!*alive || this->IsStopping()) co_return;
            failure = "cancelled";
        } catch (const std::exception& e) {
            if (!*alive || this->IsStopping()) co_return;
            failure = e.what();
        }
        FailureStop(failure);
    }

    // Lifted elements, put back at the end of their step or at a failure.
    eng::rx::CompositeDisposable _lifts;
    std::string _step = "first sync";

private:
    void FailureStop(const std::string& what) {
        eng::Log::Error(FailedLine, Identifier(), _step, what);
        _lifts.Clear();
        TouchLocker::UnlockAll(static_cast<const void*>(this));
        if (TView* view = this->UiHandler.Get()) TouchLocker::UnlockAll(view);
        OnFailureStop();
        this->ForceStop();
    }

    void GiveBackLimits() {
        if (const auto affector = _affector.lock()) {
            affector->ResetOrdersForBuildings();
            affector->ResetDailyOrdersCount();
            affector->ResetOrdersCount();
        }
        if (const auto orders = _orders.lock()) orders->ResetActiveOrdersCountForBuilding();
        GiveClockBack();
    }
    // Once: a later stop leaves the clock of the next tutorial alone.
    void GiveClockBack() {
        if (const auto clock = _clock.lock()) TutorialLimits::SetClockTicking(*clock, true);
        _clock.reset();
    }

    std::weak_ptr<ITutorialContextAffector> _affector;
    std::weak_ptr<ITaskService> _orders;
    std::weak_ptr<IEcsContext> _clock;
    bool _finished = false;
};

} // namespace game
