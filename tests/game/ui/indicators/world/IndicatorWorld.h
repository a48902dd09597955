#pragma once
// A location entity world with the two location cameras, a building view whose info root is a scene
// object, an order service with hand-made orders and a feature switch, for the world indicators.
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
    std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>> IsAvailable(FeatureType type) override {
        auto& value = _values[type];
        if (!value) value = std::make_shared<eng::rx::ReactiveProperty<bool>>(true);
        return value;
    }
    void Set(FeatureType type, bool on) {
        IsAvailable(type);
        _values[type]->SetValue(on);
    }

private:
    std::map<FeatureType, std::shared_ptr<eng::rx::ReactiveProperty<bool>>> _values;
};

// Orders by building key, as the order service keeps them.
class FakeTaskService final : public ITaskService {
public:
    // An order of the building key with one item per element id; its items' done flags are kept.
    void AddOrder(const std::string& id, const std::string& building,
                  const std::vector<std::string>& elements) {
        std::vector<std::shared_ptr<const OrderItemReadOnlyUI>> items;
        for (const std::string& element : elements) {
            auto done = std::make_shared<BoolProperty>(false);
            itemsDone[id].push_back(done);
            items.push_back(std::make_shared<OrderItemReadOnlyUI>(element, done, ""));
        }
        models[id] = std::make_shared<OrderModelReadOnlyUI>(
            id, building, "", "", std::make_shared<BoolProperty>(false), std::move(items));
        ForBuilding(building).Add(id);
    }
    void RemoveOrder(const std::string& id, const std::string& building) {
        models.erase(id);
        ForBuilding(building).Remove(id);
    }
    eng::rx::ReactiveCollection<std::string>& ForBuilding(const std::string& building) {
        return _byBuilding[building];
    }

    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnOrderCompleted() const override {
        return _none.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnDailyTaskClicked() const override {
        return _none.AsObservable();
    }
    [[nodiscard]] int DailyTasksCount() const override { return 0; }
    void SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) override {}
    void ResetActiveOrdersCountForBuilding() override {}
    void SetActiveDailyTasksCount(int) override {}
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>&
    GetOrdersForBuilding(const std::string& id) override {
        return ForBuilding(id);
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& GetOrders() const override { return _all; }
    [[nodiscard]] OrderReadOnlyPtr GetOrderModel(const std::string& id) const override {
        const auto found = models.find(id);
        return found == models.end() ? nullptr : found->second;
    }
    [[nodiscard]] OrderReadOnlyPtr GetAnyModel(const std::string& id) const override {
        return GetOrderModel(id);
    }
    eng::async::Task<> CompleteTask(std::string) override { co_return; }
    [[nodiscard]] std::vector<RewardElementDTO> GetRewards(const std::string&) const override { return {}; }
    void ProcessClickDailyTask(const std::string&) override {}
    [[nodiscard]] bool FirstSynced() const override { return true; }

    // The one list behind both the orders and the daily tasks.
    eng::rx::ReactiveCollection<OrderReadOnlyPtr>& List() { return _list; }

    std::map<std::string, OrderReadOnlyPtr> models;
    std::map<std::string, std::vector<std::shared_ptr<BoolProperty>>> itemsDone;

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& OrdersReadOnly() const override {
        return _list;
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& DailyTasksReadOnly() const override {
        return _list;
    }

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
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return _none;
    }
    [[nodiscard]] eng::Transform* InfoRoot() const override { return _root; }
    [[nodiscard]] const std::vector<IBuildUpgradeHandler*>& UpgradeHandlers() const override {
        return _upgrade;
    }
    [[nodiscard]] const std::vector<IReadyForUpgradeHandler*>& ReadyForUpgradeHandlers() const override {
        return _ready;
    }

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

    IndicatorWorld() {
        eng::GameObject& worldObject = world.scene.Root("WorldCamera");
        worldCamera = &worldObject.AddComponent<eng::Camera>();
        worldCamera->SetOrthographic(true);
        worldCamera->SetOrthographicSize(WorldSize);
        worldObject.transform().SetPosition({540, 960, -100});
        uiCamera = &world.scene.Root("UICamera").AddComponent<eng::Camera>();
        world.container.BindInstance(*worldCamera).WithId(LocationCameraType::World);
        world.container.BindInstance(*uiCamera).WithId(LocationCameraType::UI);
        world.container.BindInstance(tasks).As<ITaskService>();
        world.container.BindInstance(features).As<IAvailableFeature>();
        world.container.BindInstance(std::make_shared<const LocationConfig>());
        WorldIndicatorTemplates::Register(*assets);
        world.Initialize();
        world.CreateLocation();
    }

    // A visible building with a view, its info root at the world point.
    BuildingEntity& Building(const std::string& key, eng::Vector3 at = {540, 960, 0}) {
        BuildingEntity& building = *world.c.building.CreateEntity();
        building.Replace<KeyComponent>(key);
        eng::GameObject& root = world.scene.Root("Building " + key);
        root.transform().SetPosition(at);
        views.push_back(std::make_shared<AnchoredBuildView>(root.transform()));
        building.Replace<BuildingViewComponent>(views.back());
        building.Set<Visible>(true);
        return building;
    }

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

    void Frame() { world.Frame(1.0f / 60); }

    LocationWorld world;
    std::shared_ptr<eng::assets::AssetDatabase> assets = std::make_shared<eng::assets::AssetDatabase>();
    std::shared_ptr<FakeTaskService> tasks = std::make_shared<FakeTaskService>();
    std::shared_ptr<FakeFeatures> features = std::make_shared<FakeFeatures>();
    std::vector<std::shared_ptr<AnchoredBuildView>> views;
    eng::Camera* worldCamera = nullptr;
    eng::Camera* uiCamera = nullptr;
};

} // namespace game::test
