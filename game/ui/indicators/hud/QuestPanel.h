#pragma once
// The quest panel of the main screen and the quest pointer, both switched on by the feature
// QuestHelper.
//
//   QuestUiController       the first quest to show: its description and "3/5" progress (the
//                           complete colour and sign once done), refreshed every 0.5 s; a button
//                           slides the panel in and out over 0.5 s
//   FirstQuestFollowHelper  a finger over the place where the first quest is done (a building in
//                           the world, or the expedition corner of the main screen); it fades in
//                           after `delay` seconds of world view and out at once on a building view
//
// Each start of the feature ends what the previous start began, so after off and on one tap of
// the panel's button toggles once.
#include <memory>

#include "engine/core/Math.h"
#include "engine/di/Deps.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/location/quests/QuestFollowService.h"
#include "game/meta/quests/IQuestService.h"

namespace eng {
class Camera;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
namespace di {
class Container;
}
} // namespace eng

namespace game {

class Button;
class CameraStateController;

class QuestUiController final : public eng::Component {
public:
    static constexpr double FillPeriodSeconds = 0.5;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr const char* ProgressFormat = "{0:#1}/{1:#1}";

    using InjectMethod = eng::di::Deps<IQuestService, IAvailableFeature>;
    void Construct(std::shared_ptr<IQuestService> questService,
                   std::shared_ptr<IAvailableFeature> availableFeature);

    void StartHandle();
    void Show();
    void Hide();
    void Fill();
    [[nodiscard]] bool IsShowed() const { return _isShowed; }

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::GameObject> moveRoot;
    eng::ObjectRef<eng::GameObject> showedAnchor;
    eng::ObjectRef<eng::GameObject> hidedAnchor;
    eng::ObjectRef<eng::GameObject> left;  // active while hidden
    eng::ObjectRef<eng::GameObject> right; // active while shown
    eng::ObjectRef<Button> trigButton;
    bool openByDefault = true;
    eng::Color completeTextColor{0.45f, 0.9f, 0.45f, 1};
    eng::Color notCompleteTextColor = eng::Color::White();
    eng::ObjectRef<eng::Text> description;
    eng::ObjectRef<eng::Text> progressLabel;
    eng::ObjectRef<eng::GameObject> completeRoot;
    eng::ObjectRef<eng::CanvasGroup> canvasGroup;

protected:
    void OnDestroy() override;

private:
    void SlideTo(const eng::ObjectRef<eng::GameObject>& anchor);

    bool _isShowed = false;
    std::shared_ptr<IQuestService> _questService;
    eng::rx::CompositeDisposable _disposable;
    // What the running start began: the refresh and the button's subscription.
    eng::rx::CompositeDisposable _handleDisposable;
};

class FirstQuestFollowHelper final : public eng::Component {
public:
    static constexpr float FadeOutSeconds = 0.3f;
    static constexpr float FadeInSeconds = 0.8f;

    using InjectMethod =
        eng::di::DepsWithContainer<IQuestService, IQuestFollowService, IEcsContext, IAvailableFeature>;
    void Construct(std::shared_ptr<IQuestService> questService,
                   std::shared_ptr<IQuestFollowService> questFollowService,
                   std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<IAvailableFeature> availableFeature, eng::di::Container& container);
    // The two location cameras (the container's, or a test's).
    void SetCameras(eng::Camera* inGameCamera, eng::Camera* uiCamera);

    void StartHandle();
    void ConfigureForModel(const QuestPtr& model, eng::rx::CompositeDisposable& group);
    std::shared_ptr<eng::rx::CompositeDisposable> HandleWorld(eng::Transform* position);
    std::shared_ptr<eng::rx::CompositeDisposable> HandleUI(eng::Transform* position);
    // The UI point over a world point, at the pointer's own depth.
    [[nodiscard]] eng::Vector3 World2UI(eng::Vector3 world) const;

    [[nodiscard]] const QuestPtr& Model() const { return _model.Value(); }

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::GameObject> elementPositionizer;
    eng::ObjectRef<eng::CanvasGroup> fingerCanvas;
    eng::ObjectRef<eng::GameObject> expeditionsRoot;
    eng::ObjectRef<CameraStateController> cameraStateController;
    float delay = 5;

protected:
    void OnDestroy() override;

private:
    void Fade(float alpha, float seconds);
    std::shared_ptr<eng::rx::CompositeDisposable> Follow(eng::Transform* position, bool world);

    eng::ObjectRef<eng::Camera> _gameCamera;
    eng::ObjectRef<eng::Camera> _uiCamera;
    std::shared_ptr<IQuestService> _questService;
    std::shared_ptr<IQuestFollowService> _questFollowService;
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::rx::ReactiveProperty<QuestPtr> _model{nullptr};
    eng::rx::ReactiveProperty<bool> onIdle{false};
    eng::rx::CompositeDisposable _disposable;
    // The subscriptions of the running pointer, ended by the next start.
    eng::rx::CompositeDisposable _handleDisposable;
    eng::rx::CompositeDisposable _waitDisposable;
    eng::rx::CompositeDisposable _taskDisposable;
    eng::rx::CompositeDisposable _disposables;
};

} // namespace game
