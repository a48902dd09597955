/*
 * Fits an orthographic camera to the screen's shape from a list of settings per aspect. Awake
 * sorts the list and subscribes Check to the aspect; Update publishes the current aspect each
 * frame, and Check applies what Compute finds. Compute relies on the order that Sort gives.
 */
#include "game/location/camera/CameraOrtographicSizeInstallerByAspect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace game {

void CameraOrtographicSizeInstallerByAspect::Sort(std::vector<AspectSettings>& settings) {
    std::stable_sort(settings.begin(), settings.end(), [](const AspectSettings& a, const AspectSettings& b) {
        return a.ortographicSize > b.ortographicSize;
    });
}

std::optional<CameraOrtographicSizeInstallerByAspect::Fit>
CameraOrtographicSizeInstallerByAspect::Compute(const std::vector<AspectSettings>& sorted, float aspect) {
    if (aspect < 0 || sorted.empty()) return std::nullopt;
    size_t n = 0;
    // The strict comparison keeps the earlier entry on a tie, which is the one with the larger or
    // equal size.
    for (size_t i = 1; i < sorted.size(); ++i)
        if (std::fabs(sorted[i].aspect - aspect) < std::fabs(sorted[n].aspect - aspect)) n = i;
    const size_t p = n == 0 ? n : n - 1;
    const AspectSettings& nearest = sorted[n];
    const AspectSettings& previous = sorted[p];
    // Equal aspects would make the division below divide by zero.
    if (p == n || previous.aspect == nearest.aspect) return Fit{nearest.ortographicSize, nearest.targetY};
    // With nearest 0.5 (size 10) and previous 0.4 (size 12), an aspect of 0.46 gives t = 0.4 and
    // size 10.8; at 0.53 t is clamped to 0 and the size stays 10.
    const float t = std::clamp((aspect - nearest.aspect) / (previous.aspect - nearest.aspect), 0.0f, 1.0f);
    return Fit{nearest.ortographicSize + t * (previous.ortographicSize - nearest.ortographicSize),
               nearest.targetY + (previous.targetY - nearest.targetY) * t};
}

void CameraOrtographicSizeInstallerByAspect::Awake() {
    if (!camera) camera = GetComponent<eng::VirtualCamera>();
    Sort(configs);
    // Compute returns nothing for a negative aspect, so this start value leaves the camera
    // unchanged until Update sets a real one.
    _aspect.SetValue(-1);
    _aspect.Subscribe([this](float v) { Check(v); }).AddTo(_subscriptions);
}

void CameraOrtographicSizeInstallerByAspect::Update() {
    const eng::VirtualCamera* target = camera.Get();
    if (!target || !target->Orthographic()) return;
    _aspect.SetValue(static_cast<float>(eng::Screen::Width()) / static_cast<float>(eng::Screen::Height()));
}

void CameraOrtographicSizeInstallerByAspect::Check(float v) {
    eng::VirtualCamera* target = camera.Get();
    const std::optional<Fit> fit = Compute(configs, v);
    if (!target || !fit) return;
    target->SetOrthographicSize(fit->ortographicSize);
    if (target->HasFraming()) target->SetScreenY(fit->targetY);
}

} // namespace game
