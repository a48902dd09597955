#pragma once
// Gives a canvas of the location (its HUD) the interface camera once the location is injected.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class Canvas;
}

namespace game {

class IUiCameraProvider;

class LocationUiCameraInstallerToUI final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<IUiCameraProvider>;
    void Construct(std::shared_ptr<IUiCameraProvider> uiCameraProvider);

    eng::ObjectRef<eng::Canvas> c; // scene data
};

} // namespace game
