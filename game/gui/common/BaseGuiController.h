#pragma once
// The common part of the popups and screens controllers: the root under which handed-out items are
// placed, the default sorting layer, the two cameras and the list of shown items, oldest first.
// A shown item draws through the UI camera at plane distance 10 with sorting order
// index x DeltaBetweenLayers; an item that is not shown sits on the empty camera.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Canvas.h"
#include "game/gui/cameras/ICameraProvider.h"

namespace game {

template <typename TItem, typename TType> class BaseGuiController : public eng::Component {
public:
    static constexpr float ShownPlaneDistance = 10;

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::GameObject> rootTransform;
    std::string defaultSortingLayerName = "Default";

    [[nodiscard]] virtual int DeltaBetweenLayers() const = 0;
    virtual void Initialize(std::shared_ptr<ICameraProvider> uiCamera, eng::Camera* emptyCamera) {
        UiCamera = std::move(uiCamera);
        EmptyCamera = emptyCamera;
    }
    // Clears the UI camera only.
    virtual void Deinitialize() { UiCamera.reset(); }

    [[nodiscard]] const std::vector<TItem*>& ShowedItems() const { return showedItems; }

protected:
    // Orders 0, 100, 200... from the oldest shown item to the newest.
    void RecalculateOrders() {
        for (size_t i = 0; i < showedItems.size(); ++i)
            showedItems[i]->SetOrder(static_cast<int>(i) * DeltaBetweenLayers());
    }
    [[nodiscard]] eng::Camera* UiCameraObject() const { return UiCamera ? UiCamera->Camera() : nullptr; }
    static void SetCamera(eng::Canvas* canvas, eng::Camera* camera) {
        if (canvas) canvas->SetWorldCamera(camera);
    }

    std::shared_ptr<ICameraProvider> UiCamera;
    eng::ObjectRef<eng::Camera> EmptyCamera;
    std::vector<TItem*> showedItems;
};

} // namespace game
