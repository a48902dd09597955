#include "game/ui/indicators/world/ColonistStatusesController.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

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

bool ColonistStatusesController::LocationFrozen() const {
    const LocationEntity* location = _ecsContext->Contexts().location.GetLocationEntity();
    return location && location->Has<Temperature>() &&
           location->Get<Temperature>().Value <= FrozenTemperature;
}

void ColonistStatusesController::ProcessFrozenStatus(ColonistStatusesIndicatorUIView& view, bool frozen) {
    view.ShowFrozen(frozen);
}

void ColonistStatusesController::SortByDepth() {
    // Nothing moved since the marks were put in order: they still are.
    if (!_orderDue) return;
    _orderDue = false;
    for (Depth& entry : _depths)
        entry.depth = _kept[entry.kept].depth;
    // The farthest first, so the nearest is drawn last, on top. Sorted stably from the last order:
    // from frame to frame few colonists pass each other, and those at one depth keep their order.
    for (size_t i = 1; i < _depths.size(); ++i) {
        const Depth entry = _depths[i];
        size_t j = i;
        for (; j > 0 && _depths[j - 1].depth < entry.depth; --j)
            _depths[j] = _depths[j - 1];
        _depths[j] = entry;
    }
    // The marks are put in that order in one pass, and only when one of them is out of its place:
    // moving them one by one costs the whole row for each colonist passing another.
    if (_depths.empty()) return;
    eng::GameObject* parent = _kept[_depths.front().kept].mark->Parent();
    if (!parent) return;
    bool inOrder = true;
    for (size_t i = 0; i < _depths.size() && inOrder; ++i)
        inOrder = i < parent->ChildCount() && &parent->Child(i) == _kept[_depths[i].kept].mark;
    if (inOrder) return;
    // (A mark that is no longer the parent's child is passed over there.)
    _order.clear();
    for (const Depth& entry : _depths)
        _order.push_back(_kept[entry.kept].mark);
    parent->OrderChildren(_order);
}

uint64_t ColonistStatusesController::WorldVersion(Contexts& contexts) const {
    // Entity sets only grow their versions: the sum changes whenever one of them does.
    return contexts.colonists.Version() + contexts.colonistsStats.Version() +
           contexts.colonistsStatus.Version();
}

ColonistStatusesController::View ColonistStatusesController::CurrentView() const {
    const eng::Transform& marksParent = transform();
    return {Screen(), marksParent.Position(), marksParent.Rotation(), marksParent.LossyScale()};
}

bool ColonistStatusesController::Refresh(Kept& kept, const WorldIndicatorFrame::ScreenMapping& screen,
                                         bool frozen, bool replace) {
    const eng::Vector3 at = kept.anchor->Position();
    // A mark over an anchor that stood still, in an unchanged view, is where it was put.
    const bool place = replace || at != kept.at;
    if (place) {
        kept.at = at;
        const eng::Vector3 point = screen.MapWithDepth(at);
        kept.depth = point.z;
        kept.mark->transform().SetPosition({point.x, point.y, 0});
    }
    const ColonistsStatsEntity& stats = *kept.stats;
    if (kept.status && stats.Has<SatietyComponent>() && stats.Has<LinkedColonistIdComponent>()) {
        ColonistStatusesIndicatorUIView& view = *kept.view;
        const bool eating = kept.status->Is<EatingStatusComponent>();
        const bool sleeping = kept.status->Is<SleepingStatusComponent>();
        const bool hunger = (stats.Get<SatietyComponent>().Value <= 0.5f || eating) && !sleeping;
        if (kept.hunger != hunger) view.ShowHunger(hunger);
        if (kept.hungerBar != eating) view.ShowHungerBar(eating);
        kept.hunger = hunger;
        kept.hungerBar = eating;
    }
    if (kept.frozen != frozen) ProcessFrozenStatus(*kept.view, frozen);
    kept.frozen = frozen;
    return place;
}

void ColonistStatusesController::FullPass(Contexts& contexts,
                                          const WorldIndicatorFrame::ScreenMapping& screen, bool frozen) {
    const auto marks = _elementsView->StartHandle();
    const auto anchors = _elementsWorld->StartHandle();
    // The marks in the last order, farthest first.
    std::vector<const ColonistStatusesIndicatorUIView*> lastOrder;
    lastOrder.reserve(_depths.size());
    for (const Depth& entry : _depths)
        lastOrder.push_back(_kept[entry.kept].view);
    _kept.clear();
    _keptComplete = true;
    for (ColonistsEntity* colonist : contexts.colonists.GetEntities()) {
        _keptComplete = _keptComplete && colonist->Has<IdComponent>();
        if (!colonist->Has<IdComponent>()) continue;
        ColonistsStatsEntity* stats =
            GetEntityWithLinkedColonistId(contexts.colonistsStats, colonist->Get<IdComponent>().Value);
        _keptComplete = _keptComplete && stats;
        if (!stats) continue;
        ColonistStatusesIndicatorUIView* view = nullptr;
        const bool hasView = _elementsView->TryGet(stats, view);
        _keptComplete = _keptComplete && hasView && !view->gameObject().DestroyRequested();
        if (!hasView || view->gameObject().DestroyRequested()) continue;
        eng::Transform* anchor = nullptr;
        const bool hasAnchor = _elementsWorld->TryGet(stats, anchor);
        _keptComplete = _keptComplete && hasAnchor;
        if (!hasAnchor) continue;
        view->Initialize(stats);
        ColonistsStatusEntity* status =
            stats->Has<LinkedColonistIdComponent>()
                ? GetEntityWithLinkedColonistId(contexts.colonistsStatus,
                                                stats->Get<LinkedColonistIdComponent>().Value)
                : nullptr;
        _kept.push_back({stats, status, view, &view->gameObject(), anchor});
        Refresh(_kept.back(), screen, frozen, true);
    }
    _elementsView->StopHandle();
    _elementsWorld->StopHandle();
    _keptVersion = WorldVersion(contexts);
    // The marks kept from the last order keep their places in it; new ones follow in the colonists'
    // order (the whole order at the first pass).
    std::unordered_map<const ColonistStatusesIndicatorUIView*, size_t> found;
    constexpr size_t Placed = SIZE_MAX;
    for (size_t i = 0; i < _kept.size(); ++i)
        found.emplace(_kept[i].view, i);
    std::vector<Depth> order;
    order.reserve(_kept.size());
    for (const ColonistStatusesIndicatorUIView* view : lastOrder)
        if (const auto it = found.find(view); it != found.end() && it->second != Placed) {
            order.push_back({0, it->second});
            it->second = Placed;
        }
    for (size_t i = 0; i < _kept.size(); ++i)
        if (found[_kept[i].view] != Placed) order.push_back({0, i});
    _depths = std::move(order);
    _orderDue = true;
}

bool ColonistStatusesController::KeptPass(const WorldIndicatorFrame::ScreenMapping& screen, bool frozen,
                                          bool replace) {
    for (Kept& kept : _kept) {
        if (kept.mark->DestroyRequested() || !kept.stats->IsEnabled() ||
            (kept.status && !kept.status->IsEnabled()))
            return false;
        if (Refresh(kept, screen, frozen, replace)) _orderDue = true;
    }
    return true;
}

void ColonistStatusesController::CustomLateUpdate() {
    if (!UpdateVisibility()) return;
    Contexts& contexts = _ecsContext->Contexts();
    const View view = CurrentView();
    // Every mark is placed anew in a view that changed.
    const bool replace = _placedIn != view;
    // The same cold for every colonist: read once a pass.
    const bool frozen = LocationFrozen();
    if (!_keptComplete || _keptVersion != WorldVersion(contexts) || !KeptPass(view.screen, frozen, replace))
        FullPass(contexts, view.screen, frozen);
    _placedIn = view;
    SortByDepth();
}

void ColonistStatusesController::OnDestroy() {
    WorldIndicatorController::OnDestroy();
    if (_elementsView) _elementsView->Dispose();
    if (_elementsWorld) _elementsWorld->Dispose();
}

} // namespace game
