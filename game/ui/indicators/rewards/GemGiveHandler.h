#pragma once
// Gem rewards (key "gems" or "gem"): the amount is a number or "@" and an expression without
// placeholders; a positive amount is added to the gems.
#include <memory>

#include "engine/di/Deps.h"
#include "game/board/model/IGemService.h"
#include "game/ui/indicators/rewards/BaseHandler.h"

namespace game {

class GemGiveHandler final : public BaseHandler {
public:
    static constexpr const char* GemsKey = "gems";
    static constexpr const char* GemKey = "gem";
    static constexpr const char* ExpressionError = "Not Implemented VARIABLES FOR CALCULATION";

    using Inject = eng::di::Deps<IGemService>;
    explicit GemGiveHandler(std::shared_ptr<IGemService> gemService) : _gemService(std::move(gemService)) {}

    [[nodiscard]] bool ProcessSame(const std::string& reward, const std::string& count,
                                   const std::string& payload) const override;
    bool TryProcess(const ReadyRewardInfo& rewardInfo) override;
    [[nodiscard]] ReadyRewardInfo Calculate(const RewardInfo& rewardInfo) const override;

    [[nodiscard]] static bool IsGemReward(const std::string& key) { return key == GemsKey || key == GemKey; }

private:
    std::shared_ptr<IGemService> _gemService;
};

} // namespace game
