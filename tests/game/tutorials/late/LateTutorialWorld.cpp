/*
 * Implements the fakes and the world that the late tutorial tests run on. The fakes answer with
 * fixed or test-set values, and those whose calls matter write a line to the world's one journal,
 * so a test can check the order of calls across services. The world's constructor binds them and
 * registers the templates, Init adds the location, and Frames moves everything on. Texts such as
 * "quests 2" are compared literally by the tests, so changing one here breaks them.
 */
#include "tests/game/tutorials/late/LateTutorialWorld.h"

namespace game::test {

bool PassRecords::IsTutorialPassed(const std::string& key) const { return stored.count(key) > 0; }

// The id is published only when it was not stored before, so marking it twice gives a single
// notification.
void PassRecords::MarkTutorialPassed(const std::string& key) {
    if (stored.insert(key).second) published.Add(key);
}

// Stores the id at once but publishes it when the returned handle is disposed. For an id already
// stored the handle does nothing. The handle refers back to these records, so they must still
// exist when it is disposed.
std::shared_ptr<eng::rx::IDisposable> PassRecords::MarkTutorialPassedDelayed(const std::string& key) {
    if (!stored.insert(key).second) return eng::rx::Disposable::Create([] {}).Release();
    return eng::rx::Disposable::Create([this, key] { published.Add(key); }).Release();
}

// Published ids stay, so a test that reuses an id has to clear that collection itself.
void PassRecords::ClearTutorialProgress() { stored.clear(); }

eng::rx::Observable<OrderReadOnlyPtr> SyncedTasks::OnOrderCompleted() const {
    return completed.AsObservable();
}
eng::rx::Observable<OrderReadOnlyPtr> SyncedTasks::OnDailyTaskClicked() const {
    return clicked.AsObservable();
}
int SyncedTasks::DailyTasksCount() const { return 0; }
void SyncedTasks::SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) {}
void SyncedTasks::ResetActiveOrdersCountForBuilding() {}
void SyncedTasks::SetActiveDailyTasksCount(int) {}
const eng::rx::ReactiveCollection<std::string>& SyncedTasks::GetOrdersForBuilding(const std::string&) {
    return _ids;
}
const eng::rx::ReactiveCollection<std::string>& SyncedTasks::GetOrders() const { return _ids; }
OrderReadOnlyPtr SyncedTasks::GetOrderModel(const std::string&) const { return nullptr; }
// Unlike GetOrderModel, which has no model for any id, this one finds what a test has put into
// models, and gives null for an unknown id.
OrderReadOnlyPtr SyncedTasks::GetAnyModel(const std::string& id) const {
    const auto found = models.find(id);
    return found == models.end() ? nullptr : found->second;
}
eng::async::Task<> SyncedTasks::CompleteTask(std::string) { co_return; }
std::vector<RewardElementDTO> SyncedTasks::GetRewards(const std::string&) const { return {}; }
void SyncedTasks::ProcessClickDailyTask(const std::string&) {}
bool SyncedTasks::FirstSynced() const { return synced; }
const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& SyncedTasks::OrdersReadOnly() const { return _list; }
const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& SyncedTasks::DailyTasksReadOnly() const { return _list; }

// The name is dropped, so panels can be told apart only by their contents.
void NoPlanes::Register(std::shared_ptr<IPanelController> instance, const std::string&) {
    panels.push_back(std::move(instance));
}
eng::async::Task<> NoPlanes::Show(const std::string&, bool) { co_return; }
eng::async::Task<> NoPlanes::Close(bool) { co_return; }
std::vector<std::shared_ptr<IPanelController>> NoPlanes::ActualControllers() const { return panels; }

// Counts the call, takes the popup off the screen and then writes the journal line, so the popup
// is already gone when the line appears.
eng::async::Task<> ShownPopups::Popup::Hide(bool) {
    ++hides;
    _owner.popups.Remove(this);
    _owner.journal.push_back("popup hidden");
    co_return;
}

// Returns a copy, so a caller can hide popups while walking the list although each hide changes
// the collection.
std::vector<IPopup*> ShownPopups::ShowedPopups() const {
    return std::vector<IPopup*>(popups.begin(), popups.end());
}
const eng::rx::ReactiveCollection<IPopup*>& ShownPopups::Popups() const { return popups; }

void Camera::FocusOnBuild(const std::string& key) { journal.push_back("focus " + key); }
void Camera::FocusOnWorld() { journal.push_back("focus world"); }

BaseInterfaceState* Interface::LastState() const { return nullptr; }
// No state is ever entered or returned to: callers get null and nothing is journalled. Close is
// the one call recorded here.
eng::async::Task<BaseInterfaceState*> Interface::Enter(std::shared_ptr<BaseInterfaceState>, bool) {
    co_return nullptr;
}
eng::async::Task<BaseInterfaceState*> Interface::Back() { co_return nullptr; }
eng::async::Task<> Interface::Close() {
    journal.push_back("interface closed");
    co_return;
}

// A missing list and an empty one both read "orders for 0 buildings", so the journal does not tell
// them apart.
void Limits::SetOrdersForBuildings(const std::optional<std::vector<std::string>>& buildings) {
    journal.push_back("orders for " + std::to_string(buildings ? buildings->size() : 0) + " buildings");
}
void Limits::SetOrdersForBuildings(const std::string& building) {
    journal.push_back("orders for " + building);
}
void Limits::ResetOrdersForBuildings() { journal.push_back("reset orders"); }
void Limits::SetDailyOrdersCount(int count) { journal.push_back("daily " + std::to_string(count)); }
void Limits::ResetDailyOrdersCount() { journal.push_back("reset daily"); }
void Limits::SetQuestsCount(int count) { journal.push_back("quests " + std::to_string(count)); }
void Limits::ResetOrdersCount() { journal.push_back("reset quests"); }

// The services are made here rather than where they are declared, so that a test file including the
// world does not compile their construction.
LateTutorialWorld::LateTutorialWorld()
    : assets(std::make_shared<eng::assets::AssetDatabase>()), pass(std::make_shared<PassRecords>()),
      tasks(std::make_shared<SyncedTasks>()), planes(std::make_shared<NoPlanes>()),
      popups(std::make_shared<ShownPopups>(journal)), camera(std::make_shared<Camera>(journal)),
      interfaceHandler(std::make_shared<Interface>(journal)), limits(std::make_shared<Limits>(journal)) {
    // The click time is static and may still hold a value from an earlier test in the same
    // program.
    Button::SetLastClickTime(Button::NeverClicked);
    // No location is made yet, which leaves a fixture the chance to bind more services before it
    // calls Init or Make.
    world.Bind<PassRecords, ITutorialPassService>(pass);
    world.Bind<SyncedTasks, ITaskService>(tasks);
    world.Bind<NoPlanes, IPlanesController>(planes);
    world.Bind<ShownPopups, IShowedPopupsProvider>(popups);
    world.Bind<Camera, ICameraContextSwitchController>(camera);
    world.Bind<Interface, ILocationInterfaceContextHandler>(interfaceHandler);
    world.Bind<Limits, ITutorialContextAffector>(limits);
    LateTutorialTemplates::Register(*assets);
}

void LateTutorialWorld::Init() {
    // Makes repeated calls harmless: a fixture may call Init itself, and Make and Location call it
    // again without making a second location.
    if (_location) return;
    _location = &world.CreateLocation();
    // The clock starts out ticking, so a test that finds it stopped knows that the tutorial
    // stopped it.
    LateTutorials::SetTickTime(Ecs(), true);
}

// Makes the location if needed, so no more services should be bound after this call.
LocationEntity& LateTutorialWorld::Location() {
    Init();
    return *_location;
}

LateTutorialWorld::~LateTutorialWorld() {
    // Input locks are static too. A test that ends in the middle of a run would otherwise leave
    // input locked for the next one.
    TouchLocker::UnlockAll();
    Button::SetLastClickTime(Button::NeverClicked);
}

void LateTutorialWorld::Frames(int n, float dt) { world.Frames(n, dt); }

// Half is added before the cut so that the count is rounded: 0.7 s gives 42 frames even if the
// product comes out a hair below 42.
void LateTutorialWorld::Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

// Clicks the first skip button directly, without a pointer position. The view needs at least one
// such button.
void LateTutorialWorld::Tap(BaseUITutorial& view) {
    Button::SetLastClickTime(Button::NeverClicked);
    view.skipButtons.front()->ProcessClick();
}

IEcsContext* LateTutorialWorld::Ecs() { return world.container.Resolve<IEcsContext>().get(); }

// Collects the step of each tutorial event recorded since the events were last cleared. The
// parameter is read without a check, so an event of that name must carry a step.
std::vector<std::string> LateTutorialWorld::Steps() const {
    std::vector<std::string> steps;
    for (const auto& e : world.analytics->Named("tutorial"))
        steps.push_back(eng::sdk::TextForm(*e.params.Find("step")));
    return steps;
}

} // namespace game::test
