#pragma once
// A show handler of the notified-elements queue: which item kinds it shows, and the showing itself,
// which completes when the item has been shown to the end.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"

namespace game {

// What the queue does with an entry once its handler has finished: remove it, or leave it in the
// saved queue and pass over it for the rest of the session (it comes again at the next start).
enum class ProcessOutcome { Handled, SetAside };

class BaseProcessHandler {
public:
    virtual ~BaseProcessHandler() = default;
    // True for the item kinds (and kinds derived from them) this handler shows; false for none.
    [[nodiscard]] virtual bool IsProcess(const NotifiedElementQueueItem* element) const = 0;
    // Ends with OperationCanceled when the token is cancelled before the showing has finished.
    [[nodiscard]] virtual eng::async::Task<ProcessOutcome>
    Process(std::shared_ptr<NotifiedElementQueueItem> e, eng::async::CancellationToken ct) = 0;
};

} // namespace game
