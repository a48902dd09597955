/*
 * Creates one flying icon per reward, places the batch and runs it through appearance and flight
 * until the overlay hides itself. Initialize must run before the overlay is shown, because
 * FlySequence works on the icons present when it starts. Each phase starts its icons one after
 * another, then waits for all of them or for a time limit, whichever comes first. Hiding destroys
 * the icons, and a sequence still running then skips them.
 */
#include "game/ui/popups/rewardfly/RewardFlyPopupController.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ui/popups/rewardfly/FlyRewardElementUI.h"

namespace game {

void RewardFlyPopupController::Construct(std::shared_ptr<eng::assets::AssetDatabase> assets,
                                         eng::di::Container& container) {
    _assets = std::move(assets);
    _container = &container;
}

void RewardFlyPopupController::Initialize(const std::vector<ReadyRewardInfo>& elements) {
    if (!_assets || !elementsRoot) return;
    for (const ReadyRewardInfo& reward : elements) {
        eng::GameObject* copy = _assets->Instantiate(elementTemplate, elementsRoot);
        if (!copy) continue;
        // Injection comes before the element's Initialize, which needs the icon provider and the
        // assets it receives here.
        if (_container) _container->InjectGameObject(*copy);
        auto* element = copy->GetComponent<FlyRewardElementUI>();
        // A reward without a huge icon leaves no gap, since its copy is dropped before the layout
        // is chosen by the number of icons kept.
        if (!element || !element->Initialize(reward)) {
            eng::Destroy(copy);
            continue;
        }
        (void)element->Hide(false);
        // Kept only after being hidden, so the icon stays invisible until its turn in the
        // sequence.
        _spawned.emplace_back(element);
    }
    Place();
}

void RewardFlyPopupController::Place() {
    if (spawnRoot.empty()) return;
    const size_t count = _spawned.size();
    // With four entries, two icons use spawnRoot[2], while five icons use the last entry,
    // spawnRoot[3].
    const Data& layout = spawnRoot[std::min(count, spawnRoot.size() - 1)];
    if (layout.elements.empty()) return;
    for (size_t i = 0; i < count; ++i) {
        // More icons than places: the extra ones share the last place.
        eng::GameObject* place = layout.elements[std::min(i, layout.elements.size() - 1)];
        if (place && _spawned[i]) _spawned[i]->transform().SetPosition(place->transform().Position());
    }
}

std::vector<FlyRewardElementUI*> RewardFlyPopupController::Spawned() const {
    std::vector<FlyRewardElementUI*> spawned;
    for (const auto& element : _spawned)
        if (element) spawned.push_back(element.Get());
    return spawned;
}

void RewardFlyPopupController::OnShown(bool) { eng::async::Forget(FlySequence()); }

eng::async::Task<> RewardFlyPopupController::FlySequence() {
    const eng::async::CancellationToken token = DestroyToken();
    // Held by reference: an icon destroyed meanwhile (the overlay hidden from outside) is skipped.
    const std::vector<eng::ObjectRef<FlyRewardElementUI>> elements = _spawned;

    std::vector<eng::async::Task<>> shows;
    for (const auto& element : elements) {
        if (!element) continue;
        shows.push_back(element->Show(false).GetTask());
        const bool waited = co_await eng::async::SuppressCancel(
            eng::async::Delay(ElementsInterval, eng::TimeKind::Scaled, token));
        // The wait was cancelled because the overlay is being destroyed, so the coroutine leaves
        // without touching it again.
        if (!waited) co_return;
    }
    // The limit counts from the end of the loop, which also waits after the last icon. With three
    // icons and the default times, the loop ends at 0.6 s and the last icon is done at 0.95 s,
    // ahead of the limit at 1.1 s.
    eng::async::Task<> appearWait =
        eng::async::Delay(maxAppearElementsDuration, eng::TimeKind::Scaled, token);
    const auto shown =
        co_await eng::async::SuppressCancel(eng::async::WhenAny(eng::async::WhenAll(shows), appearWait));
    if (!shown) co_return;

    std::vector<eng::async::Task<>> flights;
    for (const auto& element : elements) {
        if (!element) continue;
        flights.push_back(element->FlyToPosition().GetTask());
        const bool waited = co_await eng::async::SuppressCancel(
            eng::async::Delay(ElementsInterval, eng::TimeKind::Scaled, token));
        if (!waited) co_return;
    }
    // Flights still under way when this limit passes are not waited for, and hiding destroys their
    // icons.
    eng::async::Task<> flightWait = eng::async::Delay(hideDuration, eng::TimeKind::Scaled, token);
    const auto landed =
        co_await eng::async::SuppressCancel(eng::async::WhenAny(eng::async::WhenAll(flights), flightWait));
    if (!landed) co_return;
    eng::async::Forget(Hide(false));
}

void RewardFlyPopupController::OnHidden(bool) {
    for (const auto& element : _spawned)
        if (element) eng::Destroy(&element->gameObject());
    _spawned.clear();
}

} // namespace game
