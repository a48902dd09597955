#include "tests/game/ui/indicators/world/IndicatorWorld.h"

#include "game/ecs/contexts/Contexts.h"

namespace game::test {

// Features are on until switched off. The property is made on first request and then shared, so
// those who asked early see later changes.
std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>> FakeFeatures::IsAvailable(FeatureType type) {
    auto& value = _values[type];
    if (!value) value = std::make_shared<eng::rx::ReactiveProperty<bool>>(true);
    return value;
}

void FakeFeatures::Set(FeatureType type, bool on) {
    // Makes the property if nobody has asked for it yet; without this the pointer below could be
    // null.
    IsAvailable(type);
    _values[type]->SetValue(on);
}

// Use an id once: the done flags of a repeated id are appended after the earlier ones, so their
// indexes would no longer match the items of the new model.
void FakeTaskService::AddOrder(const std::string& id, const std::string& building,
                               const std::vector<std::string>& elements) {
    std::vector<std::shared_ptr<const OrderItemReadOnlyUI>> items;
    for (const std::string& element : elements) {
        auto done = std::make_shared<BoolProperty>(false);
        // The list and the item share one flag, so setting it from a test changes the item shown.
        itemsDone[id].push_back(done);
        items.push_back(std::make_shared<OrderItemReadOnlyUI>(element, done, ""));
    }
    models[id] = std::make_shared<OrderModelReadOnlyUI>(
        id, building, "", "", std::make_shared<BoolProperty>(false), std::move(items));
    // Added last, because listeners to this collection may look up the model as soon as the id
    // arrives.
    ForBuilding(building).Add(id);
}

void FakeTaskService::RemoveOrder(const std::string& id, const std::string& building) {
    // Erased before the id leaves the list, so a listener told of the removal cannot find the old
    // model. The done flags stay.
    models.erase(id);
    ForBuilding(building).Remove(id);
}

eng::rx::ReactiveCollection<std::string>& FakeTaskService::ForBuilding(const std::string& building) {
    // An unknown building gets an empty collection, so a controller can listen before the first
    // order comes. Map entries stay in place as others are added, which keeps the returned
    // reference valid.
    return _byBuilding[building];
}

eng::rx::Observable<OrderReadOnlyPtr> FakeTaskService::OnOrderCompleted() const {
    // Nothing is sent through this subject, so listeners stay quiet.
    return _none.AsObservable();
}
eng::rx::Observable<OrderReadOnlyPtr> FakeTaskService::OnDailyTaskClicked() const {
    return _none.AsObservable();
}
int FakeTaskService::DailyTasksCount() const { return 0; }
void FakeTaskService::SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) {}
void FakeTaskService::ResetActiveOrdersCountForBuilding() {}
void FakeTaskService::SetActiveDailyTasksCount(int) {}
const eng::rx::ReactiveCollection<std::string>& FakeTaskService::GetOrdersForBuilding(const std::string& id) {
    return ForBuilding(id);
}
const eng::rx::ReactiveCollection<std::string>& FakeTaskService::GetOrders() const { return _all; }
OrderReadOnlyPtr FakeTaskService::GetOrderModel(const std::string& id) const {
    // An unknown id gives null, and the lookup adds no entry.
    const auto found = models.find(id);
    return found == models.end() ? nullptr : found->second;
}
OrderReadOnlyPtr FakeTaskService::GetAnyModel(const std::string& id) const { return GetOrderModel(id); }
// Finishes at once and leaves the orders alone; tests use RemoveOrder to take a completed one
// away.
eng::async::Task<> FakeTaskService::CompleteTask(std::string) { co_return; }
std::vector<RewardElementDTO> FakeTaskService::GetRewards(const std::string&) const { return {}; }
void FakeTaskService::ProcessClickDailyTask(const std::string&) {}
bool FakeTaskService::FirstSynced() const { return true; }
const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& FakeTaskService::OrdersReadOnly() const { return _list; }
const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& FakeTaskService::DailyTasksReadOnly() const {
    return _list;
}

// The handler lists are empty members, so the references stay valid as long as the view lives.
const std::vector<IElementVisibilityHandler*>& AnchoredBuildView::VisibilityHandlers() const { return _none; }
eng::Transform* AnchoredBuildView::InfoRoot() const { return _root; }
const std::vector<IBuildUpgradeHandler*>& AnchoredBuildView::UpgradeHandlers() const { return _upgrade; }
const std::vector<IReadyForUpgradeHandler*>& AnchoredBuildView::ReadyForUpgradeHandlers() const {
    return _ready;
}

// The services are made here rather than where they are declared, so that a test file including the
// world does not compile their construction.
IndicatorWorld::IndicatorWorld()
    : assets(std::make_shared<eng::assets::AssetDatabase>()), tasks(std::make_shared<FakeTaskService>()),
      features(std::make_shared<FakeFeatures>()) {
    eng::GameObject& worldObject = world.scene.Root("WorldCamera");
    worldCamera = &worldObject.AddComponent<eng::Camera>();
    worldCamera->SetOrthographic(true);
    worldCamera->SetOrthographicSize(WorldSize);
    // With a size of 960 this centre puts the view's bottom at y 0 and its top at 1920. Buildings
    // stand at z 0 by default, 100 units from the camera.
    worldObject.transform().SetPosition({540, 960, -100});
    uiCamera = &world.scene.Root("UICamera").AddComponent<eng::Camera>();
    // Both cameras have the same type, so the id is what tells them apart when injected.
    world.container.BindInstance(*worldCamera).WithId(LocationCameraType::World);
    world.container.BindInstance(*uiCamera).WithId(LocationCameraType::UI);
    world.container.BindInstance(tasks).As<ITaskService>();
    world.container.BindInstance(features).As<IAvailableFeature>();
    world.container.BindInstance(std::make_shared<const LocationConfig>());
    WorldIndicatorTemplates::Register(*assets);
    // The bindings and templates above come first, so that what is created from here on can find
    // them.
    world.Initialize();
    world.CreateLocation();
}

IndicatorWorld::~IndicatorWorld() = default;

BuildingEntity& IndicatorWorld::Building(const std::string& key, eng::Vector3 at) {
    BuildingEntity& building = *world.c.building.CreateEntity();
    building.Replace<KeyComponent>(key);
    eng::GameObject& root = world.scene.Root("Building " + key);
    root.transform().SetPosition(at);
    // Also kept in the world's list, so the views live as long as the world does.
    views.push_back(std::make_shared<AnchoredBuildView>(root.transform()));
    building.Replace<BuildingViewComponent>(views.back());
    // Set last, so the building already has its key and view when it becomes visible.
    building.Set<Visible>(true);
    return building;
}

// One step of a sixtieth of a second; camera and building changes made before it are seen by its
// pass.
void IndicatorWorld::Frame() { world.Frame(1.0f / 60); }

} // namespace game::test
