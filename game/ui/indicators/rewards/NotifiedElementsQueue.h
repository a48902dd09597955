#pragma once
// The location's queue of notices, kept under "_notified_elements_" (one key for every location) and
// written, and flushed, at every change, so that an item put shortly before the game ends is shown
// at the next start and one whose showing was cut short is shown again.
//
// Saved form: a JSON array of the entries in order, each {"data": item or null}; an item object
// starts with "$type", its class and module ("NotifiedRewardElementQueueItem, Hollowmere.Runtime"),
// followed by "source", "delay" and the fields of its class.
//
// A stored text that cannot be read whole (not JSON, an entry of another shape, a "$type" that is
// not one of the three item classes) is one error line naming the key; the text is copied aside
// under the key + ".corrupt" and the queue starts with the entries that could be read, which are
// saved at once in place of the text.
#include <list>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/json/TypeRegistry.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

class NotifiedElementsQueue final : public INotifiedElementsQueue {
public:
    static constexpr const char* Key = "_notified_elements_";
    static constexpr const char* CorruptSuffix = ".corrupt";
    // Written after each item's class name in its "$type".
    static constexpr const char* ModuleName = "Hollowmere.Runtime";

    using Inject = eng::di::Deps<IDataManager>;
    explicit NotifiedElementsQueue(std::shared_ptr<IDataManager> dataManager);

    [[nodiscard]] const std::list<Entry>& ElementsQueue() const override { return _elements; }
    void Put(Entry elementQueueItem) override;
    void MarkHandled(const Entry& elementQueueItem) override;

    // The "$type" of an item class: "ShowStarAddQueueItem, Hollowmere.Runtime".
    [[nodiscard]] static std::string TypeName(const char* className);
    // The three item classes under their "$type" names.
    [[nodiscard]] static const eng::json::TypeRegistry<NotifiedElementQueueItem>& Types();

private:
    void Load();
    void Save();

    std::shared_ptr<IDataManager> _dataManager;
    std::list<Entry> _elements;
};

} // namespace game
