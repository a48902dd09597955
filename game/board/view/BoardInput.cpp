// Pointer input and the tutorial operations of the board view.
//
//   idle --down on a draggable element--> dragging --up on the own cell, off the board or outside
//   the move whitelist--> idle (cancel: views shown again, selection cleared, source selected)
//   dragging --up on another cell--> applying (locked) --instructions applied--> idle
#include <algorithm>
#include <exception>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/render/Geometry.h"
#include "engine/render/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/view/BoardBehaviour.h"

namespace game {

// An unset list holds no cell, so callers for whom no list means no restriction test for that
// themselves.
bool BoardBehaviour::Holds(const std::optional<std::vector<int>>& list, int cellId) {
    return list && std::find(list->begin(), list->end(), cellId) != list->end();
}

// Maps the viewport position into the view's local space and measures it as a fraction of the box
// collider, so the cells follow the collider's size and the view's transform. Without a camera, a
// collider or board attributes the answer is -1, as for a miss.
int BoardBehaviour::HoveringCell(eng::Vector2 viewport) const {
    const eng::Camera* camera = renderCamera.Get();
    const auto* collider = GetComponent<eng::BoxCollider>();
    if (!camera || !collider || !_boardAttributes) return -1;
    // The ray only decides hit or miss; the cell is worked out from the viewport position below.
    if (!eng::Physics::Raycast(camera->ViewportPointToRay(viewport), RaycastDistance)) return -1;
    const eng::Vector3 world = camera->ViewportToWorldPoint({viewport.x, viewport.y, 0});
    const eng::Vector3 local = transform().InverseTransformPoint(world);
    const eng::Vector3 centre = collider->Center();
    const eng::Vector3 size = collider->Size();
    // Distance from the collider's left edge, in cells. With a collider 7 wide centred on 0 and a
    // board Width of 7, local x 0.5 gives (0.5 + 3.5) / 7 * 7 = 4. The next line does the same
    // from the lower edge, so rows count upwards.
    const float fx = (local.x - (centre.x - size.x / 2)) / size.x * _boardAttributes->Width();
    const float fy = (local.y - (centre.y - size.y / 2)) / size.y * _boardAttributes->Height();
    // The casts drop the fractions: fx 4.6 and fy 2.9 on 7 columns give 4 + 7 * 2 = cell 18.
    return static_cast<int>(fx) + _boardAttributes->Columns() * static_cast<int>(fy);
}

// Does nothing without a drag session, which lets OnPointerMove call it for every move.
void BoardBehaviour::PositionDragIcon(eng::Vector2 viewport) {
    if (!_dragSession) return;
    eng::GameObject* icon = _dragSession->DraggingObject.Get();
    const eng::Camera* camera = renderCamera.Get();
    if (!icon || !camera) return;
    const eng::Ray ray = camera->ViewportPointToRay(viewport);
    const eng::Transform& view = transform();
    const eng::Vector3 origin = view.Position();
    const eng::Vector3 up = view.Rotation().Rotate(eng::Vector3::Up());
    const eng::Vector3 right = view.Rotation().Rotate(eng::Vector3::Right());
    // The plane of the board itself, through the view's origin and spanned by its own up and right
    // axes, so a rotated view still works.
    const eng::Plane plane = eng::Plane::FromPoints(origin, origin + up, origin + right);
    float enter = 0;
    // A ray that misses the plane leaves the icon where it was.
    if (!plane.Raycast(ray, enter)) return;
    // The distance along the view's forward axis, scaled as the view's transform scales it.
    const float distance = (view.TransformPoint({0, 0, enter}) - view.TransformPoint({0, 0, 0})).Magnitude();
    icon->transform().SetPosition(ray.origin + ray.direction * distance);
    icon->transform().SetRotation(view.Rotation());
}

void BoardBehaviour::OnPointerDown(eng::Vector2 viewport) {
    // One drag at a time: a second press during a drag is ignored, so the session and its icon are
    // not replaced.
    if (_locker.IsLocked() || _dragSession) return;
    const int cell = HoveringCell(viewport);
    if (cell < 0) return;
    // A tutorial's pair may be dragged either way: its target may be dragged onto its source too.
    if (_clickWhiteList && !Holds(_clickWhiteList, cell) && !(_moveWhiteList && Holds(_moveWhiteList, cell)))
        return;
    ElementBehaviour* view = ElementAt(cell);
    if (!view || !view->HasComponent<IsDraggableComponent>()) return;

    const std::vector<ElementBehaviour*> hinted = HintElements();
    // Only a hint that includes the pressed element is switched off; one on other elements plays
    // on. The list is taken beforehand because cancelling empties the stored one.
    if (std::find(hinted.begin(), hinted.end(), view) != hinted.end()) CancelHintAnimations();
    // Stops further hints from starting during the drag; ApplyDrop starts the timer again.
    _hintSubscription.Dispose();
    Deselect();
    if (CellBackgroundBehaviour* background = BackgroundAt(cell)) background->MarkUncompletedImmediately();

    // The finger drags a separate icon with the element's sprite and colour. The element's own
    // view is only hidden and keeps its place on the board.
    eng::GameObject& icon = gameObject().CreateChild(DragIconName);
    eng::SetLayer(icon, eng::LayerMask::Default);
    auto& sprite = icon.AddComponent<eng::SpriteRenderer>();
    sprite.SetDrawMode(eng::SpriteDrawMode::Sliced);
    if (const eng::SpriteRenderer* source = view->SpriteRenderer()) {
        sprite.SetSprite(source->Sprite());
        sprite.SetColor(source->GetColor());
    }
    sprite.SetSortingOrder(DragIconSortingOrder);
    sprite.SetSize({elementSize, elementSize});

    // The session must be set before PositionDragIcon, which returns at once without one.
    _dragSession = DragSession{cell, view->ElementId(), &icon};
    view->Hide();
    PositionDragIcon(viewport);
}

void BoardBehaviour::OnPointerMove(eng::Vector2 viewport) {
    if (_locker.IsLocked()) return;
    PositionDragIcon(viewport);
}

void BoardBehaviour::OnPointerUp(eng::Vector2 viewport) {
    if (_locker.IsLocked() || !_dragSession) return;
    // Copied now because EndDrag discards the session.
    const int source = _dragSession->SourceCellId;
    const int target = HoveringCell(viewport);
    // The tutorial's pair dragged the other way round is played as the tutorial asks, so that the
    // merged element lands where the tutorial goes on from.
    if (ReversedTutorialDrag(source, target)) {
        // Source and target are exchanged: with click list {12} and move list {13}, a drag from 13
        // onto 12 is applied as 12 onto 13.
        eng::async::Forget(ApplyDrop(target, source));
        return;
    }
    // OnPointerDown also accepts a press on a cell that is only in the move list. Such a drag
    // counts only when it is the reversed pair; any other drop of it is cancelled here.
    const bool startAllowed = !_clickWhiteList || Holds(_clickWhiteList, source);
    if (target < 0 || target == source || !startAllowed ||
        (_moveWhiteList && !Holds(_moveWhiteList, target))) {
        // The reset comes before the selection because it clears the selected cell.
        eng::async::Forget(ResetBoardState());
        eng::async::Forget(SelectCell(source));
        EndDrag();
        return;
    }
    eng::async::Forget(ApplyDrop(source, target));
}

// Needs both lists. A source that is in the click list too is an ordinary start and is not
// reversed.
bool BoardBehaviour::ReversedTutorialDrag(int source, int target) const {
    return target >= 0 && target != source && _clickWhiteList && _moveWhiteList &&
           Holds(_moveWhiteList, source) && !Holds(_clickWhiteList, source) && Holds(_clickWhiteList, target);
}

// Harmless when no drag is running.
void BoardBehaviour::EndDrag() {
    if (!_dragSession) return;
    eng::Destroy(_dragSession->DraggingObject.Get());
    _dragSession.reset();
}

// Keeps the board locked and the drag session alive until the instructions have been applied, then
// clears up the same way for success, refusal and failure.
eng::async::Task<> BoardBehaviour::ApplyDrop(int sourceCellId, int targetCellId) {
    _locker.Lock();
    // The view may be destroyed while the task waits, so this reference is checked before any
    // member is used again.
    const eng::ObjectRef<BoardBehaviour> self(this);
    bool applied = false;
    if (_boardController && _instructionsProcessor) {
        // Built when the drop's turn comes: a call queued before it (a generated element, an order
        // taking its elements) may have changed either cell meanwhile.
        IBoardController::InstructionsBuilder build = [processor = _instructionsProcessor, boardId = _boardId,
                                                       sourceCellId, targetCellId] {
            // The builder holds its own copies and not the view, since it may run later. A missing
            // list becomes an empty one, which counts as nothing applied below.
            auto list = processor->CreateMoveInstructions(boardId, sourceCellId, targetCellId);
            return list ? std::move(*list) : Instructions{};
        };
        std::exception_ptr failure;
        try {
            auto apply = _boardController->ApplyInstructionsInTurn(std::move(build));
            const Instructions instructions = co_await apply;
            applied = !instructions.empty();
        } catch (...) {
            // Kept rather than rethrown, so that the clean-up and the unlock below still run.
            failure = std::current_exception();
        }
        if (self == nullptr) co_return;
        // The board stays usable: the views are shown again as after a refused move.
        if (failure) eng::Log::Exception(failure, "Board view: applying a drop");
    }
    // Nothing applied (cells the processor does not take) or a failure: as a refused move.
    if (!applied) eng::async::Forget(ResetBoardState());
    // Ending the session also lets ChoosePair consider the source cell again, which it skips while
    // that cell is being dragged.
    EndDrag();
    ResetHint();
    _locker.Unlock();
}

void BoardBehaviour::OnPointerClick(eng::Vector2 viewport) {
    if (_locker.IsLocked()) return;
    const int cell = HoveringCell(viewport);
    if (cell < 0) return;
    // Taps obey the click list alone; the move list, which can also admit a press, does not count
    // here.
    if (_clickWhiteList && !Holds(_clickWhiteList, cell)) return;
    const ElementBehaviour* view = ElementAt(cell);
    if (!view || !view->HasComponent<IsClickableComponent>()) return;
    eng::async::Forget(SelectCell(cell));
}

// ---- the view's own collider ----------------------------------------------------------------------

eng::Vector2 BoardBehaviour::ToViewport(const eng::PointerEventData& data) const {
    const eng::Camera* camera = data.enterEventCamera();
    // Without a camera the result lies outside the 0..1 viewport.
    if (!camera) return {-1, -1};
    const eng::Vector3 viewport = camera->ScreenToViewportPoint({data.position.x, data.position.y, 0});
    return {viewport.x, viewport.y};
}

void BoardBehaviour::OnPointerDown(eng::PointerEventData& data) { OnPointerDown(ToViewport(data)); }
void BoardBehaviour::OnPointerUp(eng::PointerEventData& data) { OnPointerUp(ToViewport(data)); }
void BoardBehaviour::OnPointerMove(eng::PointerEventData& data) { OnPointerMove(ToViewport(data)); }
void BoardBehaviour::OnPointerClick(eng::PointerEventData& data) { OnPointerClick(ToViewport(data)); }

// ---- IBoardTutorial -----------------------------------------------------------------------------

void BoardBehaviour::AssingClickWhitelist(std::optional<std::vector<int>> cellIds) {
    // An unset value lifts the restriction, while a set but empty list refuses every tap. The cell
    // backgrounds do not change until UpdateLockView is called.
    _clickWhiteList = std::move(cellIds);
}

void BoardBehaviour::AssignMoveWhiteList(std::optional<std::vector<int>> cellIds) {
    // Limits the cells a drag may end on; a set but empty list refuses every drop.
    _moveWhiteList = std::move(cellIds);
}

void BoardBehaviour::AssignGeneratorWhiteList(GeneratorWhiteList elements) {
    if (BoardGeneratorBehaviour* generator = generatorBehaviour.Get())
        generator->AssignGeneratorWhiteList(std::move(elements));
}

// Changes only how the backgrounds look; the pointer operations test the lists themselves. With
// click list {12} and move list {13}, every background except those of 12 and 13 is shown locked.
// When both lists are unset or empty, none is.
void BoardBehaviour::UpdateLockView() {
    std::vector<int> open;
    for (const auto* list : {&_moveWhiteList, &_clickWhiteList})
        if (*list) open.insert(open.end(), (*list)->begin(), (*list)->end());
    for (const auto& [cellId, ref] : _bgElements) {
        CellBackgroundBehaviour* background = ref.Get();
        if (!background) continue;
        background->SetIsVisualLocked(!open.empty() &&
                                      std::find(open.begin(), open.end(), cellId) == open.end());
    }
}

// Gives the cell's position in the render camera's viewport, the same coordinates the pointer
// operations take. On failure the output is (0, 0), so callers must check the result.
bool BoardBehaviour::TryGetCellViewport(int cellId, eng::Vector2& viewport) const {
    viewport = {0, 0};
    const eng::Camera* camera = renderCamera.Get();
    if (!camera || !_boardAttributes || !_boardAttributes->IsCell(cellId)) return false;
    const eng::Vector3 point = camera->WorldToViewportPoint(_boardAttributes->GetCellPosition(cellId));
    viewport = {point.x, point.y};
    return true;
}

} // namespace game
