/*
 * Moves the world camera just far enough to bring a building into the part of the screen the HUD
 * leaves free. A level change reaches FrameOnUpgradeHandler, which passes the building's rectangle
 * to Frame; Frame checks that a move is allowed, asks FramedPosition for the target and starts a
 * tween towards it. The tween is tagged with this component, so a new move replaces the running
 * one and destruction ends it.
 */
#include "game/location/camera/BuildingCameraFraming.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/location/camera/CameraStateController.h"
#include "game/location/camera/WorldCameraDrag.h"

namespace game {
namespace {

// How far the camera must move along one axis so [low, high] lies in [from, to]; a rectangle wider
// than the band keeps its low edge in.
float Shift(float low, float high, float from, float to) {
    // With a band of 0..10, the span 8..13 gives 3 and -2..4 gives -2; 5..20 is too wide and gives
    // 5, which lines up the low edges.
    if (high - low > to - from || low < from) return low - from;
    if (high > to) return high - to;
    return 0;
}

} // namespace

void BuildingCameraFraming::Construct(std::shared_ptr<ILocationSaveHandler> saveHandler) {
    _saveHandler = std::move(saveHandler);
}

eng::Vector3 BuildingCameraFraming::FramedPosition(eng::Rect building) const {
    const eng::VirtualCamera* lens = camera.Get();
    if (!lens) return {};
    eng::Vector3 position = lens->transform().Position();
    const float halfHeight = lens->OrthographicSize();
    // The max avoids a division by zero when the screen reports no height.
    const float halfWidth = halfHeight * static_cast<float>(eng::Screen::Width()) /
                            static_cast<float>(std::max(eng::Screen::Height(), 1));
    // With the camera at y 0, a half height of 10 and a bottomShare of 0.2, the band starts at -10
    // + 20 * 0.2 = -6.
    const float bottom = position.y - halfHeight + 2 * halfHeight * bottomShare;
    const float top = position.y + halfHeight - 2 * halfHeight * topShare;
    const float left = position.x - halfWidth + 2 * halfWidth * sideShare;
    const float right = position.x + halfWidth - 2 * halfWidth * sideShare;
    position.x += Shift(building.x, building.x + building.width, left, right);
    position.y += Shift(building.y, building.y + building.height, bottom, top);
    // The drag range has the last word, so a building near its edge may stay partly outside the
    // band.
    if (const WorldCameraDragController* range = drag.Get()) {
        position.x = std::clamp(position.x, range->bounds.x, range->bounds.x + range->bounds.width);
        position.y = std::clamp(position.y, range->bounds.y, range->bounds.y + range->bounds.height);
    }
    return position;
}

void BuildingCameraFraming::Frame(const eng::RectTransform& building) {
    eng::VirtualCamera* lens = camera.Get();
    if (!lens || !_saveHandler || !_saveHandler->WasLoaded().Value()) return;
    if (const CameraStateController* states = state.Get();
        states && states->CurrentState().Value() != CameraState::World)
        return;
    const eng::Vector3 target = FramedPosition(building.WorldRect());
    const eng::Vector3 from = lens->transform().Position();
    // Shift returns exactly 0 for a building that fits, so an exact comparison is enough.
    if (target.x == from.x && target.y == from.y) return;
    eng::tween::TweenManager::Current().Kill(this);
    // The lambdas hold a reference and test it at each step, since the camera may go away during
    // the tween.
    const eng::ObjectRef<eng::VirtualCamera> moved(lens);
    eng::tween::To([moved] { return moved ? moved->transform().Position() : eng::Vector3{}; },
                   [moved](eng::Vector3 p) {
                       if (moved) moved->transform().SetPosition(p);
                   },
                   target, MoveSeconds)
        ->SetTarget(this);
}

void BuildingCameraFraming::OnDestroy() { eng::tween::TweenManager::Current().Kill(this); }

void FrameOnUpgradeHandler::Process(int) {
    const auto* rect = gameObject().GetComponent<eng::RectTransform>();
    if (BuildingCameraFraming* frame = framing.Get(); frame && rect) frame->Frame(*rect);
}

} // namespace game
