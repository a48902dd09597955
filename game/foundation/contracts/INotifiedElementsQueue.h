#pragma once
// The location's saved queue of notices shown to the player one at a time (rewards, a reached
// star, the move to the next location). Producers wrap an item and put it; queue processing takes
// the first entry and marks it handled once it has been shown. Entries are told apart by identity.
#include <list>
#include <memory>

#include "game/foundation/contracts/NotifiedElementQueueItem.h"

namespace game {

// One entry of the queue. The producer sets data before Put; an unset item is shown as nothing.
class QueueElementWrapper final {
public:
    QueueElementWrapper() = default;
    explicit QueueElementWrapper(std::shared_ptr<NotifiedElementQueueItem> item) : data(std::move(item)) {}

    std::shared_ptr<NotifiedElementQueueItem> data;
};

class INotifiedElementsQueue {
public:
    using Entry = std::shared_ptr<QueueElementWrapper>;

    virtual ~INotifiedElementsQueue() = default;
    // The entries in queue order, the next to show first; a live view.
    [[nodiscard]] virtual const std::list<Entry>& ElementsQueue() const = 0;
    // Appends the entry and saves the whole queue at once.
    virtual void Put(Entry elementQueueItem) = 0;
    // Removes that very entry and saves; an entry not in the queue changes and writes nothing.
    virtual void MarkHandled(const Entry& elementQueueItem) = 0;
};

} // namespace game
