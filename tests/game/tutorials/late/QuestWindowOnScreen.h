#pragma once
// The real quests window in a late tutorial's world: its template in the same scene, its quests
// played by hand, put on screen (and taken off) by the test. "open-quests-popup" is counted and,
// unless told otherwise, answered by showing the window. Compiled once, in the test library
// thaw_test_late_tutorial_world.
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

    explicit QuestWindowOnScreen(LateTutorialWorld& world);
    ~QuestWindowOnScreen();
    QuestWindowOnScreen(const QuestWindowOnScreen&) = delete;
    QuestWindowOnScreen& operator=(const QuestWindowOnScreen&) = delete;

    // Quests by id; those ending in "+" are complete.
    void List(const std::vector<std::string>& ids);
    void Show();
    void Close();
    [[nodiscard]] QuestElementUI* Row(const std::string& id) const;
    // The row the view's hand and its shown tap zone stand on, "" when the zone is not shown, "?"
    // when the hand stands elsewhere.
    [[nodiscard]] std::string Pointed(const BaseUITutorial* view, const eng::CanvasGroup* zone) const;

    LateTutorialWorld& w;
    PopupTestWorld popups;
    std::shared_ptr<LocationConfig> config;
    std::shared_ptr<FakeQuests> quests;
    std::shared_ptr<FakeFollow> follow;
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
