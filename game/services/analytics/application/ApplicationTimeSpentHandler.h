#pragma once
// The play-time ticker over a one-second interval of game time; seconds spent in the background
// (between a pause and the return) are not published. Needs a running App.
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "game/services/analytics/application/IApplicationTimeSendable.h"

namespace game {

class ApplicationTimeSpentHandler final : public IApplicationTimeSendable, public eng::rx::IDisposable {
public:
    ApplicationTimeSpentHandler();

    [[nodiscard]] eng::rx::Observable<int> OnSecondPassed() const override {
        return _secondWasPassed.AsObservable();
    }
    void StartListen() override { _isStarted = true; }
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

    // Ends the interval and the pause subscription.
    void Dispose() override;

private:
    eng::rx::Subject<int> _secondWasPassed;
    bool isPaused = false;
    bool _isStarted = false;
    int seconds = 0;
    eng::rx::Subscription _interval;
    eng::rx::Subscription _pause;
};

} // namespace game
