#include "game/ui/indicators/world/ColonistStatusesController.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIGradient.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/AgentContracts.h"
#include "game/gui/common/GameObjectExtensions.h"

namespace game {

void ColonistStatusesIndicatorUIView::Initialize(ColonistsStatsEntity* entity) {
    _entity = entity;
    if (!_hungerBarSlider && _hungerBar) _hungerBarSlider = _hungerBar->GetComponent<eng::Slider>();
}

void ColonistStatusesIndicatorUIView::ShowFrozen(bool show) {
    GameObjectExtensions::SetActiveSafe(_frozen, show);
}

void ColonistStatusesIndicatorUIView::ShowHunger(bool show) {
    GameObjectExtensions::SetActiveSafe(_hunger, show);
}

void ColonistStatusesIndicatorUIView::ShowHungerBar(bool show) {
    GameObjectExtensions::SetActiveSafe(_hungerBar, show);
    if (!show) {
        _hungerBarSubscription.Dispose();
        return;
    }
    if (!_hungerBarSubscription.IsEmpty()) return;
    _hungerBarSubscription = eng::rx::EveryUpdate().Subscribe([this](const int64_t&) { RefreshBar(); });
}

void ColonistStatusesIndicatorUIView::RefreshBar() {
    if (!_entity || !_entity->IsEnabled() || !_entity->Has<SatietyComponent>() || !_hungerBarSlider) return;
    _hungerBarSlider->SetValue(_entity->Get<SatietyComponent>().Value);
    if (!_gradientComponent) return;
    const float value = _hungerBarSlider->Value();
    _gradientComponent->color1 = _color1.Evaluate(value);
    _gradientComponent->color2 = _color2.Evaluate(value);
}

void ColonistStatusesController::Construct(std::shared_ptr<IEcsContext> ecsContext,
                                           eng::di::Container& container) {
    _ecsContext = std::move(ecsContext);
    SetCameras(WorldIndicatorFrame::LocationCamera(container, true),
               WorldIndicatorFrame::LocationCamera(container, false));
    _elementsView = std::make_unique<GroupHandler<ColonistsStatsEntity*, ColonistStatusesIndicatorUIView*>>(
        [this](ColonistsStatsEntity* stats) { return CreateView(stats); }, &DestroyView);
    _elementsWorld = std::make_unique<GroupHandler<ColonistsStatsEntity*, eng::Transform*>>(
        [this](ColonistsStatsEntity* stats) { return GetRootView(stats); });
    StartPasses();
}

ColonistStatusesIndicatorUIView* ColonistStatusesController::MarkOf(ColonistsStatsEntity* stats) const {
    if (!_elementsView || !_elementsView->IsInGroup(stats)) return nullptr;
    // Asked outside a pass, a cached key only reads its mark.
    return _elementsView->Get(stats);
}

ColonistStatusesIndicatorUIView* ColonistStatusesController::CreateView(ColonistsStatsEntity*) {
    auto* view = CreateMarkView<ColonistStatusesIndicatorUIView>();
    if (!view) return nullptr;
    view->Initialize(nullptr);
    view->ShowHungerBar(false);
    return view;
}

void ColonistStatusesController::DestroyView(ColonistStatusesIndicatorUIView* view) {
    eng::Destroy(&view->gameObject());
}

eng::Transform* ColonistStatusesController::GetRootView(ColonistsStatsEntity* stats) const {
    if (!stats->Has<LinkedColonistIdComponent>()) return nullptr;
    const ColonistsEntity* colonist =
        GetEntityWithId(_ecsContext->Contexts().colonists, stats->Get<LinkedColonistIdComponent>().Value);
    if (!colonist || !colonist->Has<ColonistComponent>()) return nullptr;
    const auto& view = colonist->Get<ColonistComponent>().Value;
    return view ? view->GetStatusIndicatorsPositions() : nullptr;
}

void ColonistStatusesController::ProcessSatietyStatus(ColonistStatusesIndicatorUIView& view,
                                                      ColonistsStatsEntity& stats) const {
    if (!stats.Has<SatietyComponent>() || !stats.Has<LinkedColonistIdComponent>()) return;
    const ColonistsStatusEntity* status = GetEntityWithLinkedColonistId(
        _ecsContext->Contexts().colonistsStatus, stats.Get<LinkedColonistIdComponent>().Value);
    if (!status) return;
    const bool eating = status->Is<EatingStatusComponent>();
    const bool sleeping = status->Is<SleepingStatusComponent>();
    view.ShowHunger((stats.Get<SatietyComponent>().Value <= 0.5f || eating) && !sleeping);
    view.ShowHungerBar(eating);
}

bool ColonistStatusesController::LocationFrozen() const {
    const LocationEntity* location = _ecsContext->Contexts().location.GetLocationEntity();
    return location && location->Has<Temperature>() &&
           location->Get<Temperature>().Value <= FrozenTemperature;
}

void ColonistStatusesController::ProcessFrozenStatus(ColonistStatusesIndicatorUIView& view, bool frozen) {
    view.ShowFrozen(frozen);
}

void ColonistStatusesController::SortByDepth() {
    const eng::Camera& camera = *WorldCamera();
    const eng::Quaternion inverse = camera.transform().Rotation().Inverse();
    const eng::Vector3 origin = camera.transform().Position();
    _depths.clear();
    for (const auto& [anchor, view] : _cachedElements)
        _depths.emplace_back(inverse.Rotate(anchor->Position() - origin).z, view);
    // The farthest first, so the nearest is drawn last, on top.
    std::sort(_depths.begin(), _depths.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // A mark already at its place is not moved: from frame to frame few colonists pass each other.
    for (size_t i = 0; i < _depths.size(); ++i) {
        eng::GameObject& mark = _depths[i].second->gameObject();
        const eng::GameObject* parent = mark.Parent();
        if (parent && i < parent->ChildCount() && &parent->Child(i) == &mark) continue;
        mark.SetSiblingIndex(i);
    }
}

void ColonistStatusesController::CustomLateUpdate() {
    if (!UpdateVisibility()) return;
    Contexts& contexts = _ecsContext->Contexts();
    const auto marks = _elementsView->StartHandle();
    const auto anchors = _elementsWorld->StartHandle();
    const WorldIndicatorFrame::ScreenMapping screen = Screen();
    // The same cold for every colonist: read once a pass.
    const bool frozen = LocationFrozen();
    for (ColonistsEntity* colonist : contexts.colonists.GetEntities()) {
        if (!colonist->Has<IdComponent>()) continue;
        ColonistsStatsEntity* stats =
            GetEntityWithLinkedColonistId(contexts.colonistsStats, colonist->Get<IdComponent>().Value);
        if (!stats) continue;
        ColonistStatusesIndicatorUIView* view = nullptr;
        if (!_elementsView->TryGet(stats, view) || view->gameObject().DestroyRequested()) continue;
        eng::Transform* anchor = nullptr;
        if (!_elementsWorld->TryGet(stats, anchor)) continue;
        _cachedElements.emplace_back(anchor, view);
        WorldIndicatorFrame::Place(view->transform(), screen, anchor->Position());
        view->Initialize(stats);
        ProcessSatietyStatus(*view, *stats);
        ProcessFrozenStatus(*view, frozen);
    }
    SortByDepth();
    _elementsView->StopHandle();
    _elementsWorld->StopHandle();
    _cachedElements.clear();
}

void ColonistStatusesController::OnDestroy() {
    WorldIndicatorController::OnDestroy();
    if (_elementsView) _elementsView->Dispose();
    if (_elementsWorld) _elementsWorld->Dispose();
}

} // namespace game
