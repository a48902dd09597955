#include "game/board/view/SelectionBehaviour.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/board/view/ElementBehaviour.h"
#include "game/foundation/events/BoardSelectionBus.h"

namespace game {

void SelectionBehaviour::Initialize(IBusWritable& bus, eng::Vector2 size) {
    _bus = &bus;
    eng::GameObject* frame = eng::Instantiate(selectionTemplate, &gameObject());
    _selectionGO = frame;
    _hasFrame = frame != nullptr;
    if (!frame) return;
    frame->SetActive(false);
    if (auto* sprite = frame->GetComponent<eng::SpriteRenderer>()) sprite->SetSize(size);
}

void SelectionBehaviour::Select(eng::Vector3 pos, int cellId, const ElementBehaviour& elBehaviour) {
    eng::GameObject* frame = _selectionGO.Get();
    if (!frame) return;
    frame->transform().SetPosition(pos);
    frame->SetActive(true);
    _selectedCell.SetValue(cellId);
    // To nobody in the game yet: the selection bus is there for whoever follows the selected cell.
    if (_bus)
        _bus->Send(BoardSelectionBus::Events::SelectionChanged,
                   std::make_shared<BoardSelectionEventData>(cellId, elBehaviour.ElementId()));
}

void SelectionBehaviour::Deselect() {
    eng::GameObject* frame = _selectionGO.Get();
    if (!frame) return;
    _selectedCell.SetValue(-1);
    frame->SetActive(false);
    // To nobody in the game yet (as in Select).
    if (_bus) _bus->Send(BoardSelectionBus::Events::SelectionChanged);
}

void SelectionBehaviour::OnDestroy() {
    // The frame goes with this object, so it may already count as destroyed here.
    if (!_bus || !_hasFrame) return;
    _selectedCell.SetValue(-1);
    // To nobody in the game yet (as in Select).
    _bus->Send(BoardSelectionBus::Events::SelectionChanged);
}

} // namespace game
