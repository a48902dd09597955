#pragma once
// One flying icon of the reward overlay: it loads the reward's huge icon under itself, appears
// (opacity and scale along their curves), stands a moment, then flies to the HUD counter of its
// resource (5 world units up where none is shown) while it shrinks and, at the end, fades. Every tween of the
// icon targets its canvas group, so stopping the group's tweens stops them all. Each step ends its completion
// source when it is over.
#include "engine/assets/AssetDatabase.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Math.h"
#include "engine/di/Deps.h"
#include "engine/render/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "game/foundation/contracts/ReadyRewardInfo.h"

namespace eng {
class CanvasGroup;
class GameObject;
namespace rx {
class IDisposable;
}
} // namespace eng

namespace game {

class FlyRewardElementUI final : public eng::Component {
public:
    // Without a counter of the reward's resource on screen, the icon rises this far as it fades.
    static constexpr float FlyHeight = 5;
    static constexpr const char* EnergyResource = "gr_energy.global";
    static constexpr const char* GemsResource = "gems";
    static constexpr const char* GemResource = "gem";

    using InjectMethod = eng::di::Deps<const RewardIconsProvider, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    // Starts loading the reward's huge icon; false when the reward has none.
    bool Initialize(const ReadyRewardInfo& element);
    eng::async::TaskCompletionSource<> Show(bool immediately);
    eng::async::TaskCompletionSource<> Hide(bool immediately);
    eng::async::TaskCompletionSource<> FlyToPosition();

    // The loaded icon, null until it has arrived.
    [[nodiscard]] eng::GameObject* Instance() const { return _instance; }

    // Set on the template.
    eng::CanvasGroup* cg = nullptr;
    eng::AnimationCurve appearAlphaCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve appearScaleCurve = eng::AnimationCurve::Linear(0, 0.5f, 1, 1);
    float appearDuration = 0.25f;
    float standDuration = 0.3f;
    // Whole for most of the way, so the icon is seen reaching its counter.
    eng::AnimationCurve flyAlphaCurve = eng::AnimationCurve(
        {eng::Keyframe{0, 0, 0, 0}, eng::Keyframe{0.75f, 0, 0, 4}, eng::Keyframe{1, 1, 4, 0}});
    eng::AnimationCurve flyScaleCurve = eng::AnimationCurve::Linear(0, 0, 1, 0.5f);
    eng::AnimationCurve flyXCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve flyYCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    float flyDuration = 0.5f;

protected:
    void OnDestroy() override;

private:
    void StopTweens() const;
    void SetScale(float factor);
    eng::async::Task<> LoadIcon(ReadyRewardInfo element);
    // The middle of the HUD counter that shows the reward's resource (the gems', the energy's).
    [[nodiscard]] static std::optional<eng::Vector3> CounterOf(const std::string& element);

    std::shared_ptr<const RewardIconsProvider> _rewardIconsProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    eng::GameObject* _instance = nullptr;
    std::string _element;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _spawnedElements;
};

} // namespace game
