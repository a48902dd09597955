#pragma once
// The location's camera switch: the state controller moves the cameras, the board handler opens
// and closes the framed building's board with them.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/location/camera/CameraStateController.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/camera/MergeBoardCreateHandler.h"

namespace game {

class CameraContextSwitchController final : public eng::Component, public ICameraContextSwitchController {
public:
    void FocusOnBuild(const std::string& key) override;
    void FocusOnWorld() override;

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<CameraStateController> cameraStateController;
    eng::ObjectRef<MergeBoardCreateHandler> mergeBoardCreateHandler;
};

} // namespace game
