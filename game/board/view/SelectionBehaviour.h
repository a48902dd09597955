#pragma once
// The board view's selection, a component of the view template. Initialize instantiates the
// selection frame (hidden) as a child; Select shows it over the cell, sets SelectedCell and sends
// "SelectionChanged" with the cell and element id on the bus (again when the cell was selected
// already); Deselect sets -1, hides the frame and sends "SelectionChanged" with no payload. Without
// a frame instance (before Initialize, or a template that does not build) both do nothing. The
// component deselects when it is destroyed.
#include <memory>
#include <string>

#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/view/ISelectionHandler.h"

namespace game {

class SelectionBehaviour : public eng::Component, public ISelectionHandler {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& SelectedCell() const override {
        return _selectedCell;
    }
    void Initialize(IBusWritable& bus, eng::Vector2 size) override;
    void Select(eng::Vector3 pos, int cellId, const ElementBehaviour& elBehaviour) override;
    void Deselect() override;

    [[nodiscard]] eng::GameObject* SelectionObject() const { return _selectionGO.Get(); }

    // Scene data: the template address of the selection frame.
    std::string selectionTemplate;

protected:
    void OnDestroy() override;

private:
    eng::ObjectRef<eng::GameObject> _selectionGO;
    IBusWritable* _bus = nullptr;
    bool _hasFrame = false;
    eng::rx::ReactiveProperty<int> _selectedCell{-1};
};

} // namespace game
