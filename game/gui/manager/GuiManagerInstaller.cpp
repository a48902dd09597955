/*
 * Binds the GUI manager, its camera provider and its controllers into the container, then injects
 * the manager's object through the container remembered in InstallBindings.
 */
#include "game/gui/manager/GuiManagerInstaller.h"

#include "engine/scene/GameObject.h"
#include "game/gui/cameras/CameraProvider.h"

namespace game {

void GuiManagerInstaller::InstallBindings(eng::di::Container& container) {
    _container = &container;
    // First of the initialisables: the GUI object is injected before the GUI manager starts.
    container.BindInstance(*this).As<eng::di::IInitializable>();
    container.Bind<UICamera>().As<IUiCameraProvider>().FromInstance(
        std::make_shared<UICamera>(uiCamera.Get()));
    // guiManager is dereferenced from here on, so it must be set before the bindings are
    // installed.
    container.BindInstance(*guiManager).As<IGuiManager, eng::di::IInitializable, eng::di::IDisposable>();
    container.BindInstance(*guiManager->popupsController).As<IPopupsController>();
    container.BindInstance(*guiManager->screensController).As<IScreensController>();
}

void GuiManagerInstaller::Initialize() {
    // This injection gives the manager the _uiCamera that its own Initialize hands on.
    if (_container && guiManager) _container->InjectGameObject(guiManager->gameObject());
}

} // namespace game
