#pragma once
// The one persistent scene object that carries the popups and screens controllers for the whole
// run and hands them the UI camera (through which shown items draw) and the empty camera (which
// every item that is not shown is attached to). The project-wide container starts and ends it.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/cameras/ICameraProvider.h"
#include "game/gui/manager/IGuiManager.h"
#include "game/gui/popups/PopupsController.h"
#include "game/gui/screens/ScreensController.h"

namespace game {

class GuiManager final : public eng::Component,
                         public IGuiManager,
                         public eng::di::IInitializable,
                         public eng::di::IDisposable {
public:
    using InjectMethod = eng::di::Deps<IUiCameraProvider>;
    void Construct(std::shared_ptr<IUiCameraProvider> uiCamera) { _uiCamera = std::move(uiCamera); }

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<PopupsController> popupsController;
    eng::ObjectRef<ScreensController> screensController;
    eng::ObjectRef<eng::Camera> emptyCamera;

    [[nodiscard]] IPopupsController& Popups() override { return *popupsController; }
    [[nodiscard]] IScreensController& Screens() override { return *screensController; }

    // Screens first, then popups.
    void Initialize() override;
    void Dispose() override;

protected:
    void Awake() override;

private:
    std::shared_ptr<IUiCameraProvider> _uiCamera;
};

} // namespace game
