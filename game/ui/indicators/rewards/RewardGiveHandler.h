#pragma once
// The location's reward give handler: the gem handler, then the location-resource handler, both
// made through the location's container. Disposing it empties the list: every amount is 0 and
// nothing is given from then on.
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/ui/indicators/rewards/BaseHandler.h"

namespace game {

class RewardGiveHandler final : public IRewardGiveHandler, public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<>;
    explicit RewardGiveHandler(eng::di::Container* container);
    // The handlers as given, in lookup order.
    explicit RewardGiveHandler(std::vector<std::shared_ptr<BaseHandler>> handlers)
        : _handlers(std::move(handlers)) {}

    [[nodiscard]] ReadyRewardInfo Calculate(const RewardInfo& rewardInfo) override;
    bool Process(const ReadyRewardInfo& rewardInfo) override;
    void Dispose() override { _handlers.clear(); }

private:
    std::vector<std::shared_ptr<BaseHandler>> _handlers;
};

} // namespace game
