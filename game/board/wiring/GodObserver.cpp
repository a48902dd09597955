/*
 * Opens a building's board on a press in the world and closes it on a click on the observer's own
 * object. _buildingId links the two paths: it names the open board and is empty when none is open.
 */
#include "game/board/wiring/GodObserver.h"

#include <optional>

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Physics.h"
#include "game/board/wiring/BoardOpenTrigger.h"

namespace game {

void GodObserver::Construct(std::shared_ptr<IBoardController> controller,
                            std::shared_ptr<IBoardConfigProvider> boardConfigProvider,
                            std::shared_ptr<IElementsConfigProvider> elementsConfigProvider,
                            std::shared_ptr<IBoardService> boardService,
                            std::shared_ptr<IBoardViewFactory> boardViewFactory) {
    _controller = std::move(controller);
    _boardConfigProvider = std::move(boardConfigProvider);
    _elementsConfigProvider = std::move(elementsConfigProvider);
    _boardService = std::move(boardService);
    _boardViewFactory = std::move(boardViewFactory);
}

eng::Camera* GodObserver::Camera() const {
    if (mainCamera) return mainCamera.Get();
    // With no camera assigned, the first active base camera that draws to the screen is used; one
    // drawing into a texture does not show what lies under the pointer.
    for (eng::Camera* camera : eng::Camera::AllCameras())
        if (camera->IsActiveAndEnabled() && camera->RenderType() == eng::CameraRenderType::Base &&
            !camera->TargetTexture())
            return camera;
    return nullptr;
}

void GodObserver::Update() {
    const eng::EventSystem* events = eng::EventSystem::Current();
    if (!events) return;
    bool pressedThisFrame = false;
    std::optional<eng::Vector2> press;
    // Both pointers are visited even after a press is found, so that _seen stays current and a
    // held pointer does not count as fresh on the next frame.
    for (const int pointerId : {eng::EventSystem::MousePointerId, 0}) {
        const eng::PointerEventData* pointer = events->GetPointer(pointerId);
        Seen& seen = _seen[pointerId];
        const bool pressed = pointer && pointer->pressed;
        // Down since the last frame: not held then, or released and pressed again in between.
        const bool fresh = pressed && (!seen.pressed || seen.clickTime != pointer->clickTime);
        seen.pressed = pressed;
        if (pressed) seen.clickTime = pointer->clickTime;
        if (fresh && !pressedThisFrame) {
            pressedThisFrame = true; // one press a frame: the primary pointer's
            press = pointer->pressPosition;
        }
    }
    if (press) OnPress(*press);
}

void GodObserver::OnPress(eng::Vector2 screen) {
    const eng::Camera* camera = Camera();
    if (!camera || !_boardViewFactory) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(screen), hit, RaycastDistance)) return;
    const eng::GameObject* object = hit.gameObject();
    const auto* trigger = object ? object->GetComponent<BoardOpenTrigger>() : nullptr;
    if (!trigger || trigger->BuildingId.empty()) return;
    // One view per board: a second tap on the open building opens nothing more, another building
    // takes the place of the open one.
    if (trigger->BuildingId == _buildingId) return;
    if (!_buildingId.empty()) _boardViewFactory->CloseBoardView(_buildingId);
    // Set before the view is created, because creation is asynchronous: a second tap in the
    // meantime already matches the id and is ignored.
    _buildingId = trigger->BuildingId;
    eng::async::Forget(
        _boardViewFactory->CreateBoardView(_buildingId, {BoardPosition, BoardPosition, BoardPosition}));
}

void GodObserver::OnPointerClick(eng::PointerEventData&) {
    if (_buildingId.empty() || !_boardViewFactory) return;
    _boardViewFactory->CloseBoardView(_buildingId);
    // Clearing the id lets the same building be opened again; OnPress would otherwise take its
    // board for open.
    _buildingId.clear();
}

} // namespace game
