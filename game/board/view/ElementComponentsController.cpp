/*
 * Keeps an element's run-time component list and the overlays drawn over it in step. Request picks
 * the action from the component's class; adding a blocker or hider also subscribes to the tick,
 * which strips the excluded classes again each frame, and removing one ends that subscription
 * before those classes are requested back. The list belongs to the view, while overlays and
 * subscriptions belong to the controller, so Dispose clears only the latter two.
 */
#include "game/board/view/ElementComponentsController.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/view/ElementBehaviour.h"

namespace game {
namespace {

// A new component of the class, for the classes an overlay takes away and gives back.
std::shared_ptr<IMergeElementComponent> NewComponentOf(const MergeComponentClass& type) {
    using Factory = std::function<std::shared_ptr<IMergeElementComponent>()>;
    // Built once, on first use; each factory call makes a separate component, so views never share
    // one that was given back.
    static const std::vector<std::pair<MergeComponentClass, Factory>> factories{
        {MergeComponentClass::Of<IsDraggableComponent>(),
         [] { return std::make_shared<IsDraggableComponent>(); }},
        {MergeComponentClass::Of<IsClickableComponent>(),
         [] { return std::make_shared<IsClickableComponent>(); }},
        {MergeComponentClass::Of<ReadyForOrderComponent>(),
         [] { return std::make_shared<ReadyForOrderComponent>(); }},
        {MergeComponentClass::Of<DefaultElementComponent>(),
         [] { return std::make_shared<DefaultElementComponent>(); }},
        {MergeComponentClass::Of<BlockerElementComponent>(),
         [] { return std::make_shared<BlockerElementComponent>(); }},
        {MergeComponentClass::Of<HiderElementComponent>(),
         [] { return std::make_shared<HiderElementComponent>(); }},
    };
    for (const auto& [cls, make] : factories)
        if (cls == type) return make();
    eng::Log::Error("Element components: no component class to give back for {0}", type.Type().name());
    // Request ignores null, so an unknown class is logged and skipped without stopping the others.
    return nullptr;
}

template <typename T> bool Is(const std::shared_ptr<IMergeElementComponent>& comp) {
    return eng::CachedCast<const T>(comp.get()) != nullptr;
}

} // namespace

ElementComponentsController::ElementComponentsController(MergeElementComponents& source,
                                                         ElementBehaviour& sourceBehaviour,
                                                         eng::rx::Observable<eng::rx::Unit> onTick)
    : _referenceComponents(&source), _sourceBehaviour(&sourceBehaviour), _onTick(std::move(onTick)) {}

ElementComponentsController::~ElementComponentsController() { Dispose(); }

void ElementComponentsController::Request(const std::shared_ptr<IMergeElementComponent>& comp) {
    // After Dispose nothing may be added, since no later step would release a new overlay or
    // subscription.
    if (!comp || _disposed) return;
    if (auto blocker = eng::CachedPointerCast<BlockerElementComponent>(comp)) {
        Add(Kind::Blocker, blocker, blocker->BlockerViewGUID);
    } else if (Is<RemoveBlockerElementComponent>(comp)) {
        Remove(Kind::Blocker);
    } else if (auto hider = eng::CachedPointerCast<HiderElementComponent>(comp)) {
        Add(Kind::Hider, hider, hider->HiderViewGUID);
    } else if (Is<RemoveHiderElementComponent>(comp)) {
        Remove(Kind::Hider);
    } else if (auto order = eng::CachedPointerCast<ReadyForOrderComponent>(comp)) {
        ProcessOrder(*order);
    } else if (auto removeOrders = eng::CachedPointerCast<RemoveOrdersComponent>(comp)) {
        RemoveOrders(*removeOrders);
    } else if (Is<IsClickableComponent>(comp) || Is<IsDraggableComponent>(comp)) {
        // The same object is stored, not a copy, so a component from the element's config is
        // shared with this list.
        _referenceComponents->push_back(comp);
    }
}

void ElementComponentsController::Add(Kind kind, const std::shared_ptr<OrderElementComponent>& comp,
                                      const std::optional<std::string>& guid) {
    // Held weakly so the subscription does not keep a removed component alive; once it is released
    // the tick does nothing.
    std::weak_ptr<OrderElementComponent> weak = comp;
    // The callback captures this as a plain pointer, so the subscription must end before the
    // controller does; the destructor's Dispose sees to that.
    auto tick = _onTick.Subscribe([this, kind, weak](const eng::rx::Unit&) {
        const auto current = weak.lock();
        if (!current) return;
        if (kind == Kind::Blocker)
            RemoveExcluded(*current);
        else
            HiderTick(*current);
    });
    (kind == Kind::Blocker ? _onTickBlockerSubscription : _onTickHiderSubscription) = std::move(tick);
    _referenceComponents->push_back(comp);

    // Without an address the component still excludes classes every frame; it just has nothing
    // drawn over it.
    if (!guid || guid->empty()) return;
    eng::GameObject* instance = eng::Instantiate(*guid, &_sourceBehaviour->gameObject());
    if (!instance) return; // no such template: the component stays, without an overlay
    ModificatorBehaviour* behaviour = nullptr;
    if (kind == Kind::Blocker)
        behaviour = instance->GetComponent<BlockerBehaviour>();
    else
        behaviour = instance->GetComponent<HiderBehaviour>();
    // Recorded before the behaviour is checked, because Remove finds the instance to destroy
    // through this entry.
    _overlays.push_back({comp, instance, behaviour});
    if (!behaviour) {
        Remove(kind);
        return;
    }
    // The overlay sits one step above the element and matches its size: a sprite at sorting order
    // 5 gives 6. Without a sprite it gets order 1 and a unit square.
    const eng::SpriteRenderer* sprite = _sourceBehaviour->SpriteRenderer();
    behaviour->Initialize(sprite ? sprite->SortingOrder() + 1 : 1,
                          sprite ? sprite->Size() : eng::Vector2{1, 1});
}

// Undoes Add for the first component of the kind. The subscription ends before the excluded
// classes are requested again; otherwise the next tick would strip them straight away.
void ElementComponentsController::Remove(Kind kind) {
    // This shared pointer keeps the component alive after it leaves the list, as its overlay and
    // excluded classes are still needed below.
    const std::shared_ptr<OrderElementComponent> first = First(kind);
    if (!first) return;
    (kind == Kind::Blocker ? _onTickBlockerSubscription : _onTickHiderSubscription).Dispose();
    auto& list = *_referenceComponents;
    // The search cannot fail, because First took the component from this same list.
    list.erase(std::find(list.begin(), list.end(), first));

    if (const Overlay* overlay = FindOverlay(*first)) {
        if (ModificatorBehaviour* spawned = overlay->spawned.Get()) spawned->PlayDestroyAnimation();
        // Must come last: it erases the entry that overlay points to.
        DropOverlay(*first);
    }
    // The hider's tick hid the blocker's overlay each frame, and the blocker's own tick never
    // shows it, so it has to be shown here.
    if (kind == Kind::Hider)
        if (const auto blocker = First(Kind::Blocker))
            if (ModificatorBehaviour* blockerOverlay = OverlayOf(*blocker)) blockerOverlay->Show();
    // If a blocker was removed while a hider is still active, the hider's next tick hides the
    // element again.
    _sourceBehaviour->Show();
    // Going through Request puts the classes back in the list even if another overlay still
    // excludes them. For example, removing a hider from a blocked element adds draggable back, and
    // the blocker's next tick takes it out.
    for (const MergeComponentClass& excluded : first->ExcludeComponents())
        Request(NewComponentOf(excluded));
}

void ElementComponentsController::ProcessOrder(const ReadyForOrderComponent& comp) {
    std::vector<std::string> ids;
    for (const std::string& id : comp.Orders)
        if (!id.empty()) ids.push_back(id);
    std::shared_ptr<ReadyForOrderComponent> target =
        GetComponent<ReadyForOrderComponent>(*_referenceComponents);
    if (!target) {
        target = std::make_shared<ReadyForOrderComponent>();
        _referenceComponents->push_back(target);
    }
    // Each id is checked against the growing list, so repeats within comp are added once too: a, b
    // merged with b, c, c gives a, b, c.
    for (const std::string& id : ids)
        if (!IsAssignedToOrder(*target, id)) target->Orders.push_back(id);
}

void ElementComponentsController::RemoveOrders(const RemoveOrdersComponent& comp) {
    const auto target = GetComponent<ReadyForOrderComponent>(*_referenceComponents);
    if (!target) return;
    // The component stays in the list even when its last id is gone.
    for (const std::string& id : comp.Orders) {
        auto& orders = target->Orders;
        if (const auto it = std::find(orders.begin(), orders.end(), id); it != orders.end()) orders.erase(it);
    }
}

void ElementComponentsController::RemoveExcluded(const OrderElementComponent& comp) {
    const auto& excluded = comp.ExcludeComponents();
    // Takes out every match, not just the first, so a clickable component appended twice goes
    // completely.
    std::erase_if(*_referenceComponents, [&](const std::shared_ptr<IMergeElementComponent>& entry) {
        return entry && std::any_of(excluded.begin(), excluded.end(),
                                    [&](const MergeComponentClass& cls) { return cls.IsInstance(*entry); });
    });
}

// Repeated every frame, so an element shown by other code, or a blocker overlay added later, is
// hidden again at the next tick.
void ElementComponentsController::HiderTick(const OrderElementComponent& hider) {
    RemoveExcluded(hider);
    _sourceBehaviour->Hide();
    if (const auto blocker = First(Kind::Blocker))
        if (ModificatorBehaviour* overlay = OverlayOf(*blocker)) overlay->Hide();
}

std::shared_ptr<OrderElementComponent> ElementComponentsController::First(Kind kind) const {
    if (kind == Kind::Blocker) return GetComponent<BlockerElementComponent>(*_referenceComponents);
    return GetComponent<HiderElementComponent>(*_referenceComponents);
}

const ElementComponentsController::Overlay*
ElementComponentsController::FindOverlay(const IMergeElementComponent& comp) const {
    // Matched by address, not by content, so two blockers with equal data keep separate overlays.
    for (const Overlay& overlay : _overlays)
        if (overlay.component.get() == &comp) return &overlay;
    return nullptr;
}

ModificatorBehaviour* ElementComponentsController::OverlayOf(const IMergeElementComponent& comp) const {
    const Overlay* overlay = FindOverlay(comp);
    return overlay ? overlay->spawned.Get() : nullptr;
}

void ElementComponentsController::DropOverlay(const IMergeElementComponent& comp) {
    const auto it = std::find_if(_overlays.begin(), _overlays.end(),
                                 [&](const Overlay& overlay) { return overlay.component.get() == &comp; });
    if (it == _overlays.end()) return;
    eng::Destroy(it->instance.Get());
    _overlays.erase(it);
}

void ElementComponentsController::Dispose() {
    // Init, OnDestroy and the destructor can each call this, so only the first call does the work.
    if (_disposed) return;
    _disposed = true;
    _onTickBlockerSubscription.Dispose();
    _onTickHiderSubscription.Dispose();
    for (const Overlay& overlay : _overlays)
        eng::Destroy(overlay.instance.Get());
    _overlays.clear();
}

} // namespace game
