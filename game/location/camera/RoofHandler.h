#pragma once
// Roofs show only while the camera is zoomed out beyond a size: a roof's renderer is on exactly
// while its IsVisible is true (off from its creation).
//
//   RoofVisibleController   at creation activates every listed roof and hides it (notifying);
//                           each frame IsVisible = camera's orthographic size > cameraSizeToEnable
#include <vector>

#include "engine/render/Camera.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class RoofHandler final : public eng::Component {
public:
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsVisible() { return _isVisible; }

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::Component> _meshRenderer; // what draws the roof

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    eng::rx::ReactiveProperty<bool> _isVisible{false};
    eng::rx::CompositeDisposable _subscriptions;
};

class RoofVisibleController final : public eng::Component {
public:
    // Designer tool: every roof of this controller's scene, inactive ones included.
    void BakeRoofs();

    // ---- scene data ---------------------------------------------------------------------------
    float cameraSizeToEnable = 0;
    eng::ObjectRef<eng::Camera> camera; // the real camera
    std::vector<eng::ObjectRef<RoofHandler>> roofHandlers;

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
