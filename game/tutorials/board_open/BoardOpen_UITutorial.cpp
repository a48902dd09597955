/*
 * Moves the tutorial's hand, fades its text groups and turns taps on the click zone into an event
 * the handler awaits. The hand is driven in two ways: ShowOpenSawmill starts a task that places it
 * over a scene object each frame, while the merge hints run endless tween loops bound to the
 * hand's transform. The two must not overlap, so the handle from ShowOpenSawmill has to be
 * disposed before a loop starts. Tweens are ended by their target: KillTwins goes by the text
 * groups, KillTweens by the hand's transform.
 */
#include "game/tutorials/board_open/BoardOpen_UITutorial.h"

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/App.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game {

namespace {

// Stops the pointers following their target, then runs the view's undo.
class FollowHandle final : public eng::rx::IDisposable {
public:
    explicit FollowHandle(std::function<void()> undo) : _undo(std::move(undo)) {}
    // Destruction alone only stops the following; the undo, which hides the vignette, runs through
    // Dispose.
    ~FollowHandle() override { _source.Cancel(); }
    [[nodiscard]] eng::async::CancellationToken Token() const { return _source.Token(); }
    void Dispose() override {
        _source.Cancel();
        // The exchange empties _undo before calling it, so a second Dispose does not undo twice.
        if (_undo) std::exchange(_undo, nullptr)();
    }

private:
    eng::async::CancellationTokenSource _source;
    std::function<void()> _undo;
};

// Has no exit of its own: cancelling the token ends it at the frame wait. The move comes first, so
// the hand is placed before any frame is waited for.
eng::async::Task<> Follow(std::function<void()> move, eng::async::CancellationToken token) {
    while (true) {
        move();
        auto frame = eng::async::NextFrame(token);
        co_await frame;
    }
}

// A missing object gives the origin, so a hint with an unlinked anchor sends the hand to (0, 0,
// 0).
[[nodiscard]] eng::Vector3 PositionOf(const eng::GameObject* object) {
    return object ? object->transform().Position() : eng::Vector3{};
}

} // namespace

void BoardOpen_UITutorial::Construct(eng::di::Container& container) {
    // Both cameras are kept as plain pointers, so the view does not keep them alive. The world
    // camera may be missing, which ShowOpenSawmill allows for.
    _uiCamera = container.TryResolveId<eng::Camera>(LocationCameraType::UI).get();
    _gameCamera = container.TryResolveId<eng::Camera>(LocationCameraType::World).get();
    if (canvas) canvas->SetWorldCamera(_uiCamera);
}

void BoardOpen_UITutorial::OnDestroy() {
    _clickDisposable.Clear();
    KillTwins();
    // The tween manager is reached only while an app exists, since the view can be destroyed
    // during shutdown. The hand's loops never end by themselves and hold plain pointers to its
    // transform, so they must be killed here.
    if (!eng::App::HasCurrent()) return;
    for (eng::GameObject* pointer : indicatorElementRoots)
        if (pointer) eng::tween::TweenManager::Current().Kill(&pointer->transform());
}

void BoardOpen_UITutorial::Show() {
    // Running fades are killed first, or they would go on changing the alpha after it is set to 0.
    KillTwins();
    for (eng::CanvasGroup* group : {helloCanvas, helloCanvas2, clickSawmillCanvas})
        if (group) group->SetAlpha(0);
}

eng::async::Task<> BoardOpen_UITutorial::Hide() {
    KillTwins();
    co_return;
}

void BoardOpen_UITutorial::KillTwins() {
    if (!eng::App::HasCurrent()) return;
    for (eng::CanvasGroup* group : {helloCanvas, helloCanvas2, clickSawmillCanvas})
        if (group) eng::tween::TweenManager::Current().Kill(group);
}

eng::async::Task<> BoardOpen_UITutorial::AffectCanvas(eng::CanvasGroup* group, float alpha) {
    return TutorialHelpers::AffectCanvas(group, alpha);
}

eng::async::Task<> BoardOpen_UITutorial::FadeHint(eng::CanvasGroup* group, float alpha) {
    if (!group) co_return;
    auto fade = TutorialHelpers::AlphaTween(*group, alpha, HintFadeSeconds);
    // The group is the tween's target, which is how KillTwins finds this fade.
    fade->SetUpdate(true).SetTarget(group);
    co_await eng::tween::AwaitCompletion(fade);
}

// Points the hand at the target and raises the vignette until the returned handle is disposed. The
// caller must keep the handle: letting it go cancels the following. Both callbacks use ObjectRefs,
// because the view or the target may be destroyed while they are still held.
std::shared_ptr<eng::rx::IDisposable> BoardOpen_UITutorial::ShowOpenSawmill(eng::GameObject* target) {
    const eng::ObjectRef<eng::GameObject> followed(target);
    const eng::ObjectRef<BoardOpen_UITutorial> self(this);
    auto handle = std::make_shared<FollowHandle>([self] {
        if (self && self->overlayVignetteView) {
            self->overlayVignetteView->SetBlocksRaycasts(false);
            eng::async::Forget(self->overlayVignetteView->Hide(false));
        }
    });
    // The hand takes x and y from the screen point but keeps the view's own depth: with the view
    // at z 0, a screen point of (640, 360, 950) places it at (640, 360, 0).
    const float z = transform().Position().z;
    eng::async::Forget(Follow(
        [self, followed, z] {
            // When the target is gone the hand stays at its last place; the task itself runs on
            // until it is cancelled.
            if (!self || !followed) return;
            const eng::Vector3 world = followed->transform().Position();
            // The view's canvas overlays the screen: its points are the screen's pixels.
            const eng::Vector3 screen =
                self->_gameCamera ? self->_gameCamera->WorldToScreenPoint(world) : world;
            const eng::Vector3 point{screen.x, screen.y, z};
            for (eng::GameObject* pointer : self->indicatorElementRoots)
                if (pointer) pointer->transform().SetPosition(point);
        },
        handle->Token()));
    for (eng::GameObject* pointer : indicatorElementRoots)
        if (auto* group = pointer ? pointer->GetComponent<eng::CanvasGroup>() : nullptr) group->SetAlpha(1);
    eng::async::Forget(AffectCanvas(helloCanvas, 0));
    eng::async::Forget(AffectCanvas(helloCanvas2, 0));
    eng::async::Forget(AffectCanvas(clickSawmillCanvas, 1));
    if (overlayVignetteView) {
        overlayVignetteView->SetBlocksRaycasts(true);
        eng::async::Forget(overlayVignetteView->Show(false));
    }
    return handle;
}

void BoardOpen_UITutorial::EnableClickZone() {
    if (!clickZone) return;
    clickZone->gameObject().SetActive(true);
    // Clearing first keeps one subscription however often the zone is enabled; with two, a single
    // tap would be reported twice. The lambda holds this, so OnDestroy clears it as well.
    _clickDisposable.Clear();
    clickZone->OnClick().Subscribe([this](Button*) { _onZoneClicked.OnNext({}); }).AddTo(_clickDisposable);
}

void BoardOpen_UITutorial::DisableClickZone() {
    if (clickZone) clickZone->gameObject().SetActive(false);
    _clickDisposable.Clear();
}

eng::async::Task<> BoardOpen_UITutorial::ShowMergeHints() { return FadeHint(helloCanvas, 1); }

eng::async::Task<> BoardOpen_UITutorial::HideMergeHints() { return FadeHint(helloCanvas, 0); }

eng::async::Task<> BoardOpen_UITutorial::HideAllCanvases() {
    // The hand goes with the texts: nothing is left pointed at once a stage is over.
    for (eng::GameObject* pointer : indicatorElementRoots)
        if (auto* group = pointer ? pointer->GetComponent<eng::CanvasGroup>() : nullptr)
            eng::async::Forget(AffectCanvas(group, 0));
    // The three text fades run side by side and the task ends when the last is done. The hand's
    // fade above is started but not awaited.
    auto hello = AffectCanvas(helloCanvas, 0);
    auto hello2 = AffectCanvas(helloCanvas2, 0);
    auto click = AffectCanvas(clickSawmillCanvas, 0);
    auto all = eng::async::WhenAll(hello, hello2, click);
    co_await all;
}

void BoardOpen_UITutorial::KillTweens() {
    if (!eng::App::HasCurrent()) return;
    for (eng::GameObject* pointer : indicatorElementRoots)
        if (pointer) eng::tween::TweenManager::Current().Kill(&pointer->transform(), true);
}

// Builds one endless round from the hand's present position to the goal and back. The caller must
// have placed the hand already and passes a non-null pointer; a hand without a CanvasGroup gets no
// loop.
void BoardOpen_UITutorial::Loop(eng::GameObject* pointer, eng::GameObject* to, float backSeconds) {
    auto* group = pointer->GetComponent<eng::CanvasGroup>();
    if (!group) return;
    const eng::Vector3 start = pointer->transform().Position();
    // Without a goal the target equals the start, so the hand only fades in and out on the spot.
    const eng::Vector3 target = to ? PositionOf(to) : start;
    eng::Transform* moved = &pointer->transform();
    const auto position = [moved] { return moved->Position(); };
    const auto setPosition = [moved](eng::Vector3 value) { moved->SetPosition(value); };
    auto sequence = eng::tween::MakeSequence();
    sequence->Append(TutorialHelpers::AlphaTween(*group, 1, LoopFadeInSeconds));
    sequence->Append(eng::tween::To(position, setPosition, target, LoopMoveSeconds));
    sequence->AppendInterval(LoopRestSeconds);
    sequence->Append(TutorialHelpers::AlphaTween(*group, 0, LoopFadeOutSeconds));
    // The way back comes after the fade-out, so the hand returns unseen.
    sequence->Append(eng::tween::To(position, setPosition, start, backSeconds));
    // Binding the sequence to the transform is what lets KillTweens and the next hint stop it.
    sequence->SetLoops(-1).SetTarget(moved);
}

void BoardOpen_UITutorial::ShowMergeHint() {
    for (eng::GameObject* pointer : indicatorElementRoots) {
        if (!pointer) continue;
        // Nothing is killed here, so the caller must have ended an earlier loop, as Result1 does
        // with KillTweens. The alpha starts at 0 because the loop opens with a fade-in.
        pointer->transform().SetPosition(PositionOf(handPos1));
        if (auto* group = pointer->GetComponent<eng::CanvasGroup>()) group->SetAlpha(0);
        Loop(pointer, handPos2, LoopBackSeconds);
    }
}

void BoardOpen_UITutorial::ShowMergeHint2() {
    for (eng::GameObject* pointer : indicatorElementRoots) {
        if (!pointer) continue;
        // The old loop has to end before the hand is placed, or it would keep pulling the hand
        // back to the first merge.
        if (eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(&pointer->transform());
        pointer->transform().SetPosition(PositionOf(handPos2));
        Loop(pointer, handPos3, SecondLoopBackSeconds);
    }
}

// Leaves the hand still and visible on the anchor for a tap hint. The position is read once, so
// the anchor must be in place beforehand and later moves of it are not followed.
void BoardOpen_UITutorial::RestOn(eng::GameObject* anchor) {
    eng::async::Forget(FadeHint(helloCanvas2, 1));
    for (eng::GameObject* pointer : indicatorElementRoots) {
        if (!pointer) continue;
        if (eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(&pointer->transform());
        pointer->transform().SetPosition(PositionOf(anchor));
        // The loop before may have left the hand faded out.
        if (auto* group = pointer->GetComponent<eng::CanvasGroup>()) group->SetAlpha(1);
    }
}

void BoardOpen_UITutorial::ShowMergeHint3() { RestOn(generatorPos); }

void BoardOpen_UITutorial::ShowMergeHint4() { RestOn(orderPos); }

void BoardOpen_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<BoardOpen_UITutorial>();
        view.canvas = root.GetComponent<eng::Canvas>();
        view.helloCanvas = &links.Get<eng::CanvasGroup>("Hello", "helloCanvas");
        view.helloCanvas2 = &links.Get<eng::CanvasGroup>("Hello2", "helloCanvas2");
        view.clickSawmillCanvas = &links.Get<eng::CanvasGroup>("ClickSawmill", "clickSawmillCanvas");
        view.overlayVignetteView = &TutorialViewParts::LinkVignette(links, "ClickSawmill/Vignette");
        view.clickZone = &links.Get<Button>("ClickSawmill/Zone", "clickZone");
        // The zone starts inactive, so it takes no taps until EnableClickZone.
        view.clickZone->gameObject().SetActive(false);
        view.handPos1 = &links.Find("Anchors/HandPos1", "handPos1");
        view.handPos2 = &links.Find("Anchors/HandPos2", "handPos2");
        view.handPos3 = &links.Find("Anchors/HandPos3", "handPos3");
        view.generatorPos = &links.Find("Anchors/GeneratorPos", "generatorPos");
        view.orderPos = &links.Find("Anchors/OrderPos", "orderPos");
        // This layout links a single hand; the other methods loop over the list and would drive
        // further ones alike.
        view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, "Hand").gameObject());
    });
}

} // namespace game
