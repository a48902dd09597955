#pragma once
// The project-wide installer of the GUI manager: the UI camera as IUiCameraProvider, the GUI
// manager (initialised once, disposed when the project context ends) and its two controllers.
// The GUI manager's object lives outside any scene context, so this installer injects it when its
// container starts, before the GUI manager initialises.
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/di/Roles.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/manager/GuiManager.h"

namespace game {

class GuiManagerInstaller final : public eng::di::Installer, public eng::di::IInitializable {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::Camera> uiCamera;
    eng::ObjectRef<GuiManager> guiManager;

    void InstallBindings(eng::di::Container& container) override;
    void Initialize() override;

private:
    eng::di::Container* _container = nullptr;
};

} // namespace game
