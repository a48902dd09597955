#pragma once
// A late tutorial on a location's real entity world: its handler template and view layout as the
// game registers them (over the real content), the location container's services that the
// tutorials take, recording fakes for the rest, frames pumped by hand.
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

class PassRecords final : public ITutorialPassService {
public:
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& PassedTutorials() const override {
        return published;
    }
    [[nodiscard]] bool IsTutorialPassed(const std::string& key) const override {
        return stored.count(key) > 0;
    }
    void MarkTutorialPassed(const std::string& key) override {
        if (stored.insert(key).second) published.Add(key);
    }
    [[nodiscard]] std::shared_ptr<eng::rx::IDisposable>
    MarkTutorialPassedDelayed(const std::string& key) override {
        if (!stored.insert(key).second) return eng::rx::Disposable::Create([] {}).Release();
        return eng::rx::Disposable::Create([this, key] { published.Add(key); }).Release();
    }
    void ClearTutorialProgress() override { stored.clear(); }

    std::set<std::string> stored;
    eng::rx::ReactiveCollection<std::string> published;
};

class SyncedTasks final : public ITaskService {
public:
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnOrderCompleted() const override {
        return completed.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<OrderReadOnlyPtr> OnDailyTaskClicked() const override {
        return clicked.AsObservable();
    }
    [[nodiscard]] int DailyTasksCount() const override { return 0; }
    void SetActiveOrdersCountForBuilding(const std::vector<std::pair<std::string, int>>&) override {}
    void ResetActiveOrdersCountForBuilding() override {}
    void SetActiveDailyTasksCount(int) override {}
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>&
    GetOrdersForBuilding(const std::string&) override {
        return _ids;
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& GetOrders() const override { return _ids; }
    [[nodiscard]] OrderReadOnlyPtr GetOrderModel(const std::string&) const override { return nullptr; }
    [[nodiscard]] OrderReadOnlyPtr GetAnyModel(const std::string& id) const override {
        const auto found = models.find(id);
        return found == models.end() ? nullptr : found->second;
    }
    eng::async::Task<> CompleteTask(std::string) override { co_return; }
    [[nodiscard]] std::vector<RewardElementDTO> GetRewards(const std::string&) const override { return {}; }
    void ProcessClickDailyTask(const std::string&) override {}
    [[nodiscard]] bool FirstSynced() const override { return synced; }

    bool synced = true;
    eng::rx::Subject<OrderReadOnlyPtr> completed;
    eng::rx::Subject<OrderReadOnlyPtr> clicked;
    std::map<std::string, OrderReadOnlyPtr> models;

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& OrdersReadOnly() const override {
        return _list;
    }
    [[nodiscard]] const eng::rx::ReactiveCollection<OrderReadOnlyPtr>& DailyTasksReadOnly() const override {
        return _list;
    }

private:
    eng::rx::ReactiveCollection<std::string> _ids;
    eng::rx::ReactiveCollection<OrderReadOnlyPtr> _list;
};

class NoPlanes final : public IPlanesController {
public:
    void Register(std::shared_ptr<IPanelController> instance, const std::string&) override {
        panels.push_back(std::move(instance));
    }
    eng::async::Task<> Show(const std::string&, bool) override { co_return; }
    eng::async::Task<> Close(bool) override { co_return; }
    [[nodiscard]] std::vector<std::shared_ptr<IPanelController>> ActualControllers() const override {
        return panels;
    }
    std::vector<std::shared_ptr<IPanelController>> panels;
};

// The popups on screen, put there by the test; a hide takes the popup off and is recorded.
class ShownPopups final : public IShowedPopupsProvider {
public:
    class Popup final : public FakePopup {
    public:
        explicit Popup(ShownPopups& owner) : _owner(owner) {}
        eng::async::Task<> Hide(bool) override {
            ++hides;
            _owner.popups.Remove(this);
            _owner.journal.push_back("popup hidden");
            co_return;
        }
        int hides = 0;

    private:
        ShownPopups& _owner;
    };

    [[nodiscard]] std::vector<IPopup*> ShowedPopups() const override {
        return std::vector<IPopup*>(popups.begin(), popups.end());
    }
    eng::rx::ReactiveCollection<IPopup*> popups;
    std::vector<std::string>& journal;
    explicit ShownPopups(std::vector<std::string>& j) : journal(j) {}

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<IPopup*>& Popups() const override { return popups; }
};

class Camera final : public ICameraContextSwitchController {
public:
    explicit Camera(std::vector<std::string>& j) : journal(j) {}
    void FocusOnBuild(const std::string& key) override { journal.push_back("focus " + key); }
    void FocusOnWorld() override { journal.push_back("focus world"); }
    std::vector<std::string>& journal;
};

class Interface final : public ILocationInterfaceContextHandler {
public:
    explicit Interface(std::vector<std::string>& j) : journal(j) {}
    [[nodiscard]] BaseInterfaceState* LastState() const override { return nullptr; }
    eng::async::Task<BaseInterfaceState*> Enter(std::shared_ptr<BaseInterfaceState>, bool) override {
        co_return nullptr;
    }
    eng::async::Task<BaseInterfaceState*> Back() override { co_return nullptr; }
    eng::async::Task<> Close() override {
        journal.push_back("interface closed");
        co_return;
    }
    std::vector<std::string>& journal;
};

class Limits final : public ITutorialContextAffector {
public:
    explicit Limits(std::vector<std::string>& j) : journal(j) {}
    void SetOrdersForBuildings(const std::optional<std::vector<std::string>>& buildings) override {
        journal.push_back("orders for " + std::to_string(buildings ? buildings->size() : 0) + " buildings");
    }
    void SetOrdersForBuildings(const std::string& building) override {
        journal.push_back("orders for " + building);
    }
    void ResetOrdersForBuildings() override { journal.push_back("reset orders"); }
    void SetDailyOrdersCount(int count) override { journal.push_back("daily " + std::to_string(count)); }
    void ResetDailyOrdersCount() override { journal.push_back("reset daily"); }
    void SetQuestsCount(int count) override { journal.push_back("quests " + std::to_string(count)); }
    void ResetOrdersCount() override { journal.push_back("reset quests"); }
    std::vector<std::string>& journal;
};

class LateTutorialWorld {
public:
    LateTutorialWorld() {
        Button::SetLastClickTime(Button::NeverClicked);
        world.Bind<PassRecords, ITutorialPassService>(pass);
        world.Bind<SyncedTasks, ITaskService>(tasks);
        world.Bind<NoPlanes, IPlanesController>(planes);
        world.Bind<ShownPopups, IShowedPopupsProvider>(popups);
        world.Bind<Camera, ICameraContextSwitchController>(camera);
        world.Bind<Interface, ILocationInterfaceContextHandler>(interfaceHandler);
        world.Bind<Limits, ITutorialContextAffector>(limits);
        LateTutorialTemplates::Register(*assets);
    }
    // Makes the entity world and its location entity, clock ticking; further services are bound
    // before. Make calls it.
    void Init() {
        if (_location) return;
        _location = &world.CreateLocation();
        LateTutorials::SetTickTime(Ecs(), true);
    }
    [[nodiscard]] LocationEntity& Location() {
        Init();
        return *_location;
    }
    ~LateTutorialWorld() {
        TouchLocker::UnlockAll();
        Button::SetLastClickTime(Button::NeverClicked);
    }

    // The handler of the key, made from its template in the location container or in the given one
    // (not yet started).
    template <typename THandler> THandler& Make(const std::string& key, eng::di::Container* in = nullptr) {
        Init();
        eng::GameObject* made = nullptr;
        {
            eng::SceneManager::BuildScope build(world.scene.scenes);
            made = eng::Instantiate(TutorialHandlerTemplates::AddressOf(key), nullptr);
        }
        auto* handler = made->GetComponent<THandler>();
        (in ? *in : world.container).InjectGameObject(*made);
        handler->OnTutorialFinished().Subscribe([this](ITutorialHandler*) { ++finished; }).AddTo(subs);
        return *handler;
    }

    void Frames(int n, float dt = 1.0f / 60) { world.Frames(n, dt); }
    // Simulated seconds in frames of 1/60 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    void Tap(BaseUITutorial& view) {
        Button::SetLastClickTime(Button::NeverClicked);
        view.skipButtons.front()->ProcessClick();
    }

    [[nodiscard]] IEcsContext* Ecs() { return world.container.Resolve<IEcsContext>().get(); }
    [[nodiscard]] std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& e : world.analytics->Named("tutorial"))
            steps.push_back(eng::sdk::TextForm(*e.params.Find("step")));
        return steps;
    }

    std::vector<std::string> journal;
    LocationWorld world;
    std::shared_ptr<eng::assets::AssetDatabase> assets = std::make_shared<eng::assets::AssetDatabase>();
    std::shared_ptr<PassRecords> pass = std::make_shared<PassRecords>();
    std::shared_ptr<SyncedTasks> tasks = std::make_shared<SyncedTasks>();
    std::shared_ptr<NoPlanes> planes = std::make_shared<NoPlanes>();
    std::shared_ptr<ShownPopups> popups = std::make_shared<ShownPopups>(journal);
    std::shared_ptr<Camera> camera = std::make_shared<Camera>(journal);
    std::shared_ptr<Interface> interfaceHandler = std::make_shared<Interface>(journal);
    std::shared_ptr<Limits> limits = std::make_shared<Limits>(journal);
    int finished = 0;
    eng::rx::CompositeDisposable subs;

private:
    LocationEntity* _location = nullptr;
};

} // namespace game::test
