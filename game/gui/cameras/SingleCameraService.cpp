/*
 * Keeps a stack of camera providers and switches cameras on and off as its top changes.
 */
#include "game/gui/cameras/SingleCameraService.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace game {

void SingleCameraService::SetEnabled(const ICameraProvider& provider, bool enabled) {
    if (eng::Camera* camera = provider.Camera()) camera->SetEnabled(enabled);
}

void SingleCameraService::PutCamera(std::shared_ptr<ICameraProvider> p) {
    if (!p) return;
    if (!cameras.empty()) SetEnabled(*cameras.back(), false);
    // The new camera's own enabled flag is left as it is.
    cameras.push_back(std::move(p));
}

void SingleCameraService::RemoveCamera(const ICameraProvider* p) {
    const auto it = std::find_if(cameras.begin(), cameras.end(), [p](const auto& c) { return c.get() == p; });
    if (it == cameras.end()) return;
    // Taken before the erase, which invalidates the iterator. With A, B, C stacked, removing B
    // changes no camera; removing C then enables A.
    const bool wasLast = it + 1 == cameras.end();
    cameras.erase(it);
    if (wasLast && !cameras.empty()) SetEnabled(*cameras.back(), true);
}

} // namespace game
