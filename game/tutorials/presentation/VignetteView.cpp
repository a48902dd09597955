/*
 * Fades a dark layer and the holes in it. Show and Hide end in Fade, which drives the canvas
 * group's alpha; the hole calls end in HoleFade, which drives a float on that hole's own material.
 * Both first kill the tween registered on the same object, so the latest call wins. The materials
 * are private copies, built once by Materials() and found by the hole's transform. OnDestroy kills
 * tweens by these same keys.
 */
#include "game/tutorials/presentation/VignetteView.h"

#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/tutorials/presentation/TutorialHelpers.h"

namespace game {

int VignetteView::DarkFactor() {
    static const int id = eng::Material::PropertyToID(DarkFactorName);
    return id;
}

bool VignetteView::BlocksRaycasts() const { return visibleCanvas && visibleCanvas->BlocksRaycasts(); }

void VignetteView::SetBlocksRaycasts(bool value) {
    if (visibleCanvas) visibleCanvas->SetBlocksRaycasts(value);
}

void VignetteView::Awake() {
    // The immediate path of Fade sets the alpha without waiting for a tween, so there is nothing
    // to await here.
    eng::async::Forget(Hide(true));
    (void)Materials();
}

void VignetteView::OnDestroy() {
    // Nothing may step a fade of a group or material this view no longer keeps.
    if (!eng::App::HasCurrent()) return;
    auto& tweens = eng::tween::TweenManager::Current();
    if (visibleCanvas) tweens.Kill(visibleCanvas);
    for (const auto& [target, material] : _materials)
        tweens.Kill(material.get());
}

std::map<const eng::Transform*, std::shared_ptr<eng::Material>>& VignetteView::Materials() {
    if (_materialsBuilt) return _materials;
    // Set before the loop and kept apart from the map, so a vignette without holes is not rebuilt
    // on each call. Images added to holeImages later get no entry.
    _materialsBuilt = true;
    for (eng::Image* image : holeImages) {
        if (!image) continue;
        // The hole image takes the back image's colour so that both darken alike.
        if (backImage) image->SetColor(backImage->GetColor());
        const auto& current = image->GetMaterial();
        // A copy per image, since a factor written to a shared material would open or close every
        // hole that uses it.
        auto own = current ? std::make_shared<eng::Material>(*current) : std::make_shared<eng::Material>();
        _materials[&image->transform()] = own;
        image->SetMaterial(std::move(own));
    }
    return _materials;
}

eng::Material* VignetteView::HoleMaterial(const eng::Transform* target) {
    const auto& materials = Materials();
    const auto it = materials.find(target);
    return it == materials.end() ? nullptr : it->second.get();
}

eng::async::Task<> VignetteView::Show(bool isImmediately, eng::async::CancellationToken ct) {
    return Fade(1, showDuration, isImmediately, std::move(ct));
}

eng::async::Task<> VignetteView::Hide(bool isImmediately, eng::async::CancellationToken ct) {
    return Fade(0, hideDuration, isImmediately, std::move(ct));
}

eng::async::Task<> VignetteView::Fade(float target, float duration, bool isImmediately,
                                      eng::async::CancellationToken ct) {
    if (!visibleCanvas) co_return;
    eng::CanvasGroup* canvas = visibleCanvas;
    // Killed before the immediate branch too; a fade still running would otherwise overwrite the
    // alpha just set.
    eng::tween::TweenManager::Current().Kill(canvas);
    if (isImmediately) {
        canvas->SetAlpha(target);
        co_return;
    }
    auto fade = TutorialHelpers::AlphaTween(*canvas, target, duration);
    // The target is the key by which Kill finds this tween, so it has to be the same canvas
    // pointer.
    fade->SetUpdate(true).SetTarget(canvas);
    co_await eng::tween::AwaitCompletion(fade, ct);
}

eng::async::Task<> VignetteView::ShowHole(int index, bool isImmediately, eng::async::CancellationToken ct) {
    return HoleFade(index, 0, showDuration, isImmediately, std::move(ct));
}

eng::async::Task<> VignetteView::HideHole(int index, bool isImmediately, eng::async::CancellationToken ct) {
    return HoleFade(index, 1, hideDuration, isImmediately, std::move(ct));
}

eng::async::Task<> VignetteView::HoleFade(int index, float target, float duration, bool isImmediately,
                                          eng::async::CancellationToken ct) {
    // Clamped before the cast, as -1 cast to size_t would be a huge number. With two targets, -1
    // means hole 0 and 2 returns without effect.
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) >= targets.size()) co_return;
    const auto& materials = Materials();
    const auto it = materials.find(targets[static_cast<size_t>(index)]);
    if (it == materials.end()) {
        eng::Log::Error(MaterialErrorLine);
        co_return;
    }
    // The dictionary keeps the material alive while the fade runs.
    std::shared_ptr<eng::Material> material = it->second;
    eng::tween::TweenManager::Current().Kill(material.get());
    const int id = DarkFactor();
    if (isImmediately) {
        material->SetFloat(id, target);
        co_return;
    }
    // The tween's callbacks hold the material weakly, so a tween that outlives it reads 0 and
    // writes nothing instead of keeping it alive.
    const std::weak_ptr<eng::Material> weak = material;
    auto fade = eng::tween::To(
        [weak, id] {
            const auto held = weak.lock();
            return held ? held->GetFloat(id) : 0.0f;
        },
        [weak, id](float value) {
            if (const auto held = weak.lock()) held->SetFloat(id, value);
        },
        target, duration);
    fade->SetUpdate(true).SetTarget(material.get());
    // The coroutine would otherwise own the material for the whole await, and the weak references
    // would never expire during the fade.
    material.reset();
    co_await eng::tween::AwaitCompletion(fade, ct);
}

eng::async::Task<> VignetteView::ShowHoles(bool isImmediately) { return AllHoles(true, isImmediately); }

eng::async::Task<> VignetteView::HideHoles(bool isImmediately) { return AllHoles(false, isImmediately); }

eng::async::Task<> VignetteView::AllHoles(bool show, bool isImmediately) {
    std::vector<eng::async::Task<>> fades;
    // The tasks are gathered first and awaited together, so three holes of 0.3 seconds take about
    // 0.3 seconds, not 0.9.
    for (size_t i = 0; i < targets.size(); ++i) {
        const int index = static_cast<int>(i);
        fades.push_back(show ? ShowHole(index, isImmediately) : HideHole(index, isImmediately));
    }
    co_await eng::async::WhenAll(fades);
}

eng::Vector3 VignetteView::TargetPosition() const {
    // Without a first target the result is the zero vector, which a caller cannot tell from a hole
    // at the origin.
    if (targets.empty() || !targets.front()) return {};
    return targets.front()->Position();
}

void VignetteView::SetTargetPosition(int index, eng::Vector3 value) {
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) >= targets.size()) return;
    eng::Transform* target = targets[static_cast<size_t>(index)];
    if (!target) return;
    // A hole at z 5 given (10, 20, 0) ends at (10, 20, 5), so its depth is kept.
    target->SetPosition({value.x, value.y, target->Position().z});
}

void VignetteViewAutoShow::Start() {
    if (auto* vignette = GetComponent<VignetteView>()) eng::async::Forget(vignette->Show(true));
}

} // namespace game
