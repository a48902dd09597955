#pragma once
// Places the orders strip's cards side by side by their Order, from `left` on with `spacing` between
// them, slides each card to its place over changeElementsDuration and sizes the strip to its cards.
// A card's Order or width change only marks a pass as due: at most one pass runs per frame, none in
// a frame without a change, and none while the layouter is disabled (enabling marks one).
#include <map>
#include <memory>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/flight/WidgetOrderUIView.h"

namespace game {

class OrderWidgetLayouter final : public eng::Component {
public:
    // A card already known is ignored.
    void Add(IOrderElementView* view);
    void Remove(IOrderElementView* view);
    // Forgets every card; marks no pass.
    void Clear();

    // Runs the pass now when one is due (what the frame does); for the strip's own checks.
    void UpdateIfChanged();
    [[nodiscard]] float TargetOf(IOrderElementView* view) const;
    [[nodiscard]] bool Contains(IOrderElementView* view) const { return _elementsDisposable.contains(view); }
    [[nodiscard]] size_t Count() const { return _sortedElements.size(); }

    // ---- template data ------------------------------------------------------------------------
    eng::RectTransform* root = nullptr;
    float left = 0;
    float right = 0;
    float spacing = 0;
    float changeElementsDuration = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Layout();

    std::vector<IOrderElementView*> _sortedElements;
    std::map<IOrderElementView*, float> _targetPositions;
    std::map<IOrderElementView*, std::shared_ptr<eng::rx::CompositeDisposable>> _elementsDisposable;
    bool _anyChangedSinceUpdate = false;
    eng::rx::CompositeDisposable _updateDisposable;
};

} // namespace game
