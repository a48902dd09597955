#pragma once
// The real quests window in a late tutorial's world: its template in the same scene, its quests
// played by hand, put on screen (and taken off) by the test. "open-quests-popup" is counted and,
// unless told otherwise, answered by showing the window.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestsUIController.h"
#include "tests/game/tutorials/late/LateTutorialWorld.h"
#include "tests/game/ui/popups/quests/QuestWindowWorld.h"

namespace game::test {

class QuestWindowOnScreen {
public:
    static constexpr const char* OpenQuestsPopup = "open-quests-popup";

    explicit QuestWindowOnScreen(LateTutorialWorld& world)
        : w(world), popups(world.world.scene, world.world.container) {
        w.Init();
        UiInputBus::Initialize(*w.world.eventBuses);
        UiInputBus::On(OpenQuestsPopup)
            .Subscribe([this](const eng::rx::Unit&) {
                ++openCommands;
                if (openOnCommand) Show();
            })
            .AddTo(w.subs);
        QuestPopupTemplates::Register(*popups.assets);
        config->locationId = "location-1";
        config->stars = {3, 7, 12};
        auto& c = popups.container;
        c.BindInstance(std::shared_ptr<const LocationConfig>(config));
        c.BindInstance(
            std::shared_ptr<const LocationSceneSettings>(std::make_shared<LocationSceneSettings>()));
        c.BindInstance(quests).As<IQuestService>();
        c.BindInstance(std::make_shared<FakeVisualProgress>()).As<IQuestVisualProgressService>();
        c.BindInstance(follow).As<IQuestFollowService>();
        c.BindInstance(std::shared_ptr<const eng::Clock>(std::make_shared<eng::ManualClock>()));
        c.Bind<CountGive>().As<IRewardGiveHandler>().AsSingle();
        c.Bind<NoFlight>().As<ICompleteOrderService>().AsSingle();
        c.Bind<NoSwitch>().As<ILocationSetHandler>().AsSingle();
        c.Bind<NoAnalytics>().As<IAnalyticsService>().AsSingle();
        auto& stars = w.world.scene.Root("Stars").AddComponent<StarsEcsApplyListener>();
        c.BindInstance(stars).As<ILocationStarsCalculateHandler>();
    }

    // Quests by id; those ending in "+" are complete.
    void List(const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            quests->shown.Add(std::make_shared<TestQuest>(id, id.back() == '+' ? 1.0f : 0.0f, 1));
    }
    void Show() {
        if (!window) window = popups.Make<QuestPopupController>(QuestPopupTemplates::QuestPopup);
        if (w.popups->popups.Contains(window)) return;
        eng::async::Forget(window->Show(true));
        w.popups->popups.Add(window);
    }
    void Close() {
        w.popups->popups.Remove(window);
        eng::async::Forget(window->Hide(true));
    }
    [[nodiscard]] QuestElementUI* Row(const std::string& id) const {
        if (!window) return nullptr;
        for (QuestElementUI* row : window->GetQuestsUIController()->SpawnedElements())
            if (row->Model()->Id == id) return row;
        return nullptr;
    }
    // The row the view's hand and its shown tap zone stand on, "" when the zone is not shown, "?"
    // when the hand stands elsewhere.
    [[nodiscard]] std::string Pointed(const BaseUITutorial* view, const eng::CanvasGroup* zone) const {
        if (!view || !zone || !zone->gameObject().ActiveSelf() || zone->Alpha() < 1) return "";
        const eng::Vector3 hand = view->indicatorElementRoots.front()->transform().Position();
        for (QuestElementUI* row : window->GetQuestsUIController()->SpawnedElements())
            if (eng::Vector3::Distance(hand, row->GoButtonRoot()->Position()) < 0.01f)
                return row->Model()->Id;
        return "?";
    }

    LateTutorialWorld& w;
    PopupTestWorld popups;
    std::shared_ptr<LocationConfig> config = std::make_shared<LocationConfig>();
    std::shared_ptr<FakeQuests> quests = std::make_shared<FakeQuests>();
    std::shared_ptr<FakeFollow> follow = std::make_shared<FakeFollow>();
    QuestPopupController* window = nullptr;
    int openCommands = 0;
    bool openOnCommand = true;

private:
    class NoSwitch final : public ILocationSetHandler {
    public:
        void SetLocation(const std::string&) override {}
    };
    class NoAnalytics final : public IAnalyticsService {
    public:
        void Start() override {}
        void SetProperty(AnalyticsNetwork, std::string_view, eng::sdk::Value) override {}
        void SendEvent(AnalyticsNetwork, std::string_view, AnalyticsParams) override {}
    };
};

} // namespace game::test
