/*
 * Applies device settings from Awake. The orientation installer then removes its object, the frame
 * rate one does so unless its Update is still needed, and the resolution one stays.
 */
#include "game/gui/setup/SetupComponents.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace game {

void FrameRateInstaller::Awake() {
    eng::Device::SetVSyncCount(1);
    eng::Device::SetTargetFrameRate(TargetFrameRate);
    if (!emulateNonStableFramerate) eng::Destroy(&gameObject());
}

void FrameRateInstaller::Update() {
    // A draw needs a real range: with both limits at their default 0 nothing is drawn and the
    // target stays at TargetFrameRate.
    if (!emulateNonStableFramerate || maxFrameRate <= targetEditorFramerate || !_random) return;
    eng::Device::SetTargetFrameRate(_random->Random(targetEditorFramerate, maxFrameRate));
}

void ScreenOrientationInstaller::Awake() {
    eng::Device::SetScreenOrientation(screenOrientation);
    eng::Device::SetSleepTimeout(sleepTimeout);
    eng::Destroy(&gameObject());
}

ScreenResolutionHack::Size ScreenResolutionHack::RenderSize(int displayWidth, int displayHeight,
                                                            float maxRenderResolution, bool handleWidth) {
    const float side = static_cast<float>(handleWidth ? displayWidth : displayHeight);
    // The factor never drops below 1, so a small display is not scaled up: with a limit of 720 on
    // the width, 1440 x 3200 gives factor 2 and 720 x 1600, while 540 x 960 stays as it is. A
    // limit of 0 or less turns scaling off.
    const float factor = maxRenderResolution > 0 ? std::max(side / maxRenderResolution, 1.0f) : 1.0f;
    return {static_cast<int>(static_cast<float>(displayWidth) / factor),
            static_cast<int>(static_cast<float>(displayHeight) / factor)};
}

void ScreenResolutionHack::Awake() {
    const Size size =
        RenderSize(eng::Device::ScreenWidth(), eng::Device::ScreenHeight(), maxRenderResolution, handleWidth);
    eng::Device::SetRenderingResolution(size.width, size.height);
}

} // namespace game
