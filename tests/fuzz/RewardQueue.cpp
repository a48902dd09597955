// The saved queue of notices ("_notified_elements_"): read as the queue reads it at start, each
// reward's amount worked out as the gem and resource handlers do, then one notice put and the first
// handled, which writes the queue back; that text must read again whole.
#include <memory>
#include <string>

#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/ui/indicators/rewards/GemGiveHandler.h"
#include "game/ui/indicators/rewards/LocationResourcesRewardGiveHandler.h"
#include "game/ui/indicators/rewards/NotifiedElementsQueue.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

class FixedRate final : public game::IResourceRateProvider {
public:
    [[nodiscard]] float ResourceRate(const std::string&) const override { return 2.5f; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    auto storage = std::make_shared<eng::MemoryStorage>();
    storage->SetString(game::NotifiedElementsQueue::Key, game::fuzz::Text(data, size));
    const auto manager = std::make_shared<game::DataManager>(storage);
    game::NotifiedElementsQueue queue(manager);

    const game::GemGiveHandler gems(nullptr);
    const game::LocationResourcesRewardGiveHandler resources(nullptr, std::make_shared<FixedRate>());
    for (const auto& entry : queue.ElementsQueue()) {
        const auto* reward =
            dynamic_cast<const game::NotifiedRewardElementQueueItem*>(entry ? entry->data.get() : nullptr);
        if (!reward) continue;
        for (const game::RewardInfo& info : reward->rewards) {
            (void)gems.Calculate(info);
            (void)resources.Calculate(info);
        }
    }

    auto notice = std::make_shared<game::GoNextLocationQueueItem>();
    notice->nextLocation = "location-2";
    queue.Put(std::make_shared<game::QueueElementWrapper>(notice));
    const auto first = queue.ElementsQueue().front();
    queue.MarkHandled(first);
    const size_t kept = queue.ElementsQueue().size();

    // What was written back is the queue's own text: it reads whole, with the same entries.
    storage->DeleteKey(std::string(game::NotifiedElementsQueue::Key) +
                       game::NotifiedElementsQueue::CorruptSuffix);
    const game::NotifiedElementsQueue again(manager);
    if (again.ElementsQueue().size() != kept ||
        storage->HasKey(std::string(game::NotifiedElementsQueue::Key) +
                        game::NotifiedElementsQueue::CorruptSuffix))
        __builtin_trap();
    return 0;
}
