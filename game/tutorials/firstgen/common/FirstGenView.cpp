/*
 * Drives a tutorial view's canvas groups, vignettes and pointers, and ties its subscriptions to
 * its lifetime. Construct supplies the cameras that World2UI needs to turn world points into
 * canvas positions. Show resets the groups to invisible and drops earlier button relays, so relays
 * are added after it. Follows are kept apart from the relays: Show and Hide leave them running,
 * and they end through their handle or when the view is destroyed.
 */
#include "game/tutorials/firstgen/common/FirstGenView.h"

#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game {

void FirstGenView::Construct(eng::di::Container& container) {
    _uiCamera = container.TryResolveId<eng::Camera>(LocationCameraType::UI).get();
    _gameCamera = container.TryResolveId<eng::Camera>(LocationCameraType::World).get();
    if (eng::Canvas* own = canvas ? canvas : GetComponent<eng::Canvas>()) own->SetWorldCamera(_uiCamera);
}

void FirstGenView::Show() {
    // Running fades are killed before the alpha is zeroed, or they would go on writing over it.
    KillTwins();
    _d.Clear();
    for (eng::CanvasGroup* group : Groups()) {
        if (!group) continue;
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

eng::async::Task<> FirstGenView::Hide() {
    _d.Clear();
    KillTwins();
    co_return;
}

void FirstGenView::OnDestroy() {
    _d.Clear();
    // The list is emptied before the handles are disposed; their per-frame callbacks hold this
    // view's raw pointer and must not outlive it.
    for (const auto& follow : std::exchange(_follows, {}))
        if (follow) follow->Dispose();
}

void FirstGenView::Relay(Button* button, eng::rx::Subject<uint32_t>& zone) {
    if (!button) return;
    // The subject is captured by reference, so it has to live until _d is cleared. The emitted 0
    // carries no meaning beyond the tap.
    button->OnClick().Subscribe([&zone](Button*) { zone.OnNext(0); }).AddTo(_d);
}

void FirstGenView::KillTwins() const {
    auto& tweens = eng::tween::TweenManager::Current();
    for (eng::CanvasGroup* group : Groups())
        if (group) tweens.Kill(group);
}

void FirstGenView::Fade(eng::CanvasGroup* group, float alpha) {
    if (!group) return;
    group->gameObject().SetActive(true);
    // The fade runs detached: the call returns at once, and a caller that needs the end of the
    // fade has to wait separately.
    eng::async::Forget(TutorialHelpers::AffectCanvas(group, alpha));
}

void FirstGenView::Block(eng::CanvasGroup* group, bool blocks) {
    if (group) group->SetBlocksRaycasts(blocks);
}

void FirstGenView::Block(VignetteView* vignette, bool blocks) {
    if (vignette) vignette->SetBlocksRaycasts(blocks);
}

eng::async::Task<> FirstGenView::ShowVignette(VignetteView* vignette, bool isImmediately) {
    if (!vignette) co_return;
    co_await vignette->Show(isImmediately);
}

eng::async::Task<> FirstGenView::HideVignette(VignetteView* vignette, bool isImmediately) {
    if (!vignette) co_return;
    co_await vignette->Hide(isImmediately);
}

eng::Vector3 FirstGenView::World2UI(eng::Vector3 world) const {
    const float z = transform().Position().z;
    // Without both cameras x and y pass through unprojected; z is the view's own either way, which
    // keeps pointers in its plane.
    if (!_uiCamera || !_gameCamera) return {world.x, world.y, z};
    return TutorialHelpers::World2UI(world, *_uiCamera, *_gameCamera, z);
}

void FirstGenView::MovePointers(eng::Vector3 point) {
    for (eng::GameObject* pointer : indicatorElementRoots)
        if (pointer) pointer->transform().SetPosition(point);
}

std::shared_ptr<eng::rx::IDisposable> FirstGenView::FollowWorld(eng::GameObject* target,
                                                                eng::Vector3 offset) {
    auto handle = std::make_shared<eng::rx::CompositeDisposable>();
    const eng::ObjectRef<eng::GameObject> followed(target);
    const auto place = [this, followed, offset] {
        // The offset is added in world space, before projection. Once the target is gone the
        // pointers stay at their last position.
        if (followed) MovePointers(World2UI(followed->transform().Position() + offset));
    };
    // Placed at once so the pointers don't wait for the next update at their old spot.
    place();
    eng::rx::EveryUpdate().Subscribe([place](const int64_t&) { place(); }).AddTo(*handle);
    _follows.push_back(handle);
    return handle;
}

std::shared_ptr<eng::rx::IDisposable> FirstGenView::FollowUI(eng::GameObject* target) {
    auto handle = std::make_shared<eng::rx::CompositeDisposable>();
    const eng::ObjectRef<eng::GameObject> followed(target);
    const auto place = [this, followed] {
        if (followed) MovePointers(followed->transform().Position());
    };
    place();
    eng::rx::EveryUpdate().Subscribe([place](const int64_t&) { place(); }).AddTo(*handle);
    // Starting another follow does not end this one; both would move the same pointers, so the
    // caller disposes the earlier handle first.
    _follows.push_back(handle);
    return handle;
}

} // namespace game
