#pragma once
// What the board tutorials hold for the length of one step and give back when the step ends,
// normally or by an exception passing through it (a failure, or the handler's stop cancelling
// the step's wait).
//
//   {
//       eng::rx::ScopedDisposable lock(TouchLocker::Lock(this)); // released at the end of the scope
//       BoardHintsSilencer quiet(board);                   // the board's own hints stay off
//       ...
//   }
#include <functional>
#include <memory>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ScopedDisposable.h"
#include "game/tutorials/board/BoardLookup.h"

namespace game {

// Runs its action when the scope ends (once; Run runs it early).
class ScopeExit final {
public:
    explicit ScopeExit(std::function<void()> action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Run(); }
    void Run() {
        if (_action) std::exchange(_action, nullptr)();
    }

private:
    std::function<void()> _action;
};

// Every IntervalSeconds (scaled time, the first one interval after it is made) the board's own
// idle merge hints are stopped, until the silencer goes.
class BoardHintsSilencer final {
public:
    static constexpr double IntervalSeconds = 0.5;

    explicit BoardHintsSilencer(BoardRef board);
    BoardHintsSilencer(const BoardHintsSilencer&) = delete;
    BoardHintsSilencer& operator=(const BoardHintsSilencer&) = delete;
    ~BoardHintsSilencer() { Stop(); }
    void Stop() { _source.Cancel(); }

private:
    eng::async::CancellationTokenSource _source;
};

} // namespace game
