#pragma once
// A workplace of the location: its manufacture view (a scene part shown while the manufacture is
// available, and the anchor of its world indicators), where its colonist stands to work, and the
// switch of the manufacturer's work flag.
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"
#include "game/location/linking/ViewProviders.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace game {

class GameObjectIdentifier;
class ResourceManufacturerEntity;

// A manufacture's scene view: `viewRoot` is active exactly while IsVisible is true (inactive from
// the start); without a root nothing follows it.
class ManufactureSceneView : public IManufactureView, public ILocationElementView {
public:
    ManufactureSceneView(eng::Transform* indicatorTransform, eng::GameObject* viewRoot);
    ~ManufactureSceneView() override { Dispose(); }

    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsVisible() override { return _isVisible; }
    [[nodiscard]] eng::Transform* IndicatorTransform() const override { return _indicatorTransform; }
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return _visibilityHandlers;
    }
    // Ends the view's subscriptions.
    void Dispose() { _subscriptions.Dispose(); }

protected:
    // For views that follow more than IsVisible.
    eng::rx::CompositeDisposable& Subscriptions() { return _subscriptions; }

private:
    eng::rx::ReactiveProperty<bool> _isVisible{false};
    eng::Transform* _indicatorTransform;
    std::vector<IElementVisibilityHandler*> _visibilityHandlers;
    eng::rx::CompositeDisposable _subscriptions;
};

class TempManufactureView final : public ManufactureSceneView {
public:
    using ManufactureSceneView::ManufactureSceneView;
};

class LocationManufactureHandler final : public eng::Component, public IManufactureViewProvider {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<GameObjectIdentifier> guidProvider; // the manufacturer's key
    eng::ObjectRef<eng::GameObject> viewRoot;
    eng::Transform* indicatorRoot = nullptr;
    eng::Transform* workstationTransform = nullptr;

    using InjectMethod = eng::di::Deps<IEcsContext, IManufactureWorkstationTransformProvider>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<IManufactureWorkstationTransformProvider> workstations);

    // Made on the first read (registering the workstation under the manufacturer's key) and kept.
    [[nodiscard]] std::shared_ptr<IManufactureView> ManufactureView() override;
    [[nodiscard]] ResourceManufacturerEntity* Entity() const;
    void StartWork();
    void StopWork();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<IManufactureWorkstationTransformProvider> _workstations;
    std::shared_ptr<TempManufactureView> _view;
};

} // namespace game
