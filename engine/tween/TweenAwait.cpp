#include "engine/tween/TweenAwait.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"

namespace eng::tween {

async::Task<> AwaitCompletion(std::shared_ptr<Tween> tween, async::CancellationToken token) {
    if (!tween) {
        Log::Error("Tween: cannot await a null tween");
        return async::Task<>::Completed();
    }
    // Not a coroutine: the task is a completion source the tween's end completes, so nothing is left
    // suspended here when the flow that awaits it goes away.
    async::TaskCompletionSource<> done;
    auto registration = std::make_shared<async::CancellationRegistration>();
    tween->WhenEnded([done, registration](bool) mutable {
        registration->Dispose();
        done.TrySetResult();
    });
    if (token.CanBeCanceled() && !done.IsCompleted()) {
        // A token cancelled already kills the tween at once, inside Register.
        *registration = token.Register([weak = std::weak_ptr<Tween>(tween)] {
            if (const auto alive = weak.lock()) alive->Kill(false);
        });
    }
    return done.GetTask();
}

} // namespace eng::tween
