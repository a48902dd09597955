#pragma once
// A location entity world with the two location cameras, a building view whose info root is a scene
// object, an order service with hand-made orders and a feature switch, for the world indicators.
// Compiled once, in IndicatorWorld.cpp.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/indicators/world/WorldIndicatorTemplates.h"
#include "tests/support/LocationWorld.h"

namespace game::test {

class FakeFeatures final : public IAvailableFeature {
public:
    std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>> IsAvailable(FeatureType type) override;
    void Set(FeatureType type, bool on);

private:
    std::map<FeatureType, std::shared_ptr<eng::rx::ReactiveProperty<bool>>> _values;
};

// Orders by building key, as the order service keeps them.
class FakeTaskService final : public ITaskService {
public:
    // An order of the building key with one item per element id; its items' done flags are kept.
    void AddOrder(const std::string& id, const std::string& building,
                  const std::vector<std::string>& elements);
    void RemoveOrder(const std::string& id, const std::string& building);
    eng::rx::ReactiveCollection<std::string>& ForBuilding(const std::string& building);

    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnOrderCompleted() const override;
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnDailyTaskClicked() const override;
    [[nodiscard]] int DailyTasksCount() const override;
    void SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) override;
    void ResetActiveOrdersCountForBuilding() override;
    void SetActiveDailyTasksCount(int) override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>&
    GetOrdersForBuilding(const std::string& id) override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& GetOrders() const override;
    [[nodiscard]] OrderReadOnlyPtr GetOrderModel(const std::string& id) const override;
    [[nodiscard]] OrderReadOnlyPtr GetAnyModel(const std::string& id) const override;
    eng::async::Task<> CompleteTask(std::string) override;
    [[nodiscard]] std::vector<RewardElementDTO> GetRewards(const std::string&) const override;
    void ProcessClickDailyTask(const std::string&) override;
    [[nodiscard]] bool FirstSynced() const override;

    // The one list behind both the orders and the daily tasks.
    eng::rx::ReactiveCollection<OrderReadOnlyPtr>& List() { return _list; }

    std::map<std::string, OrderReadOnlyPtr> models;
    std::map<std::string, std::vector<std::shared_ptr<BoolProperty>>> itemsDone;

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& OrdersReadOnly() const override;
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& DailyTasksReadOnly() const override;

private:
    std::map<std::string, eng::rx::ReactiveCollection<std::string>> _byBuilding;
    eng::rx::ReactiveCollection<std::string> _all;
    eng::rx::ReactiveCollection<OrderReadOnlyPtr> _list;
    eng::rx::Subject<OrderReadOnlyPtr> _none;
};

// A building's view whose info root is a scene object at a world point.
class AnchoredBuildView final : public ILocationBuildView {
public:
    explicit AnchoredBuildView(eng::Transform& root) : _root(&root) {}
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override;
    [[nodiscard]] eng::Transform* InfoRoot() const override;
    [[nodiscard]] const std::vector<IBuildUpgradeHandler*>& UpgradeHandlers() const override;
    [[nodiscard]] const std::vector<IReadyForUpgradeHandler*>& ReadyForUpgradeHandlers() const override;

private:
    eng::Transform* _root;
    std::vector<IElementVisibilityHandler*> _none;
    std::vector<IBuildUpgradeHandler*> _upgrade;
    std::vector<IReadyForUpgradeHandler*> _ready;
};

class IndicatorWorld {
public:
    // The world camera shows the game screen (1080 x 1920) one unit a pixel, at size 960.
    static constexpr float WorldSize = 960;

    IndicatorWorld();
    ~IndicatorWorld();
    IndicatorWorld(const IndicatorWorld&) = delete;
    IndicatorWorld& operator=(const IndicatorWorld&) = delete;

    // A visible building with a view, its info root at the world point.
    BuildingEntity& Building(const std::string& key, eng::Vector3 at = {540, 960, 0});

    // The controller on a canvas root of its own, shown between sizes min and max.
    template <typename Controller> Controller& Add(const std::string& mark, float min = 0, float max = 5000) {
        eng::GameObject& root = world.scene.Root("Indicators");
        root.AddComponent<eng::RectTransform>();
        auto& canvas = root.AddComponent<eng::Canvas>();
        auto& controller = root.AddComponent<Controller>();
        controller.canvas = &canvas;
        controller.progressView = mark;
        controller.visibilityCameraRange = {min, max};
        world.container.Inject(controller);
        return controller;
    }

    void Frame();

    LocationWorld world;
    std::shared_ptr<eng::assets::AssetDatabase> assets;
    std::shared_ptr<FakeTaskService> tasks;
    std::shared_ptr<FakeFeatures> features;
    std::vector<std::shared_ptr<AnchoredBuildView>> views;
    eng::Camera* worldCamera = nullptr;
    eng::Camera* uiCamera = nullptr;
};

} // namespace game::test
