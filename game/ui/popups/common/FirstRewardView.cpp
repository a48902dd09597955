/*
 * Fills a reward row from the first entry of a list, taking the label and the icon as separate
 * steps, so a missing service skips its own step and not the other.
 */
#include "game/ui/popups/common/FirstRewardView.h"

#include "game/foundation/assets/RAddressables.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/popups/common/PopupSteps.h"

namespace game::FirstRewardView {

void Fill(const std::vector<RewardElementDTO>& rewards, const Services& services, eng::Text* amountLabel,
          eng::GameObject* iconRoot, eng::rx::CompositeDisposable& group,
          std::vector<std::shared_ptr<eng::rx::IDisposable>>& icons) {
    if (rewards.empty()) return;
    const RewardElementDTO& first = rewards.front();
    const RewardInfo info{first.key, first.count, first.payload};
    if (services.rewardGiveHandler) {
        // The label shows the count Calculate returns, which may differ from the raw count in the
        // list.
        const ReadyRewardInfo ready = services.rewardGiveHandler->Calculate(info);
        PopupSteps::SetText(amountLabel, Formatter::Format(AmountFormat, ready.count));
    }
    const TemplateReference* icon =
        services.rewardIconsProvider ? services.rewardIconsProvider->GetMedium(first.key) : nullptr;
    // The handle is appended and earlier ones are left alone, so the caller disposes of them
    // before filling the row again.
    if (icon && services.assets && iconRoot)
        icons.push_back(RAddressables(services.assets).InstantiateAsync(*icon, iconRoot, group));
}

} // namespace game::FirstRewardView
