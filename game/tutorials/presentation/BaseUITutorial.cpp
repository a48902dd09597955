/*
 * Drives a tutorial view's hint groups, vignettes and pointer objects. The groups and vignettes
 * are gathered once from DeclareFields, and Show and KillTwins then work on those lists. Group
 * fades go through AffectCanvas, while pointer following goes through Follow, which runs a
 * callback each frame that ends in MovePointers. Skip-button subscriptions live from enable to
 * disable, but followings last until their handle is disposed or the view is destroyed.
 */
#include "game/tutorials/presentation/BaseUITutorial.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/Task.h"
#include "engine/render/Camera.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "game/tutorials/presentation/ZoneTap.h"

namespace game {

// The relative term is always smaller than a nonzero magnitude, so the fixed term decides, at
// about 1.1e-44. An alpha of 0 passes; 0.001 is compared with 1e-9 and fails.
bool IsApproximatelyZero(float value) {
    const float magnitude = std::abs(value);
    return magnitude < std::max(0.000001f * magnitude, 8 * std::numeric_limits<float>::denorm_min());
}

void BaseUITutorial::Construct(eng::di::Container& container) {
    Construct(container.TryResolveId<eng::Camera>(LocationCameraType::UI).get(),
              container.TryResolveId<eng::Camera>(LocationCameraType::World).get());
}

void BaseUITutorial::Construct(eng::Camera* uiCamera, eng::Camera* inGameCamera) {
    _uiCamera = uiCamera;
    _gameCamera = inGameCamera;
    if (eng::Canvas* canvas = Canvas()) canvas->SetWorldCamera(_uiCamera);
}

void BaseUITutorial::OnEnable() {
    for (Button* button : skipButtons) {
        if (!button) continue;
        button->OnClick()
            .Subscribe([this](Button*) { _onSkipClicked.OnNext(0); })
            .AddTo(_skipButtonDisposable);
    }
}

// Without this, enabling the view again would subscribe a second time and report each tap twice.
void BaseUITutorial::OnDisable() { _skipButtonDisposable.Clear(); }

void BaseUITutorial::OnDestroy() {
    // The list is moved out first, so it is already empty while the handles are disposed. Handles
    // a caller disposed earlier are still in it, since Follow's entries are not removed before
    // this point.
    for (const auto& handle : std::exchange(_disposables, {}))
        if (handle) handle->Dispose();
}

void BaseUITutorial::DeclareFields(TutorialViewFields&) const {}

void BaseUITutorial::CollectFields() const {
    if (_fieldsCollected) return;
    // Set before DeclareFields runs, so an override that asks for AllCanvases gets an empty list
    // instead of recursing. A field assigned after this first collection is not picked up.
    _fieldsCollected = true;
    TutorialViewFields fields(*this);
    DeclareFields(fields);
    _allCanvases = fields.TakeCanvases();
    _allVignettes = fields.TakeVignettes();
}

const std::vector<eng::CanvasGroup*>& BaseUITutorial::AllCanvases() const {
    CollectFields();
    return _allCanvases;
}

const std::vector<VignetteView*>& BaseUITutorial::AllVignettes() const {
    CollectFields();
    return _allVignettes;
}

eng::Canvas* BaseUITutorial::Canvas() const { return GetComponent<eng::Canvas>(); }

void BaseUITutorial::Show() {
    // Fades stop before the alphas are reset; a running one could otherwise write over the 0.
    KillTwins();
    HideAllCanvases();
    HideAllVignettes();
}

// Starts no fade and hides nothing itself; it only stops the fades in progress.
eng::async::Task<> BaseUITutorial::Hide() {
    KillTwins();
    co_return;
}

void BaseUITutorial::KillTwins() {
    auto& tweens = eng::tween::TweenManager::Current();
    for (eng::CanvasGroup* group : AllCanvases())
        tweens.Kill(group);
}

void BaseUITutorial::HideAllCanvases() {
    for (eng::CanvasGroup* group : AllCanvases()) {
        group->SetAlpha(0);
        group->gameObject().SetActive(false);
    }
}

void BaseUITutorial::HideAllVignettes() {
    for (VignetteView* vignette : AllVignettes())
        eng::async::Forget(vignette->Hide(true));
}

eng::async::Task<> BaseUITutorial::ShowVignette(VignetteView* vignette) {
    if (!vignette) co_return;
    vignette->SetBlocksRaycasts(true);
    co_await vignette->Show(false);
}

eng::async::Task<> BaseUITutorial::HideVignette(VignetteView* vignette) {
    if (!vignette) co_return;
    // The vignette can be destroyed while the fade is awaited, so it is checked through the
    // reference afterwards, not through the raw pointer.
    const eng::ObjectRef<VignetteView> held(vignette);
    co_await vignette->Hide(false);
    if (held) held->SetBlocksRaycasts(false);
}

eng::async::Task<> BaseUITutorial::RaiseWithVignette(eng::CanvasGroup* group, VignetteView* vignette) {
    // Not awaited, so both fades run side by side. With a null vignette the task ends without
    // waiting for the group.
    eng::async::Forget(AffectCanvas(group, 1));
    auto shown = ShowVignette(vignette);
    co_await shown;
}

eng::async::Task<> BaseUITutorial::LowerWithVignette(eng::CanvasGroup* group, VignetteView* vignette) {
    eng::async::Forget(AffectCanvas(group, 0));
    auto hidden = HideVignette(vignette);
    co_await hidden;
}

eng::async::Task<> BaseUITutorial::AffectCanvas(eng::CanvasGroup* canvasGroup, float alpha) {
    if (!canvasGroup) co_return;
    const eng::ObjectRef<eng::CanvasGroup> group(canvasGroup);
    // Done for a fade to 0 as well, so lowering an inactive group switches it on until the fade
    // ends.
    canvasGroup->gameObject().SetActive(true);
    co_await TutorialHelpers::AffectCanvas(canvasGroup, alpha);
    // Tests the requested alpha, not the one the group has reached.
    if (group && IsApproximatelyZero(alpha)) group->gameObject().SetActive(false);
}

eng::Vector3 BaseUITutorial::World2UI(eng::Vector3 world) const {
    const float z = transform().Position().z;
    // Without both cameras only the depth changes: (3, 5, 9) in a view at z 2 gives (3, 5, 2).
    if (!_uiCamera || !_gameCamera) return {world.x, world.y, z};
    // A view laid over the screen (drawn on top or through the UI camera) has its elements in
    // screen pixels, not in the UI camera's world: the point goes to the UI camera's screen there,
    // as the world indicators' marks do.
    eng::Canvas* canvas = Canvas();
    if (canvas && canvas->RootCanvas().GetRenderMode() != eng::RenderMode::WorldSpace) {
        // The viewport point links the two cameras: (0.5, 0.25) on a UI camera covering 1920 by
        // 1080 pixels becomes (960, 270).
        const eng::Vector3 screen =
            _uiCamera->ViewportToScreenPoint(_gameCamera->WorldToViewportPoint(world));
        return {screen.x, screen.y, z};
    }
    return TutorialHelpers::World2UI(world, *_uiCamera, *_gameCamera, z);
}

void BaseUITutorial::MovePointers(eng::Vector3 target) {
    // A pointer already there is left as it is: most frames the target has not moved.
    for (eng::GameObject* pointer : indicatorElementRoots)
        if (pointer && pointer->transform().Position() != target) pointer->transform().SetPosition(target);
}

// The handle is shared between the caller, who may stop early, and _disposables, which OnDestroy
// empties. The callbacks passed in capture this, so none may outlive the view. Disabling the view
// does not stop them.
std::shared_ptr<eng::rx::CompositeDisposable> BaseUITutorial::Follow(std::function<void()> perFrame) {
    auto handle = std::make_shared<eng::rx::CompositeDisposable>();
    eng::rx::EveryUpdate()
        .Subscribe([perFrame = std::move(perFrame)](const int64_t&) { perFrame(); })
        .AddTo(*handle);
    _disposables.push_back(handle);
    return handle;
}

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
BaseUITutorial::PointWith(eng::CanvasGroup* canvasGroup, eng::Transform* target) {
    // A null target still yields a handle; its callback then moves nothing.
    std::shared_ptr<eng::rx::IDisposable> pointers = HandleUI(target ? &target->gameObject() : nullptr);
    auto shown = AffectCanvas(canvasGroup, 1);
    co_await shown;
    co_return pointers;
}

std::shared_ptr<eng::rx::CompositeDisposable> BaseUITutorial::HandleUI(eng::GameObject* followed) {
    const eng::ObjectRef<eng::GameObject> target(followed);
    return Follow([this, target] {
        if (target) MovePointers(target->transform().Position());
    });
}

std::shared_ptr<eng::rx::CompositeDisposable> BaseUITutorial::HandleWorld(eng::GameObject* followed) {
    const eng::ObjectRef<eng::GameObject> target(followed);
    return Follow([this, target] {
        // Converted anew each frame, so the pointers stay over a still target when the world
        // camera moves.
        if (target) MovePointers(World2UI(target->transform().Position()));
    });
}

std::shared_ptr<eng::rx::CompositeDisposable> BaseUITutorial::HandleUI(std::function<eng::Vector3()> target) {
    return Follow([this, target = std::move(target)] {
        // Calling an empty std::function would throw, so an empty one leaves the pointers where
        // they are. A filled one is called every frame, and what it captures must stay valid until
        // the handle is disposed.
        if (target) MovePointers(target());
    });
}

std::shared_ptr<eng::rx::CompositeDisposable>
BaseUITutorial::HandleWorld(std::function<eng::Vector3()> target) {
    return Follow([this, target = std::move(target)] {
        if (target) MovePointers(World2UI(target()));
    });
}

void BaseUITutorial::HandleUI(eng::Vector3 point) { MovePointers(point); }

void BaseUITutorial::HandleWorld(eng::Vector3 point) { MovePointers(World2UI(point)); }

std::shared_ptr<TutorialCharacterDialog::HideHandler>
BaseUITutorial::Dialog(TutorialCharacterDialog* dialog) {
    // Show receives this by reference and sets the handle that is returned.
    std::shared_ptr<TutorialCharacterDialog::HideHandler> hide;
    if (dialog) dialog->Show(hide);
    return hide;
}

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
BaseUITutorial::ShowStep(std::shared_ptr<eng::rx::IDisposable> hand, Button* zone, eng::CanvasGroup* group,
                         std::function<void()> onClick) {
    // Ownership of the hand passes into the step. The caller receives the step only once the fade
    // has finished.
    std::shared_ptr<eng::rx::IDisposable> step = ZoneTap::Listen(std::move(hand), zone, std::move(onClick));
    auto shown = ZoneTap::Locked(this, AffectCanvas(group, 1));
    co_await shown;
    co_return step;
}

// Leaves the handle from ShowStep alone; the caller disposes that separately.
eng::async::Task<> BaseUITutorial::HideStep(eng::CanvasGroup* group) {
    auto hidden = ZoneTap::Locked(this, AffectCanvas(group, 0));
    co_await hidden;
}

} // namespace game
