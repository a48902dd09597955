#pragma once
// The one single-camera stack of the run, on the project-wide container, for the scene cameras
// (CameraStackInstaller) of every scene.
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "game/gui/cameras/SingleCameraService.h"

namespace game {

class SingleCameraInstaller final : public eng::di::Installer {
public:
    void InstallBindings(eng::di::Container& container) override {
        container.Bind<SingleCameraService>().As<ISingleCameraService>().AsSingle();
    }
};

} // namespace game
