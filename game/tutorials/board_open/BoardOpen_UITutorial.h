#pragma once
// The view of the board opening tutorial: a hand over the sawmill with a darkened screen and a tap
// zone, then the hand looping over the sawmill board's merges, resting on the generator and on the
// first order card, with the hint texts of each stage.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/tutorials/board/ComponentTutorialView.h"

namespace eng {
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
} // namespace eng

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class Button;
class VignetteView;

class BoardOpen_UITutorial final : public ComponentTutorialView {
public:
    static constexpr const char* Address = "ui/tutorials/BoardOpen_UITutorial";
    // The hint texts' fades (seconds of real time).
    static constexpr float HintFadeSeconds = 0.3f;
    // One loop of the hand over a merge: fade in, glide, rest, fade out, back.
    static constexpr float LoopFadeInSeconds = 0.6f;
    static constexpr float LoopMoveSeconds = 1.0f;
    static constexpr float LoopRestSeconds = 0.3f;
    static constexpr float LoopFadeOutSeconds = 0.3f;
    static constexpr float LoopBackSeconds = 0.1f;
    static constexpr float SecondLoopBackSeconds = 0.3f;

    // ---- template data ------------------------------------------------------------------------
    eng::Canvas* canvas = nullptr;
    std::vector<eng::GameObject*> indicatorElementRoots;
    eng::GameObject* handPos1 = nullptr;
    eng::GameObject* handPos2 = nullptr;
    eng::GameObject* handPos3 = nullptr;
    eng::GameObject* generatorPos = nullptr;
    eng::GameObject* orderPos = nullptr;
    Button* clickZone = nullptr;
    VignetteView* overlayVignetteView = nullptr;
    eng::CanvasGroup* helloCanvas = nullptr;
    eng::CanvasGroup* helloCanvas2 = nullptr;
    eng::CanvasGroup* clickSawmillCanvas = nullptr;

    using InjectMethod = eng::di::DepsWithContainer<>;
    // The interface and world cameras of the location; the canvas is seen through the first.
    void Construct(eng::di::Container& container);

    void Show() override;
    eng::async::Task<> Hide() override;
    void KillTwins();
    eng::async::Task<> AffectCanvas(eng::CanvasGroup* group, float alpha);

    // Every frame until the handle goes, the pointers stand over the world object; the tap hint
    // shows over a darkened screen that takes the taps.
    std::shared_ptr<eng::rx::IDisposable> ShowOpenSawmill(eng::GameObject* target);
    void EnableClickZone();
    void DisableClickZone();
    [[nodiscard]] eng::rx::Observable<eng::rx::Unit> OnZoneClicked() const {
        return _onZoneClicked.AsObservable();
    }

    eng::async::Task<> ShowMergeHints();
    eng::async::Task<> HideMergeHints();
    eng::async::Task<> HideAllCanvases();
    void KillTweens();
    // The hand's loop from handPos1 to handPos2, then from handPos2 to handPos3.
    void ShowMergeHint();
    void ShowMergeHint2();
    // The hand resting on the generator, then on the order card.
    void ShowMergeHint3();
    void ShowMergeHint4();

    [[nodiscard]] eng::Camera* UICamera() const { return _uiCamera; }
    [[nodiscard]] eng::Camera* GameCamera() const { return _gameCamera; }

    // The view's layout: the texts, the darkened screen with its tap zone, the hand and its anchors.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void OnDestroy() override;

private:
    eng::async::Task<> FadeHint(eng::CanvasGroup* group, float alpha);
    void Loop(eng::GameObject* pointer, eng::GameObject* to, float backSeconds);
    void RestOn(eng::GameObject* anchor);

    eng::rx::Subject<eng::rx::Unit> _onZoneClicked;
    eng::rx::CompositeDisposable _clickDisposable;
    eng::Camera* _uiCamera = nullptr;
    eng::Camera* _gameCamera = nullptr;
};

} // namespace game
