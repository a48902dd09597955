#pragma once
// The first expedition: the main screen's expedition button switched on and pointed at until the
// player opens the expedition popup, the popup's rewards shown for a few seconds, its buttons
// lifted and pointed at until an expedition is under way, then "ExpeditionTutorial" marked passed
// (stored at once) and two closing speeches of three seconds each, after which the id is
// published and the handler stops. The day clock and the orders are left as they are.
//
// The id is published by the stop whatever ends the run once it was stored: a failure in the
// closing speeches, when the expedition is already under way, does not hold the chain back.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IExpeditionService.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/tutorials/board/ComponentTutorialHandler.h"
#include "game/tutorials/board/ComponentTutorialView.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace eng {
class Canvas;
class CanvasGroup;
class GameObject;
} // namespace eng

namespace game {

class Button;
class ExpeditionPopupController;
class VignetteView;

class Expedition_UITutorial final : public ComponentTutorialView {
public:
    static constexpr const char* Address = "ui/tutorials/Expedition_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    eng::Canvas* canvas = nullptr;
    std::vector<eng::GameObject*> indicatorElementRoots;
    VignetteView* overlayVignetteView = nullptr;
    VignetteView* onlyOneVingette = nullptr;
    Button* openPopupButton = nullptr;
    eng::CanvasGroup* goExpeditionCanvas = nullptr;
    eng::CanvasGroup* rewardCanvas = nullptr;
    eng::CanvasGroup* buttonsCanvas = nullptr;
    TutorialCharacterDialog* dialog1 = nullptr;
    TutorialCharacterDialog* dialog2 = nullptr;

    [[nodiscard]] Button* SkipButton() const { return openPopupButton; }

    void Show() override;
    eng::async::Task<> Hide() override;
    void KillTwins();
    eng::async::Task<> AffectCanvas(eng::CanvasGroup* group, float alpha);

    // The hint of the main screen's expedition button.
    eng::async::Task<> ShowGoToExpedition();
    eng::async::Task<> HideGoToExpedition(bool isImmediately);
    eng::async::Task<> ShowRewards(eng::Vector3 uiPosition);
    eng::async::Task<> HideRewards(bool isImmediately);
    eng::async::Task<> ShowButton(eng::Vector3 uiPosition);
    eng::async::Task<> HideButton(bool isImmediately);
    // The hide handle of the speech; null without a dialog.
    std::shared_ptr<TutorialCharacterDialog::HideHandler> ShowDialog1();
    std::shared_ptr<TutorialCharacterDialog::HideHandler> ShowDialog2();
    // The pointers follow the object every frame until they are placed elsewhere.
    void PointAt(eng::GameObject* target);

protected:
    void Update() override;

private:
    void PlacePointers(eng::Vector3 position);
    eng::async::Task<> ShowWith(eng::CanvasGroup* group, VignetteView* vignette, eng::Vector3 uiPosition);
    eng::async::Task<> HideWith(eng::CanvasGroup* group, VignetteView* vignette, bool isImmediately);

    eng::rx::CompositeDisposable _disposable;
    eng::ObjectRef<eng::GameObject> _followed;
};

class Expedition_TutorialHandler final : public ComponentTutorialHandler<Expedition_UITutorial> {
public:
    static constexpr const char* Key = "expedition-tutorial";
    static constexpr double RewardsDelaySeconds = 0.5;
    static constexpr double RewardsSeconds = 3.0;
    static constexpr double DialogSeconds = 3.0;

    using InjectMethod =
        eng::di::DepsWithContainer<IEventBusesProvider, IExpeditionService, IAvailableFeaturesService>;
    void Construct(std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                   std::shared_ptr<IExpeditionService> expeditionService,
                   std::shared_ptr<IAvailableFeaturesService> availableFeature,
                   eng::di::Container& container);

protected:
    eng::async::Task<> ShowTutorial() override;
    void OnStop() override;

private:
    eng::async::Task<> GoingToExpeditionClick();
    eng::async::Task<> GoToExpeditionClick();

    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<IExpeditionService> _expeditionService;
    std::shared_ptr<IAvailableFeaturesService> _availableFeature;
    eng::ObjectRef<ExpeditionPopupController> _expeditionPopup;
    std::shared_ptr<eng::rx::IDisposable> _passTutorialDisposable;
};

} // namespace game
