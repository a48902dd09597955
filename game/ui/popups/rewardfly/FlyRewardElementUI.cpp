/*
 * Loads a reward's icon under the element and animates the element with tweens, reporting the end
 * of each step through a completion source. Initialize chooses the icon and LoadIcon waits for it,
 * so the steps can already run while the icon is still on its way. Show, FlyToPosition and Hide
 * first stop whatever tweens are running, so one step takes over from another and the interrupted
 * step's source still ends. Destruction stops the tweens and releases the loaded icon.
 */
#include "game/ui/popups/rewardfly/FlyRewardElementUI.h"

#include "engine/render/SceneWalk.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include <functional>

#include "game/foundation/assets/RAddressables.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/ui/indicators/hud/HudCounters.h"
#include "game/ui/popups/rewardfly/IElementConfigurator.h"

namespace game {
namespace {

// Ends source once every tween has ended; then, when given, runs instead if they all completed
// (a tween stopped by another step ends the step at once).
void CompleteWhenAllEnded(const std::vector<std::shared_ptr<eng::tween::FloatTween>>& tweens,
                          eng::async::TaskCompletionSource<> source,
                          std::function<void(eng::async::TaskCompletionSource<>)> then = {}) {
    // Shared by the callbacks of all the tweens in one step, and alive as long as one of them
    // still holds it.
    struct State {
        size_t remaining = 0;
        bool stopped = false;
    };
    // The list must hold at least one tween, because only a tween's callback can end the source.
    // With two tweens, the first to end takes remaining from 2 to 1 and returns, and the second
    // reaches 0 and finishes the step.
    auto state = std::make_shared<State>(State{tweens.size(), false});
    for (const auto& tween : tweens)
        tween->WhenEnded([state, source, then](bool completed) mutable {
            // Once set, the flag stays set, so a single stopped tween is enough to skip the
            // follow-up, whichever tween ends last.
            state->stopped = state->stopped || !completed;
            if (--state->remaining != 0) return;
            if (then && !state->stopped)
                then(source);
            else
                source.TrySetResult();
        });
}

} // namespace

void FlyRewardElementUI::Construct(std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                                   std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _rewardIconsProvider = std::move(rewardIconsProvider);
    _assets = std::move(assets);
}

// A false result comes before anything is loaded, so the caller can simply destroy the element.
bool FlyRewardElementUI::Initialize(const ReadyRewardInfo& element) {
    const TemplateReference* icon =
        _rewardIconsProvider ? _rewardIconsProvider->GetHuge(element.element) : nullptr;
    if (!icon || !_assets) return false;
    _element = element.element;
    const auto handle = RAddressables(_assets).InstantiateAsync(*icon, &gameObject());
    // Must come before LoadIcon, which takes its handle from the back of this list.
    _spawnedElements.push_back(handle);
    eng::async::Forget(LoadIcon(element));
    return true;
}

eng::async::Task<> FlyRewardElementUI::LoadIcon(ReadyRewardInfo element) {
    const auto handle = std::static_pointer_cast<AddressableGameObjectWrapper>(_spawnedElements.back());
    // The flag is held separately from the element, so it can be read after the wait even if the
    // element has been destroyed. No member may be touched after the wait until it has been
    // checked.
    const std::shared_ptr<bool> alive = AliveFlag();
    auto arrived = handle->ToTask();
    eng::GameObject* instance = co_await arrived;
    if (!*alive || !instance) co_return;
    _instance = instance;
    if (auto* configurator = instance->GetComponent<IElementConfigurator>())
        configurator->Initialize(element);
}

// Without a canvas group there is nothing to stop, since Show and FlyToPosition then finish
// without starting a tween.
void FlyRewardElementUI::StopTweens() const {
    if (cg) eng::tween::TweenManager::Current().Kill(cg);
}

void FlyRewardElementUI::SetScale(float factor) { transform().SetLocalScale(eng::Vector3::One() * factor); }

eng::async::TaskCompletionSource<> FlyRewardElementUI::Show(bool immediately) {
    eng::async::TaskCompletionSource<> done;
    StopTweens();
    if (immediately || !cg) {
        if (cg) cg->SetAlpha(1);
        SetScale(1);
        done.TrySetResult();
        return done;
    }
    // The fade starts at the current opacity instead of 0. At opacity 0.4 the tween runs from 0.4
    // to 1, and the default linear curve gives 0.4 at its start, so the icon does not jump.
    const float fromAlpha = cg->Alpha();
    eng::CanvasGroup* group = cg;
    auto alpha = eng::tween::To([this, group](float t) { group->SetAlpha(appearAlphaCurve.Evaluate(t)); },
                                fromAlpha, 1, appearDuration);
    alpha->SetEase(eng::tween::Ease::Linear).SetTarget(cg);
    // The scale takes its full course each time, with the default curve from half size to full
    // size.
    auto scale =
        eng::tween::To([this](float t) { SetScale(appearScaleCurve.Evaluate(t)); }, 0, 1, appearDuration);
    scale->SetEase(eng::tween::Ease::Linear).SetTarget(cg);
    const std::shared_ptr<bool> alive = AliveFlag();
    // Copied now so that the follow-up needs no member of the element. By default the step lasts
    // 0.25 s to appear and 0.3 s to stand, 0.55 s in all.
    const float stand = standDuration;
    CompleteWhenAllEnded({alpha, scale}, done,
                         [alive, stand, group](eng::async::TaskCompletionSource<> source) {
                             if (!*alive) {
                                 source.TrySetResult();
                                 return;
                             }
                             // The stand is a tween of the group too, so a flight that starts meanwhile ends
                             // it.
                             auto wait = eng::tween::To([](float) {}, 0, 1, stand);
                             wait->SetTarget(group);
                             wait->WhenEnded([source](bool) mutable { source.TrySetResult(); });
                         });
    return done;
}

// Only active counters are considered, and both gem keys lead to the gems counter. Any other key
// is compared with the icon key each resource counter currently shows, and if several match, the
// last one found is used.
std::optional<eng::Vector3> FlyRewardElementUI::CounterOf(const std::string& element) {
    const eng::Transform* counter = nullptr;
    if (element == GemsResource || element == GemResource) {
        const auto gems = eng::FindActiveComponents<GemsIndicator>();
        if (!gems.empty()) counter = &gems.front()->transform();
    } else if (element == EnergyResource) {
        const auto energy = eng::FindActiveComponents<EnergyIndicatorHandler>();
        if (!energy.empty()) counter = &energy.front()->transform();
    } else if (!element.empty()) {
        for (ResourceBufferIndicator* shown : eng::FindActiveComponents<ResourceBufferIndicator>())
            if (shown->ActualIconKey() == element) counter = &shown->transform();
    }
    const auto* rect = counter ? counter->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    // The interface's canvases share the screen's units: the counter's middle is where it is seen.
    const eng::Vector2 middle = rect->WorldRect().Center();
    return eng::Vector3{middle.x, middle.y, 0};
}

// Starting a flight stops the appearance or the stand, then sets full size and opacity so that the
// flight begins from a whole icon. Without a canvas group the icon stays where it is and the step
// is over at once.
eng::async::TaskCompletionSource<> FlyRewardElementUI::FlyToPosition() {
    eng::async::TaskCompletionSource<> done;
    const eng::Vector3 start = transform().Position();
    StopTweens();
    SetScale(1);
    if (!cg) {
        done.TrySetResult();
        return done;
    }
    cg->SetAlpha(1);
    eng::CanvasGroup* group = cg;
    // Without a counter, an icon at (2, 1) heads for (2, 6).
    const eng::Vector3 target = CounterOf(_element).value_or(start + eng::Vector3{0, 1, 0} * FlyHeight);
    // With the default curves the opacity stays at 1 for the first three quarters of the flight
    // and then falls to 0, while the size shrinks evenly to half.
    std::vector<std::shared_ptr<eng::tween::FloatTween>> tweens{
        eng::tween::To([this, group](float t) { group->SetAlpha(1 - flyAlphaCurve.Evaluate(t)); }, 0, 1,
                       flyDuration),
        eng::tween::To([this](float t) { SetScale(1 - flyScaleCurve.Evaluate(t)); }, 0, 1, flyDuration),
        eng::tween::To(
            [this, start, target](float t) {
                // The position is read afresh and only x is changed, because another tween moves y
                // with its own curve. Writing a whole position computed from start would undo that
                // tween's work. z is left as it was.
                eng::Vector3 p = transform().Position();
                p.x = start.x + (target.x - start.x) * flyXCurve.Evaluate(t);
                transform().SetPosition(p);
            },
            0, 1, flyDuration),
        eng::tween::To(
            [this, start, target](float t) {
                eng::Vector3 p = transform().Position();
                p.y = start.y + (target.y - start.y) * flyYCurve.Evaluate(t);
                transform().SetPosition(p);
            },
            0, 1, flyDuration)};
    for (const auto& tween : tweens)
        tween->SetEase(eng::tween::Ease::Linear).SetTarget(cg);
    // No follow-up is given, so the source ends both when the icon lands and when the flight is
    // stopped.
    CompleteWhenAllEnded(tweens, done);
    return done;
}

// The scale goes back to 1 so that a shrunken icon does not keep its flight size.
eng::async::TaskCompletionSource<> FlyRewardElementUI::Hide(bool) {
    eng::async::TaskCompletionSource<> done;
    StopTweens();
    if (cg) cg->SetAlpha(0);
    SetScale(1);
    done.TrySetResult();
    return done;
}

// The tweens go first because their callbacks use this element and its group. Stopping them also
// ends the source of the running step, so a caller waiting for it is not left hanging.
void FlyRewardElementUI::OnDestroy() {
    StopTweens();
    for (const auto& handle : _spawnedElements)
        handle->Dispose();
    _spawnedElements.clear();
    _instance = nullptr;
}

} // namespace game
