#pragma once
// One-shot components a scene carries to set the device up when it starts.
//
//   FrameRateInstaller        vsync 1 and 60 frames per second, then it removes its object, unless
//                             it emulates an unstable frame rate (a random target from
//                             targetEditorFramerate to maxFrameRate every frame)
//   ScreenOrientationInstaller sets the orientation and the sleep timeout, then removes its object
//   ScreenResolutionHack      renders at most maxRenderResolution pixels along the measured side
//                             (the display's width, or its height): 1080 x 2400 renders at 720 x 1600
#include <memory>
#include <utility>

#include "engine/core/Device.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "game/foundation/random/IRandomService.h"

namespace game {

class FrameRateInstaller final : public eng::Component {
public:
    static constexpr int TargetFrameRate = 60;

    // ---- scene data ---------------------------------------------------------------------------
    bool handleInsideEditor = true;
    int targetEditorFramerate = 0;
    bool emulateNonStableFramerate = false;
    int maxFrameRate = 0;

    // The draws of the emulated frame rate.
    using InjectMethod = eng::di::Deps<IRandomService>;
    void Construct(std::shared_ptr<IRandomService> random) { _random = std::move(random); }

protected:
    void Awake() override;
    // While emulating an unstable frame rate (and once injected), a new target every frame.
    void Update() override;

private:
    std::shared_ptr<IRandomService> _random;
};

class ScreenOrientationInstaller final : public eng::Component {
public:
    eng::Device::Orientation screenOrientation = eng::Device::Orientation::Portrait;
    int sleepTimeout = eng::Device::NeverSleep;

protected:
    void Awake() override;
};

class ScreenResolutionHack final : public eng::Component {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // The rendering size of a display of that size.
    [[nodiscard]] static Size RenderSize(int displayWidth, int displayHeight, float maxRenderResolution,
                                         bool handleWidth);

    float maxRenderResolution = 720;
    bool handleWidth = true;

protected:
    void Awake() override;
};

} // namespace game
