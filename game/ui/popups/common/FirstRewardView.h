#pragma once
// The first reward of a list as a row shows it: its worked-out amount as "x{0:#1}" and its medium
// icon under the row's icon root. An empty list shows nothing and leaves the label as it was. The
// icon's load is tied to the row's subscription group (clearing the group cancels a load still
// running) and its handle kept so that the row can give the instance back.
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/contracts/RewardElementDTO.h"

namespace eng {
class GameObject;
class Text;
namespace assets {
class AssetDatabase;
}
} // namespace eng

namespace game {

class IRewardGiveHandler;
class RewardIconsProvider;

namespace FirstRewardView {

inline constexpr const char* AmountFormat = "x{0:#1}";

struct Services {
    IRewardGiveHandler* rewardGiveHandler = nullptr;
    const RewardIconsProvider* rewardIconsProvider = nullptr;
    std::shared_ptr<eng::assets::AssetDatabase> assets;
};

void Fill(const std::vector<RewardElementDTO>& rewards, const Services& services, eng::Text* amountLabel,
          eng::GameObject* iconRoot, eng::rx::CompositeDisposable& group,
          std::vector<std::shared_ptr<eng::rx::IDisposable>>& icons);

} // namespace FirstRewardView

} // namespace game
