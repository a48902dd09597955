#pragma once
// The flow of a tutorial on top of the handler base: one guard around the steps, the limits the
// steps take from the settlement, the dialog waits a tap on a skip zone cuts, and the stop.
//
//   class t_last_TutorialHandler final : public LateTutorial<t_last_UITutorial> {
//       void Start() override { eng::async::Forget(Run(ShowTutorial())); }
//       ...
//   };
//
// A failure of the steps (an exception, or a cancellation the handler did not ask for) is one
// error line naming the tutorial (and the step under way, when the flow names its steps), then the
// whole stop: the step's handles released (lifted elements put back), the input locks of the
// handler and of its view released, the family's and the handler's own part (OnFailureStop), the
// limits given back, the view gone. Nothing is marked passed, so the tutorial runs again at the
// next start. A stop from outside before the end (MarkFinished) gives the limits back too; after
// the end they stay for the next tutorial to set. The clock is given back at every stop.
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/gui/input/TouchLocker.h"
#include "game/tutorials/presentation/BaseTutorial.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/TutorialLimits.h"

namespace game {

template <typename TView, typename TEvent> class TutorialFlow : public BaseTutorial<TView, TEvent> {
    using Base = BaseTutorial<TView, TEvent>;

public:
    // {1} is " at '<step>'" when the flow names its steps, else empty.
    static constexpr const char* FailedLine = "The tutorial '{0}' failed{1}: {2}";
    using DialogHandle = std::shared_ptr<TutorialCharacterDialog::HideHandler>;

    void ForceStop() override {
        // Stopped before its end: the tutorial gives the settlement back as it found it.
        if (!_finished && !this->IsStopping()) _limits.Restore();
        // The limits stay for the next link after a normal end; the clock never does.
        _limits.GiveClockBack();
        Base::ForceStop();
    }

protected:
    static constexpr double DialogSeconds = 5;

    // The handler base and the limits; taskService and ecsContext may be null (no limits of theirs).
    void ConstructFlow(eng::di::Container& container, std::shared_ptr<ITaskService> taskService,
                       std::shared_ptr<IEcsContext> ecsContext) {
        Base::Construct(container);
        _limits = TutorialLimits(container, std::move(taskService), std::move(ecsContext));
    }

    // Which tutorial the error line names.
    [[nodiscard]] virtual std::string TutorialName() const = 0;
    // What the handler takes back itself after a failure (cameras, scene objects, its own counts).
    virtual void OnFailureStop() {}

    // The steps under the guard. A stop from outside ends them without more.
    eng::async::Task<> Run(eng::async::Task<> flow) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        std::string failure;
        try {
            co_await flow;
            if (*alive) _limits.GiveClockBack();
            co_return;
        } catch (const std::exception& e) {
            // A cancellation the handler did not ask for (no board, say) is a failure too.
            if (!*alive || this->IsStopping()) co_return;
            failure = e.what();
        } catch (...) {
            if (!*alive || this->IsStopping()) co_return;
            failure = "unknown error";
        }
        Fail(failure);
    }

    // The steps have reached their end: the limits stay for the next tutorial, whatever stops it now.
    void MarkFinished() { _finished = true; }
    [[nodiscard]] bool Finished() const { return _finished; }

    [[nodiscard]] TView& View() const {
        TView* view = this->UiHandler.Get();
        if (!view) throw std::runtime_error("the view is gone");
        return *view;
    }
    [[nodiscard]] eng::async::CancellationToken Token() { return this->CancellationTokenSource().Token(); }
    // Ends the step when the handler is stopping or gone: nothing of it may be used after that.
    void ThrowIfStopped(const std::shared_ptr<bool>& alive) const {
        if (!*alive || this->IsStopping()) throw eng::async::OperationCanceled();
    }

    // The first of seconds of scaled time and a tap on one of the view's skip zones; true when the
    // tap came first.
    eng::async::Task<bool> DialogWait(double seconds) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        const eng::async::CancellationToken token = Token();
        auto delay = eng::async::Delay(seconds, eng::TimeKind::Scaled, token);
        auto tap = eng::async::FirstValue(View().OnZoneClicked(), token);
        auto first = eng::async::WhenAny(delay, tap);
        const size_t chosen = co_await first;
        ThrowIfStopped(alive);
        co_return chosen == 1;
    }
    // A shown dialog held for seconds or until a tap, then hidden and waited for; nothing without a
    // dialog.
    eng::async::Task<> Speak(DialogHandle dialog, double seconds = DialogSeconds) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        if (!dialog) co_return;
        auto wait = DialogWait(seconds);
        co_await wait;
        auto hidden = dialog->Hide(false);
        co_await hidden;
        ThrowIfStopped(alive);
    }

    // One element pointed at for seconds: lifted (put back at the step's end, or at a failure),
    // shown (show() yields the pointer's handle) under an input lock, looked at, then the pointer
    // released and hidden (hide(), under an input lock when lockedHide).
    template <typename TShow, typename THide>
    eng::async::Task<> PointAt(eng::GameObject* element, TShow show, double seconds, THide hide,
                               bool lockedHide) {
        const std::shared_ptr<bool> alive = this->AliveFlag();
        auto lift = TutorialHelpers::Overlay(element);
        eng::rx::AddTo(lift, _stepHandles);
        std::shared_ptr<eng::rx::IDisposable> pointer;
        {
            ScopedInputLock lock(this);
            auto shown = show();
            pointer = co_await shown;
            ThrowIfStopped(alive);
        }
        auto look = eng::async::Delay(seconds, eng::TimeKind::Scaled, Token());
        co_await look;
        {
            std::optional<ScopedInputLock> lock;
            if (lockedHide) lock.emplace(this);
            if (pointer) pointer->Dispose();
            auto hidden = hide();
            co_await hidden;
            ThrowIfStopped(alive);
        }
        lift->Dispose();
    }

    [[nodiscard]] TutorialLimits& Limits() { return _limits; }
    // Lifts, pointer handles and subscriptions of the step under way; released at its end and on failure.
    [[nodiscard]] eng::rx::CompositeDisposable& StepHandles() { return _stepHandles; }
    // The step the error line names; none: the line names the tutorial only.
    void SetStep(std::string step) { _step = std::move(step); }

private:
    void Fail(const std::string& what) {
        eng::Log::Error(FailedLine, TutorialName(), _step.empty() ? std::string() : " at '" + _step + "'",
                        what);
        _stepHandles.Clear();
        // Locks taken by address (ScopedInputLock) and as an engine object alike.
        TouchLocker::UnlockAll(static_cast<const void*>(this));
        TouchLocker::UnlockAll(static_cast<const eng::Component*>(this));
        if (TView* view = this->UiHandler.Get()) {
            TouchLocker::UnlockAll(static_cast<const void*>(view));
            TouchLocker::UnlockAll(static_cast<const eng::Component*>(view));
        }
        OnFailureStop();
        this->ForceStop();
    }

    TutorialLimits _limits;
    eng::rx::CompositeDisposable _stepHandles;
    std::string _step;
    bool _finished = false;
};

} // namespace game
