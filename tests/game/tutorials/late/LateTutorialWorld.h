/*
 * Declares the fakes and the world shared by the late tutorial tests. A test binds any further
 * services, lets Make build and inject a handler, and then pumps frames, since the handler does
 * nothing before the first one. What the handler does shows up in the journal, in the pass
 * records, in the analytics steps and in the count of finished runs. The fakes hold references to
 * the journal inside the world, so they must not be used after the world is gone.
 */
#pragma once
// A late tutorial on a location's real entity world: its handler template and
// view layout as the game registers them (over the real content), the location
// container's services that the tutorials take, recording fakes for the rest,
// frames pumped by hand. The fakes and the world are compiled once, in the test
// library thaw_test_late_tutorial_world, which a test program that includes
// this header links.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/ui/IShowedPopupsProvider.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/late/LateTutorial.h"
#include "game/tutorials/late/LateTutorialTemplates.h"
#include "tests/game/foundation/ui/FakePopup.h"
#include "tests/support/LocationWorld.h"

namespace game::test {

// Keeps apart what is stored and what is published, because a delayed mark does the first at once
// and the second later. IsTutorialPassed answers from the stored ids and PassedTutorials from the
// published ones, so between the two moments their answers differ.
class PassRecords final : public ITutorialPassService {
public:
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& PassedTutorials() const override {
        return published;
    }
    [[nodiscard]] bool IsTutorialPassed(const std::string& key) const override;
    void MarkTutorialPassed(const std::string& key) override;
    [[nodiscard]] std::shared_ptr<eng::rx::IDisposable>
    MarkTutorialPassedDelayed(const std::string& key) override;
    void ClearTutorialProgress() override;

    std::set<std::string> stored;
    eng::rx::ReactiveCollection<std::string> published;
};

// A task service without orders or daily tasks. Its counts are zero and its lists stay empty, and
// the setters ignore what they are given. Tests steer it through the public fields.
class SyncedTasks final : public ITaskService {
public:
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnOrderCompleted() const override;
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnDailyTaskClicked() const override;
    [[nodiscard]] int DailyTasksCount() const override;
    void SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) override;
    void ResetActiveOrdersCountForBuilding() override;
    void SetActiveDailyTasksCount(int) override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>&
    GetOrdersForBuilding(const std::string&) override;
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& GetOrders() const override;
    [[nodiscard]] OrderReadOnlyPtr GetOrderModel(const std::string&) const override;
    [[nodiscard]] OrderReadOnlyPtr GetAnyModel(const std::string& id) const override;
    eng::async::Task<> CompleteTask(std::string) override;
    [[nodiscard]] std::vector<RewardElementDTO> GetRewards(const std::string&) const override;
    void ProcessClickDailyTask(const std::string&) override;
    [[nodiscard]] bool FirstSynced() const override;

    // True from the start, so handlers do not wait for a sync unless a test turns it off before
    // starting them.
    bool synced = true;
    // Tests push an order into these subjects to play a completed order or a clicked daily task,
    // as nothing in this class does so.
    eng::rx::Subject<OrderReadOnlyPtr> completed;
    eng::rx::Subject<OrderReadOnlyPtr> clicked;
    // Read by GetAnyModel alone. An entry here does not appear in the order lists.
    std::map<std::string, OrderReadOnlyPtr> models;

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& OrdersReadOnly() const override;
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& DailyTasksReadOnly() const override;

private:
    eng::rx::ReactiveCollection<std::string> _ids;
    eng::rx::ReactiveCollection<OrderReadOnlyPtr> _list;
};

// Hands out the panels that were registered and keeps them until the end. Show and Close finish at
// once without touching the list, so a panel counts as present from the moment a test registers
// it.
class NoPlanes final : public IPlanesController {
public:
    void Register(std::shared_ptr<IPanelController> instance, const std::string&) override;
    eng::async::Task<> Show(const std::string&, bool) override;
    eng::async::Task<> Close(bool) override;
    [[nodiscard]] std::vector<std::shared_ptr<IPanelController>> ActualControllers() const override;
    std::vector<std::shared_ptr<IPanelController>> panels;
};

// The popups on screen, put there by the test; a hide takes the popup off and
// is recorded.
class ShownPopups final : public IShowedPopupsProvider {
public:
    // A popup that takes itself off its owner's list when hidden. It holds the owner by reference
    // and the list holds it by plain pointer, so the owner must outlive it, and it must be removed
    // or outlast the list's use.
    class Popup final : public FakePopup {
    public:
        explicit Popup(ShownPopups& owner) : _owner(owner) {}
        eng::async::Task<> Hide(bool) override;
        // Lets a test check that the popup was hidden exactly once, which the list alone could not
        // show.
        int hides = 0;

    private:
        ShownPopups& _owner;
    };

    [[nodiscard]] std::vector<IPopup*> ShowedPopups() const override;
    // Public, so that a test can add and remove popups in the middle of a run. The pointers are
    // not owned.
    eng::rx::ReactiveCollection<IPopup*> popups;
    std::vector<std::string>& journal;
    explicit ShownPopups(std::vector<std::string>& j) : journal(j) {}

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<IPopup*>& Popups() const override;
};

// Moves nothing. It notes each focus request, so a test sees when the camera was asked to turn
// relative to the other calls.
class Camera final : public ICameraContextSwitchController {
public:
    explicit Camera(std::vector<std::string>& j) : journal(j) {}
    void FocusOnBuild(const std::string& key) override;
    void FocusOnWorld() override;
    std::vector<std::string>& journal;
};

class Interface final : public ILocationInterfaceContextHandler {
public:
    explicit Interface(std::vector<std::string>& j) : journal(j) {}
    [[nodiscard]] BaseInterfaceState* LastState() const override;
    eng::async::Task<BaseInterfaceState*> Enter(std::shared_ptr<BaseInterfaceState>, bool) override;
    eng::async::Task<BaseInterfaceState*> Back() override;
    eng::async::Task<> Close() override;
    std::vector<std::string>& journal;
};

// Applies no limits and only writes down the values it gets. A test can therefore compare the
// whole sequence, such as 2, 3, 2, 1, and not just the last value.
class Limits final : public ITutorialContextAffector {
public:
    explicit Limits(std::vector<std::string>& j) : journal(j) {}
    void SetOrdersForBuildings(const std::optional<std::vector<std::string>>& buildings) override;
    void SetOrdersForBuildings(const std::string& building) override;
    void ResetOrdersForBuildings() override;
    void SetDailyOrdersCount(int count) override;
    void ResetDailyOrdersCount() override;
    void SetQuestsCount(int count) override;
    void ResetOrdersCount() override;
    std::vector<std::string>& journal;
};

class LateTutorialWorld {
public:
    LateTutorialWorld();
    // Makes the entity world and its location entity, clock ticking; further
    // services are bound before. Make calls it.
    void Init();
    [[nodiscard]] LocationEntity& Location();
    ~LateTutorialWorld();

    // The handler of the key, made from its template in the location container or
    // in the given one (not yet started).
    template <typename THandler> THandler& Make(const std::string& key, eng::di::Container* in = nullptr) {
        // From here on the location exists, so services that a handler needs must be bound before
        // the first Make.
        Init();
        eng::GameObject* made = nullptr;
        {
            // The scope covers the instantiation alone. It is closed before the component is
            // looked up and its services are injected.
            eng::SceneManager::BuildScope build(world.scene.scenes);
            made = eng::Instantiate(TutorialHandlerTemplates::AddressOf(key), nullptr);
        }
        // The type asked for must be the one that the template of this key carries, as the result
        // is used straight away.
        auto* handler = made->GetComponent<THandler>();
        (in ? *in : world.container).InjectGameObject(*made);
        // Subscribed before the handler is returned, so even a run that ends in its first frame is
        // counted.
        handler->OnTutorialFinished().Subscribe([this](ITutorialHandler*) { ++finished; }).AddTo(subs);
        return *handler;
    }

    // Runs the frames one after another at a fixed step, so timings in the tests do not depend on
    // the speed of the machine.
    void Frames(int n, float dt = 1.0f / 60);
    // Simulated seconds in frames of 1/60 s.
    void Seconds(double seconds);
    void Tap(BaseUITutorial& view);

    [[nodiscard]] IEcsContext* Ecs();
    // The list grows over the whole test. A test with several runs clears the analytics events in
    // between.
    [[nodiscard]] std::vector<std::string> Steps() const;

    // Declared first, because the fakes below refer to it: it is made before them and destroyed
    // after them.
    std::vector<std::string> journal;
    LocationWorld world;
    std::shared_ptr<eng::assets::AssetDatabase> assets;
    std::shared_ptr<PassRecords> pass;
    std::shared_ptr<SyncedTasks> tasks;
    std::shared_ptr<NoPlanes> planes;
    std::shared_ptr<ShownPopups> popups;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Interface> interfaceHandler;
    std::shared_ptr<Limits> limits;
    // Counts the ends of all handlers made in this world, including failed and stopped runs, so a
    // test with several runs compares it with the value before.
    int finished = 0;
    // Declared after the services, so the subscriptions are dropped before the objects they listen
    // to.
    eng::rx::CompositeDisposable subs;

private:
    // Null until Init has run, which is also how Init knows whether there is anything left to do.
    // The entity belongs to the location world.
    LocationEntity* _location = nullptr;
};

} // namespace game::test
