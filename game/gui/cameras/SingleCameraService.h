/*
 * Holds the stacked providers in a vector whose back is the newest. A handle may own nothing, as
 * the one from CameraStackInstaller does, so such a provider must be removed before it is
 * destroyed.
 */
#pragma once
#include <memory>
#include <vector>

#include "game/gui/cameras/ISingleCameraService.h"

namespace game {

class SingleCameraService final : public ISingleCameraService {
public:
    void PutCamera(std::shared_ptr<ICameraProvider> p) override;
    void RemoveCamera(const ICameraProvider* p) override;

    [[nodiscard]] size_t Count() const { return cameras.size(); }

private:
    // Does nothing when the provider has no camera at that moment.
    static void SetEnabled(const ICameraProvider& provider, bool enabled);

    // Oldest first.
    std::vector<std::shared_ptr<ICameraProvider>> cameras;
};

} // namespace game
