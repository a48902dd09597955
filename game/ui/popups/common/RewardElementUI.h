#pragma once
// The view of one reward inside a popup: the reward's medium icon under root and its amount. The
// amount is written through the payload's "formatter" when the payload is a JSON object whose
// "formatter" is a text, else through "{0:#1}". Filling again releases the icon of the earlier fill;
// so does the view's destruction.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "game/foundation/contracts/ReadyRewardInfo.h"
#include "game/foundation/ui/RewardIconsProvider.h"

namespace eng {
class GameObject;
class Text;
namespace rx {
class IDisposable;
}
} // namespace eng

namespace game {

class RewardElementUI final : public eng::Component {
public:
    static constexpr const char* DefaultFormat = "{0:#1}";

    using InjectMethod = eng::di::Deps<const RewardIconsProvider, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    void Fill(const ReadyRewardInfo& rewardInfo);
    // A null-free text: empty or blank is no payload, anything else is read as JSON.
    void Fill(const std::string& resourceKey, float count, const std::string& payload);
    void Fill(const std::string& resourceKey, float count, const nlohmann::json& payload);
    void FillCount(float count, const nlohmann::json& payload);

    // Set on the template.
    eng::Text* countLabel = nullptr;
    eng::GameObject* root = nullptr;

protected:
    void OnDestroy() override { Release(); }

private:
    void Release();

    std::shared_ptr<const RewardIconsProvider> _rewardIconsProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _spawned;
};

} // namespace game
