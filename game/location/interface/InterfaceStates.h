#pragma once
// The location's two kinds of interface context.
//
//   DragMapInterfaceState     the map: entering it brings the world camera back
//   BuildingInterfaceContext  a building: entering it frames the building (its board opens) and
//                             shows its HUD panel; leaving it closes the top panel
#include <memory>
#include <string>

#include "game/foundation/contracts/IPlanesController.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/BaseInterfaceState.h"

namespace game {

class DragMapInterfaceState final : public BaseInterfaceState {
public:
    explicit DragMapInterfaceState(
        std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController)
        : _cameraContextSwitchController(std::move(cameraContextSwitchController)) {}

    eng::async::Task<> OnEnter() override;
    eng::async::Task<> OnExit() override { return eng::async::Task<>::Completed(); }

private:
    std::shared_ptr<ICameraContextSwitchController> _cameraContextSwitchController;
};

class BuildingInterfaceContext final : public BaseInterfaceState {
public:
    BuildingInterfaceContext(std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController,
                             std::shared_ptr<IPlanesController> planesController)
        : _cameraContextSwitchController(std::move(cameraContextSwitchController)),
          _planesController(std::move(planesController)) {}

    void Initialize(std::string buildingKey, std::string panelKey) {
        ContextKey = std::move(buildingKey);
        _panelKey = std::move(panelKey);
    }

    eng::async::Task<> OnEnter() override;
    eng::async::Task<> OnExit() override;

    std::string ContextKey; // the building's key

private:
    std::shared_ptr<ICameraContextSwitchController> _cameraContextSwitchController;
    std::shared_ptr<IPlanesController> _planesController;
    std::string _panelKey;
};

} // namespace game
