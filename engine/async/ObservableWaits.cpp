#include "engine/async/ObservableWaits.h"

#include "engine/async/FrameWaits.h"

namespace eng::async::detail {

Task<> WaitTriggerFlag(std::shared_ptr<bool> handled, rx::Subscription subscription,
                       CancellationToken token) {
    // Built before the co_await: GCC 12 destroys a lambda temporary inside a co_await expression twice.
    auto wait = WaitUntil([handled] { return *handled; }, std::move(token));
    try {
        co_await wait;
    } catch (const OperationCanceled&) {
        // Cancelling ends the trigger wait quietly.
    }
    subscription.Dispose();
}

} // namespace eng::async::detail
