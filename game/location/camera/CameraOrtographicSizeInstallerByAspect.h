#pragma once
// Fits a virtual camera's zoom and framing to the screen's shape: the designer lists settings per
// aspect (width / height); the screen's aspect takes the nearest entry, moved towards the entry
// before it (the next larger size) in proportion to where the aspect lies between the two. An
// aspect on the other side of the nearest entry takes that entry as it is. With no entries the
// camera keeps its lens.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/VirtualCamera.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

struct AspectSettings {
    float aspect = 0;
    std::string comment; // designer note only
    float ortographicSize = 5;
    float targetY = 0.5f;
};

class CameraOrtographicSizeInstallerByAspect final : public eng::Component {
public:
    struct Fit {
        float ortographicSize = 0;
        float targetY = 0;
    };
    // The fit of an aspect on settings sorted largest size first; none for a negative aspect or
    // no settings.
    [[nodiscard]] static std::optional<Fit> Compute(const std::vector<AspectSettings>& sorted, float aspect);
    // Largest size first; equal sizes keep their order.
    static void Sort(std::vector<AspectSettings>& settings);

    // Applies the fit of v to the camera.
    void Check(float v);

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::VirtualCamera> camera; // the virtual camera on this object when unset
    std::vector<AspectSettings> configs;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    eng::rx::ReactiveProperty<float> _aspect{-1};
    eng::rx::CompositeDisposable _subscriptions;
};

} // namespace game
