#pragma once
// Brings a building that has just been built or raised a level into the clear part of the world
// view: the band between the HUD's top bar (the resources) and its bottom buttons, within the
// camera's drag range. Nothing moves while a building is framed in the building view, nor before
// the saved settlement has been applied (its levels are no news).
//
// FrameOnUpgradeHandler is the building's part of it: one of the building's upgrade handlers, so
// the level changes that reach its view ask the framing to bring it into view.
#include <memory>

#include "engine/core/Math.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/location/buildings/UpgradeHandlers.h"

namespace eng {
class RectTransform;
class VirtualCamera;
} // namespace eng

namespace game {

class CameraStateController;
class ILocationSaveHandler;
class WorldCameraDragController;

class BuildingCameraFraming final : public eng::Component {
public:
    static constexpr float MoveSeconds = 0.4f;

    using InjectMethod = eng::di::Deps<ILocationSaveHandler>;
    void Construct(std::shared_ptr<ILocationSaveHandler> saveHandler);

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::VirtualCamera> camera;
    eng::ObjectRef<CameraStateController> state;
    eng::ObjectRef<WorldCameraDragController> drag; // its range bounds the move
    // The shares of the screen's height the HUD covers at the top and the bottom, and of its width
    // kept free at each side.
    float topShare = 0;
    float bottomShare = 0;
    float sideShare = 0;

    // Moves the world camera, the least it must, so the rectangle (canvas units) lies in the clear
    // band; nothing when it already does or the settlement is not loaded yet.
    void Frame(const eng::RectTransform& building);
    // Where the camera goes for the rectangle, from where it stands.
    [[nodiscard]] eng::Vector3 FramedPosition(eng::Rect building) const;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ILocationSaveHandler> _saveHandler;
};

class FrameOnUpgradeHandler final : public BaseUpgradeBuildingHandler {
public:
    eng::ObjectRef<BuildingCameraFraming> framing; // scene data

    void Process(int level) override;
};

} // namespace game
