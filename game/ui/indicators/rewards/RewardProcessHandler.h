#pragma once
// Shows gained rewards and gives them: the reward items of the notified-elements queue, and the
// "give" messages of the bus "_ingame_rewards_". A "give" message is shown and given at once, not in
// the queue's turn, but its item is put in the saved queue first (in the commit of what earned it)
// and marked handled once given (in the commit of the resources it gave): a game killed between the
// two shows and gives it at the next start, through the queue.
//
// A reward item: input locked for its delay (at most 10 s of game time) when it has one; each
// reward worked out by the reward give handler and kept unless its payload is not JSON or its
// amount is 0 (a reward with an empty payload is always kept; {"whole": true} cuts the amount to a
// whole number first); the kept rewards shown in the reward overlay and given once it has hidden,
// each reported as "reward" to the analytics. A showing that fails is one error line and the
// rewards are given without it, as they are while the game has no overlay popup.
#include <memory>
#include <set>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/foundation/contracts/RewardBusData.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "game/ui/indicators/rewards/BaseProcessHandler.h"

namespace game {

class RewardProcessHandler final : public BaseProcessHandler,
                                   public eng::rx::IDisposable,
                                   public std::enable_shared_from_this<RewardProcessHandler> {
public:
    // The delay of a "give" message, and the longest delay of any item.
    static constexpr float GiveDelay = 1;
    static constexpr float MaxDelay = 10;
    static constexpr const char* WholeMember = "whole";

    using Inject = eng::di::Deps<IRewardGiveHandler, IAnalyticsAdapter, IEventBusesProvider>;
    RewardProcessHandler(std::shared_ptr<IRewardGiveHandler> rewardGiveHandler,
                         std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
                         std::shared_ptr<IEventBusesProvider> buses, eng::di::Container* diContainer);

    // Takes the "give" messages from now until Dispose; their flows stop when ct is cancelled.
    void StartListening(eng::async::CancellationToken ct);
    void Dispose() override;

    [[nodiscard]] bool IsProcess(const NotifiedElementQueueItem* element) const override;
    [[nodiscard]] eng::async::Task<ProcessOutcome> Process(std::shared_ptr<NotifiedElementQueueItem> e,
                                                           eng::async::CancellationToken ct) override;

    // The rewards worked out and filtered as the overlay shows them.
    [[nodiscard]] std::vector<ReadyRewardInfo> CalculateRewards(const std::vector<RewardInfo>& rewards) const;
    // True while the entry is a "give" message being shown and given outside the queue's turn.
    [[nodiscard]] bool IsGiving(const QueueElementWrapper* entry) const { return _giving.contains(entry); }

private:
    void OnGive(const std::shared_ptr<RewardBusData>& data);
    // True when the overlay was shown and has hidden; false when there is none to show.
    [[nodiscard]] eng::async::Task<bool> ShowOverlay(std::vector<ReadyRewardInfo> rewards,
                                                     eng::async::CancellationToken ct);
    void Give(const std::vector<ReadyRewardInfo>& rewards, const std::string& source);
    [[nodiscard]] static eng::async::Task<> GiveQueued(std::shared_ptr<RewardProcessHandler> self,
                                                       std::shared_ptr<INotifiedElementsQueue> queue,
                                                       INotifiedElementsQueue::Entry entry,
                                                       eng::async::CancellationToken ct);
    [[nodiscard]] static eng::async::Task<ProcessOutcome>
    Run(std::shared_ptr<RewardProcessHandler> self, std::shared_ptr<NotifiedRewardElementQueueItem> item,
        eng::async::CancellationToken ct);

    std::shared_ptr<IRewardGiveHandler> _rewardGiveHandler;
    std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
    std::shared_ptr<IEventBusesProvider> _buses;
    eng::di::Container* _diContainer;
    eng::async::CancellationToken _listenToken;
    eng::rx::Subscription _giveSubscription;
    std::set<const QueueElementWrapper*> _giving;
};

} // namespace game
