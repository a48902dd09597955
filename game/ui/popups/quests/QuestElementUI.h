#pragma once
// One quest in the quests tab: its description, first reward, progress as a text and a bar, and
// "go" while the bar is not full or "take" once it is. The bar starts at the progress the player
// last saw (kept per quest under its location + id) and fills up to the real one after a short
// wait; the new value is kept at once, so a window closed during the wait shows it the next time.
// The bar never moves down. A row grows in when its quest is listed and shrinks away when its
// reward is taken; the quests tab destroys it.
#include "engine/assets/AssetDatabase.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/location/quests/QuestFollowService.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/render/AnimationCurve.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "game/meta/quests/IQuestService.h"

namespace eng {
class GameObject;
class LayoutElement;
class Slider;
class Text;
class Transform;
} // namespace eng

namespace game {

class Button;

class QuestElementUI final : public eng::Component, public eng::rx::IDisposable {
public:
    static constexpr const char* ProgressFormat = "{0:#1}/{1:#1}";
    static constexpr float FillDelay = 0.3f;
    static constexpr float FillDuration = 0.3f;
    static constexpr float ClaimScaleDuration = 0.6f;
    static constexpr float CollapseDuration = 0.2f;

    using InjectMethod = eng::di::Deps<IRewardGiveHandler, IQuestService, IQuestFollowService,
                                       const RewardIconsProvider, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<IRewardGiveHandler> rewardGiveHandler,
                   std::shared_ptr<IQuestService> questService,
                   std::shared_ptr<IQuestFollowService> questFollowService,
                   std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    void Initialize(QuestPtr questModel, std::shared_ptr<IQuestVisualProgressService> questVisual);
    void PlayAppear();
    // Clicks by code through the buttons' own click handling, when the button is shown.
    void TryClaim();
    void TryGo();
    [[nodiscard]] eng::Transform* GoButtonRoot() const;
    [[nodiscard]] const QuestPtr& Model() const { return _model; }
    // The quest, once per press of take, before its reward is collected.
    [[nodiscard]] eng::rx::Observable<QuestPtr> OnClaim() const { return _onClaim.AsObservable(); }
    // Gives back the reward icon, ends the subscriptions and destroys the row.
    void Dispose() override;

    // Set on the template.
    Button* goButton = nullptr;
    Button* takeButton = nullptr;
    eng::Text* rewardLabel = nullptr;
    eng::Text* titleLabel = nullptr;
    eng::Text* progressLabel = nullptr;
    eng::GameObject* iconResourceRoot = nullptr;
    eng::AnimationCurve curveX;
    eng::AnimationCurve curveY;
    eng::AnimationCurve curveXAppear;
    eng::AnimationCurve curveYAppear;
    eng::LayoutElement* layoutElement = nullptr;
    eng::Slider* slider = nullptr;

protected:
    void OnDestroy() override;

private:
    void FillReward(const std::vector<RewardElementDTO>& rewards);
    void FillInfo(const std::string& description);
    void FillSlider(const QuestPtr& quest);
    void OnProgress(float progress);
    void ListenSlider();
    void AnimateClaim();
    void Claim();
    void Follow();
    void ShowButtons(float value);
    [[nodiscard]] float CollapsedHeight() const;
    void KillTweens();

    std::shared_ptr<IRewardGiveHandler> _rewardGiveHandler;
    std::shared_ptr<IQuestService> _questService;
    std::shared_ptr<IQuestFollowService> _questFollowService;
    std::shared_ptr<const RewardIconsProvider> _rewardIconsProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    eng::rx::Subject<QuestPtr> _onClaim;
    eng::rx::CompositeDisposable _disposable;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _gameObjectWrappers;
    QuestPtr _model;
    std::shared_ptr<IQuestVisualProgressService> _questVisual;
    std::string _key;
    float _start = 0;
};

} // namespace game
