#pragma once
// Turns an element view's run-time components into behaviour. The run-time list is the element
// view's own (not the board's saved form) and holds only what Request puts in it: blockers,
// hiders, one merged ready-for-order component, clickable and draggable components.
//
//   Request(comp)                   what it does
//   BlockerElementComponent         adds a blocker: every frame the excluded classes (clickable,
//                                   draggable) leave the list; the overlay view at BlockerViewGUID
//                                   is put over the element
//   HiderElementComponent           adds a hider: the same with HiderViewGUID, and every frame the
//                                   element view and the first blocker's overlay are hidden
//   RemoveBlockerElementComponent   removes the first blocker: its overlay plays its destroy
//   RemoveHiderElementComponent     animation and goes, the element shows, and a new component of
//                                   each excluded class is requested (they come back)
//   ReadyForOrderComponent          ProcessOrder: merges the ids into the list's one component
//   RemoveOrdersComponent           drops the first occurrence of each id from that component
//   IsClickable / IsDraggable       appended (a second one too)
//   anything else, empty entries    nothing
//
// Overlay templates are instantiated at once. One that carries no overlay behaviour removes its
// blocker (or hider) again; an address that names no template keeps the blocker (or hider)
// without an overlay.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/IMergeElementComponent.h"
#include "game/board/view/ModificatorBehaviour.h"

namespace game {

class ElementBehaviour;

class ElementComponentsController final : public eng::rx::IDisposable {
public:
    // source: the element view's new, empty run-time list; onTick fires once every frame while
    // the element view exists.
    ElementComponentsController(MergeElementComponents& source, ElementBehaviour& sourceBehaviour,
                                eng::rx::Observable<eng::rx::Unit> onTick);
    ~ElementComponentsController() override;
    ElementComponentsController(const ElementComponentsController&) = delete;
    ElementComponentsController& operator=(const ElementComponentsController&) = delete;

    void Request(const std::shared_ptr<IMergeElementComponent>& comp);
    // Merges the ids of comp (empty ones dropped) into the list's ready-for-order component, made
    // when there is none; comp itself never enters the list.
    void ProcessOrder(const ReadyForOrderComponent& comp);

    // Ends the per-frame work and releases the overlays that were instantiated.
    void Dispose() override;

    // The overlay put over an overlay component of the list, null when it has none (or it is gone).
    [[nodiscard]] ModificatorBehaviour* OverlayOf(const IMergeElementComponent& comp) const;

private:
    enum class Kind { Blocker, Hider };

    struct Overlay {
        std::shared_ptr<OrderElementComponent> component;
        eng::ObjectRef<eng::GameObject> instance;
        eng::ObjectRef<ModificatorBehaviour> spawned;
    };

    void Add(Kind kind, const std::shared_ptr<OrderElementComponent>& comp,
             const std::optional<std::string>& guid);
    void Remove(Kind kind);
    void RemoveOrders(const RemoveOrdersComponent& comp);
    void RemoveExcluded(const OrderElementComponent& comp);
    void HiderTick(const OrderElementComponent& hider);
    [[nodiscard]] std::shared_ptr<OrderElementComponent> First(Kind kind) const;
    [[nodiscard]] const Overlay* FindOverlay(const IMergeElementComponent& comp) const;
    void DropOverlay(const IMergeElementComponent& comp);

    MergeElementComponents* _referenceComponents;
    ElementBehaviour* _sourceBehaviour;
    eng::rx::Observable<eng::rx::Unit> _onTick;
    std::vector<Overlay> _overlays;
    eng::rx::Subscription _onTickBlockerSubscription;
    eng::rx::Subscription _onTickHiderSubscription;
    bool _disposed = false;
};

} // namespace game
