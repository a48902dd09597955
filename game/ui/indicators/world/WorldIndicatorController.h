#pragma once
// The frame shared by the controllers of the world indicators: marks on an interface canvas placed
// over their anchors in the location once per frame, after the frame's updates. The canvas is shown
// only while the world camera's orthographic size lies in visibilityCameraRange (minimum inclusive,
// maximum exclusive); while it is hidden the controller's pass does nothing, so the marks keep
// their last state behind it.
//
// A mark over a world point is placed where the world camera sees the point: the point's viewport
// position on the world camera, taken to the interface camera's screen (the space of the screen-space
// canvases the marks sit on).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/features/FeatureType.h"
#include "game/foundation/random/MinMaxValue.h"

namespace eng {
class Canvas;
class GameObject;
class Transform;
namespace di {
class Container;
}
} // namespace eng

namespace game {

class BuildingEntity;
class IAvailableFeature;

namespace WorldIndicatorFrame {

[[nodiscard]] inline bool InRange(const MinMaxValue<float>& range, float size) {
    return range.minValue <= size && size < range.maxValue;
}
// The world camera's view taken to the interface camera's screen, as the two cameras stand: made
// once for the marks of a pass.
class ScreenMapping {
public:
    ScreenMapping(const eng::Camera& worldCamera, const eng::Camera& uiCamera);
    // The point of the interface canvas over which the world camera sees world (z 0, the canvas plane).
    [[nodiscard]] eng::Vector3 Map(eng::Vector3 world) const;
    // The same point with z the depth of world in front of the world camera (along its forward axis).
    [[nodiscard]] eng::Vector3 MapWithDepth(eng::Vector3 world) const;
    // Equal mappings put every point at the same place: neither camera moved, zoomed or was resized.
    bool operator==(const ScreenMapping&) const = default;

private:
    eng::Camera::ViewportMapping _viewport;
    float _width;
    float _height;
};

// The same for one point.
[[nodiscard]] eng::Vector3 ScreenPoint(const eng::Camera& worldCamera, const eng::Camera& uiCamera,
                                       eng::Vector3 world);
// Moves the mark over the world point.
void Place(eng::Transform& mark, const ScreenMapping& screen, eng::Vector3 world);
void Place(eng::Transform& mark, const eng::Camera& worldCamera, const eng::Camera& uiCamera,
           eng::Vector3 world);
// The template at address as a child of parent, at the parent's origin; null (one error line from
// the template registry) when it cannot be built.
eng::GameObject* CreateMark(eng::GameObject& parent, const std::string& address);
// The camera bound under the id of LocationCameraType, or null.
[[nodiscard]] eng::Camera* LocationCamera(eng::di::Container& container, bool world);
// The anchor of a building's marks: its view's info root, or null without a view.
[[nodiscard]] eng::Transform* BuildingInfoRoot(BuildingEntity* building);

} // namespace WorldIndicatorFrame

class WorldIndicatorController : public eng::Component {
public:
    // ---- scene data ---------------------------------------------------------------------------
    MinMaxValue<float> visibilityCameraRange{0, 1e9f};
    eng::Canvas* canvas = nullptr;
    std::string progressView; // the address of one mark's template

    // Sets the two cameras (the container's location cameras, or a test's).
    void SetCameras(eng::Camera* worldCamera, eng::Camera* uiCamera);
    // Runs CustomLateUpdate after every frame's updates until StopPasses or the object's end.
    void StartPasses();
    void StopPasses();
    virtual void CustomLateUpdate() = 0;
    // The passes run only while the feature is on; switching it off hides the canvas.
    void FollowFeature(IAvailableFeature& features, FeatureType type);

protected:
    // The visibility rule: switches the canvas and answers whether the pass goes on. Without a
    // world camera the canvas is hidden.
    bool UpdateVisibility();
    // The rule alone, for a pass that has more conditions and switches the canvas once.
    [[nodiscard]] bool InVisibilityRange() const;
    void SetCanvasVisible(bool visible);
    void Place(eng::Transform& mark, eng::Vector3 world) const;
    // The mapping of this pass's marks; only while both cameras are set (the visibility rule holds).
    [[nodiscard]] WorldIndicatorFrame::ScreenMapping Screen() const { return {*WorldCamera(), *UiCamera()}; }
    eng::GameObject* CreateMark();
    // A new mark's view component; a template without one is destroyed and gives null.
    template <typename View> View* CreateMarkView() {
        eng::GameObject* object = CreateMark();
        if (!object) return nullptr;
        View* view = object->template GetComponent<View>();
        if (!view) DestroyObject(*object);
        return view;
    }
    [[nodiscard]] eng::Camera* WorldCamera() const { return _worldCamera.Get(); }
    [[nodiscard]] eng::Camera* UiCamera() const { return _uiCamera.Get(); }

    void OnDestroy() override;

private:
    static void DestroyObject(eng::GameObject& object);

    eng::ObjectRef<eng::Camera> _worldCamera;
    eng::ObjectRef<eng::Camera> _uiCamera;
    eng::rx::Subscription _lateUpdate;
    eng::rx::Subscription _featureSubscription;
};

} // namespace game
