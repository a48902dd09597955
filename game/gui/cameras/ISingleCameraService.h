#pragma once
// Keeps only the newest of a stack of cameras enabled: each scene puts its camera when it comes
// and removes it when it goes, so the previous scene's camera comes back.
#include <memory>

#include "game/gui/cameras/ICameraProvider.h"

namespace game {

class ISingleCameraService {
public:
    virtual ~ISingleCameraService() = default;
    // Disables the camera of the newest provider, then puts p on top.
    virtual void PutCamera(std::shared_ptr<ICameraProvider> p) = 0;
    // Removing the newest enables the one below it; removing another only drops it; an unknown
    // provider changes nothing.
    virtual void RemoveCamera(const ICameraProvider* p) = 0;
};

} // namespace game
