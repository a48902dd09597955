#include "game/ui/indicators/world/ColonistStatusesController.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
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
    ListenToSigns(_ecsContext->Contexts());
    StartPasses();
}

void ColonistStatusesController::ListenToSigns(Contexts& contexts) {
    const auto changed = [this](eng::ecs::Group&, eng::ecs::Entity& entity, auto&&...) {
        SignsChanged(entity);
    };
    // A replace is announced as removed, added and updated: the first of them lists the colonist.
    const auto listen = [&](eng::ecs::Group& group) {
        _signsListeners.push_back(group.OnEntityAdded.Connect(changed));
        _signsListeners.push_back(group.OnEntityRemoved.Connect(changed));
        _signsListeners.push_back(group.OnEntityUpdated.Connect(changed));
    };
    listen(contexts.colonistsStats.GetGroup(ColonistsStatsMatcher::Satiety()));
    listen(contexts.colonistsStatus.GetGroup(ColonistsStatusMatcher::Of<EatingStatusComponent>()));
    listen(contexts.colonistsStatus.GetGroup(ColonistsStatusMatcher::Of<SleepingStatusComponent>()));
    // A colonist linked anew may have another status: the next pass finds them all again.
    const auto relinked = [this](eng::ecs::Group&, eng::ecs::Entity&, auto&&...) { _keptComplete = false; };
    for (eng::ecs::Group* group : {static_cast<eng::ecs::Group*>(&contexts.colonistsStats.GetGroup(
                                       ColonistsStatsMatcher::Of<LinkedColonistIdComponent>())),
                                   static_cast<eng::ecs::Group*>(&contexts.colonistsStatus.GetGroup(
                                       ColonistsStatusMatcher::Of<LinkedColonistIdComponent>()))}) {
        _signsListeners.push_back(group->OnEntityAdded.Connect(relinked));
        _signsListeners.push_back(group->OnEntityRemoved.Connect(relinked));
        _signsListeners.push_back(group->OnEntityUpdated.Connect(relinked));
    }
}

void ColonistStatusesController::SignsChanged(const eng::ecs::Entity& entity) {
    const auto it = _signsOf.find(&entity);
    if (it == _signsOf.end()) return;
    Signs& signs = _signs[it->second];
    if (signs.due) return;
    signs.due = true;
    _signsDue.push_back(it->second);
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

void ColonistStatusesController::SortByDepth(bool byIndex) {
    // Nothing moved since the marks were put in order: they still are.
    if (!_orderDue) return;
    _orderDue = false;
    // The farthest first, so the nearest is drawn last, on top. Sorted stably from the last order:
    // from frame to frame few colonists pass each other, and those at one depth keep their order.
    // Beside the sort, where each mark stood before it (only once one is out of order).
    size_t first = 1;
    while (first < _placed.size() && !(_placed[first - 1].depth < _placed[first].depth))
        ++first;
    const bool moved = first < _placed.size();
    if (moved) {
        _orderByIndex.resize(_placed.size());
        std::iota(_orderByIndex.begin(), _orderByIndex.end(), size_t{0});
    }
    for (size_t i = first; i < _placed.size(); ++i) {
        if (!(_placed[i - 1].depth < _placed[i].depth)) continue;
        const Placed entry = _placed[i];
        const size_t from = _orderByIndex[i];
        size_t j = i;
        for (; j > 0 && _placed[j - 1].depth < entry.depth; --j) {
            _placed[j] = _placed[j - 1];
            _orderByIndex[j] = _orderByIndex[j - 1];
        }
        _placed[j] = entry;
        _orderByIndex[j] = from;
    }
    eng::GameObject& marksParent = gameObject();
    if (byIndex) {
        // Every mark stood at its index among the canvas' children: they are in order unless one
        // moved, and then the sort says where each comes from.
        if (moved) marksParent.OrderChildrenByIndex(_orderByIndex);
        return;
    }
    // The marks are put in that order in one pass, and only when one of them is out of its place:
    // moving them one by one costs the whole row for each colonist passing another.
    bool inOrder = true;
    for (size_t i = 0; i < _placed.size() && inOrder; ++i)
        inOrder = i < marksParent.ChildCount() && &marksParent.Child(i) == _placed[i].mark;
    if (inOrder) return;
    // (A mark that is no longer the canvas' child is passed over there.)
    _order.clear();
    for (const Placed& entry : _placed)
        _order.push_back(entry.mark);
    marksParent.OrderChildren(_order);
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

template <typename Move>
bool ColonistStatusesController::Place(Placed& placed, const WorldIndicatorFrame::ScreenMapping& screen,
                                       bool replace, const Move& move) {
    // The anchor's world point from its parent's pose, as its own pose would have it: the rest of that
    // pose is neither worked out nor kept (nor dropped again when the colonist's view moves).
    const eng::Transform& anchor = *placed.anchor;
    const eng::Transform* up = anchor.Parent();
    const eng::Vector3 at = up ? up->TransformPoint(anchor.LocalPosition()) : anchor.LocalPosition();
    // A mark over an anchor that stood still, in an unchanged view, is where it was put.
    if (!replace && at == placed.at) return false;
    placed.at = at;
    const eng::Vector3 point = screen.MapWithDepth(at);
    placed.depth = point.z;
    move(placed.mark->transform(), eng::Vector3{point.x, point.y, 0});
    return true;
}

void ColonistStatusesController::RefreshSigns(Signs& signs, bool frozen) {
    signs.due = false;
    const ColonistsStatsEntity& stats = *signs.stats;
    if (signs.status && stats.Has<SatietyComponent>() && stats.Has<LinkedColonistIdComponent>()) {
        ColonistStatusesIndicatorUIView& view = *signs.view;
        const bool eating = signs.status->Is<EatingStatusComponent>();
        const bool sleeping = signs.status->Is<SleepingStatusComponent>();
        const bool hunger = (stats.Get<SatietyComponent>().Value <= 0.5f || eating) && !sleeping;
        if (signs.hunger != hunger) view.ShowHunger(hunger);
        if (signs.hungerBar != eating) view.ShowHungerBar(eating);
        signs.hunger = hunger;
        signs.hungerBar = eating;
    }
    if (signs.frozen != frozen) ProcessFrozenStatus(*signs.view, frozen);
    signs.frozen = frozen;
}

void ColonistStatusesController::FullPass(Contexts& contexts,
                                          const WorldIndicatorFrame::ScreenMapping& screen, bool frozen) {
    const auto marks = _elementsView->StartHandle();
    const auto anchors = _elementsWorld->StartHandle();
    // The marks in the last order, farthest first.
    std::vector<const eng::GameObject*> lastOrder;
    lastOrder.reserve(_placed.size());
    for (const Placed& entry : _placed)
        lastOrder.push_back(entry.mark);
    std::vector<Placed> found;
    _signs.clear();
    _signsOf.clear();
    _signsDue.clear();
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
        const auto index = static_cast<uint32_t>(_signs.size());
        _signs.push_back({stats, status, view});
        _signsOf[stats] = index;
        if (status) _signsOf[status] = index;
        found.push_back({anchor, &view->gameObject()});
        Place(found.back(), screen, true,
              [](eng::Transform& mark, eng::Vector3 point) { mark.SetPosition(point); });
        RefreshSigns(_signs.back(), frozen);
    }
    _elementsView->StopHandle();
    _elementsWorld->StopHandle();
    _keptVersion = WorldVersion(contexts);
    _frozenShown = frozen;
    // The marks kept from the last order keep their places in it; new ones follow in the colonists'
    // order (the whole order at the first pass).
    std::unordered_map<const eng::GameObject*, size_t> at;
    constexpr size_t Taken = SIZE_MAX;
    for (size_t i = 0; i < found.size(); ++i)
        at.emplace(found[i].mark, i);
    _placed.clear();
    _placed.reserve(found.size());
    for (const eng::GameObject* mark : lastOrder)
        if (const auto it = at.find(mark); it != at.end() && it->second != Taken) {
            _placed.push_back(found[it->second]);
            it->second = Taken;
        }
    for (const Placed& entry : found)
        if (at[entry.mark] != Taken) _placed.push_back(entry);
    _orderDue = true;
}

bool ColonistStatusesController::KeptPass(const WorldIndicatorFrame::ScreenMapping& screen, bool frozen,
                                          bool replace) {
    // The marks are the canvas' first children in their drawing order (a mark that went is no longer
    // there), so the canvas' pose places each of them as its own parent's would.
    eng::GameObject& marksParent = gameObject();
    const eng::Transform& parentPose = marksParent.transform();
    const size_t children = marksParent.ChildCount();
    const auto move = [&parentPose](eng::Transform& mark, eng::Vector3 point) {
        mark.SetLocalPosition(parentPose.InverseTransformPoint(point));
    };
    for (size_t i = 0; i < _placed.size(); ++i) {
        Placed& placed = _placed[i];
        if (i >= children || &marksParent.Child(i) != placed.mark || placed.mark->DestroyRequested())
            return false;
        if (Place(placed, screen, replace, move)) _orderDue = true;
    }
    // The entities the signs are made of are all there while no entity set changed.
    if (frozen != _frozenShown) {
        for (Signs& signs : _signs)
            RefreshSigns(signs, frozen);
        _frozenShown = frozen;
    } else {
        for (const uint32_t due : _signsDue)
            RefreshSigns(_signs[due], frozen);
    }
    _signsDue.clear();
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
    const bool kept =
        _keptComplete && _keptVersion == WorldVersion(contexts) && KeptPass(view.screen, frozen, replace);
    if (!kept) FullPass(contexts, view.screen, frozen);
    _placedIn = view;
    SortByDepth(kept);
}

void ColonistStatusesController::OnDestroy() {
    WorldIndicatorController::OnDestroy();
    if (_elementsView) _elementsView->Dispose();
    if (_elementsWorld) _elementsWorld->Dispose();
    _signsListeners.clear();
}

} // namespace game
