// The quests window, the tasks popup and the next-location popup over the real first location,
// headless: the input commands open the window on their tabs, a row's "go" leads to the building
// that makes the missing element, and the next-location popup moves the player to the second
// location, where a restart starts and from where the debug switch leads back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/bootstrap/LocationSwitchDebugger.h"
#include "game/foundation/bootstrap/LocationSwitchHandler.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/popups/IPopupsController.h"
#include "game/gui/ui/Button.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/popups/nextlocation/NextLocationPopupController.h"
#include "game/ui/popups/quests/DailyTasksUIController.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestPopupTemplates.h"
#include "game/ui/popups/quests/QuestsUIController.h"
#include "game/ui/popups/tasks/TaskElementUI.h"
#include "game/ui/popups/tasks/TasksPopupController.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// The key the sawmill row must send on the input bus; the test compares whole strings, so the
// suffix in brackets counts too.
const std::string Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";

// Searches depth first, the object itself before its children in order. A component counts only
// when its object is active in the hierarchy, so a hidden popup is passed over as if it were
// absent. The result is null when nothing matches.
template <typename T> T* FindIn(eng::GameObject& object) {
    if (auto* found = object.GetComponent<T>(); found && object.ActiveInHierarchy()) return found;
    for (eng::GameObject* child : object.Children())
        if (T* found = FindIn<T>(*child)) return found;
    return nullptr;
}

// The first active component of the kind in the loaded scenes.
template <typename T> T* Find(test::GameFixture& f) {
    // The persistent scene is appended last, so a match in a loaded scene wins over one kept in
    // the persistent scene.
    std::vector<eng::Scene*> scenes = f.scenes.Scenes();
    scenes.push_back(&f.scenes.PersistentScene());
    for (eng::Scene* scene : scenes)
        for (eng::GameObject* root : scene->RootObjects())
            if (T* found = FindIn<T>(*root)) return found;
    return nullptr;
}

// Presses the button through its own click handling, without a pointer or a raycast. The last
// click time is shared by the buttons, so it is reset first; otherwise a press soon after another
// one could be dropped by the debounce.
void Click(Button* button) {
    Button::SetLastClickTime(Button::NeverClicked);
    button->ProcessClick();
}

// The "location_complete" events that reached the product analytics.
size_t Completions(test::GameFixture& f) {
    // The count runs over the whole life of the fixture, so a later expectation includes the
    // earlier events.
    size_t seen = 0;
    for (const auto& call : f.sink->Calls(eng::sdk::StandInNetwork::ProductAnalytics))
        if (call.name == NextLocationMove::CompleteEvent) ++seen;
    return seen;
}

} // namespace

TEST(QuestWindowsOnLocationTest, TheCommandsOpenTheWindowOnTheirTabsFilledFromTheServices) {
    eng::test::LogCapture log;
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    // The command only asks for the window; the frames that follow let it load, show and fill its
    // rows before anything is looked up.
    UiInputBus::Send(OpenTaskPopupHandler::OpenQuestsPopup);
    f.Frames(30);
    auto* window = Find<QuestPopupController>(f);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Context().Value(), QuestPopupController::ActiveContext::Quests);
    auto quests = location->Resolve<IQuestService>();
    // The expected number comes from the service itself, so the check follows the location's
    // content. The assertion stops the test on a mismatch, before the first row is used below.
    ASSERT_EQ(window->GetQuestsUIController()->SpawnedElements().size(),
              static_cast<size_t>(quests->QuestsToShow().Count()));
    // One segment per star threshold (3, 8, 15), the first star's first.
    EXPECT_EQ(window->GetQuestsUIController()->SpawnedStars().size(), 3u);
    // No star is earned yet, and the label counts towards the last threshold, 15.
    EXPECT_EQ(window->GetQuestsUIController()->progressLabel->GetText(), "0/15");

    // "go" on a row takes the player to the building and closes the window.
    int hiding = 0;
    // The handler writes to the counter by reference, so the counter is declared before the
    // subscription and outlives it.
    auto hides = window->OnPopupStartHiding().Subscribe([&](IPopup*) { ++hiding; });
    Button::SetLastClickTime(Button::NeverClicked);
    window->GetQuestsUIController()->SpawnedElements().front()->TryGo();
    f.Frames(30);
    EXPECT_EQ(hiding, 1);
    // This reads through the pointer found before the closing, so it relies on the closed window
    // being hidden and not destroyed.
    EXPECT_FALSE(window->GetQuestsUIController()->IsActive());

    UiInputBus::Send(OpenTaskPopupHandler::OpenTasksPopup);
    f.Frames(30);
    // The window is looked up again rather than reused: the search skips inactive objects, so a
    // result that is not null also shows that the window is back on screen.
    window = Find<QuestPopupController>(f);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Context().Value(), QuestPopupController::ActiveContext::Daily);
    EXPECT_FALSE(window->GetQuestsUIController()->IsActive());
    auto tasks = location->Resolve<ITaskService>();
    // The service lists the tasks still open, while the label counts the finished ones. With 5
    // tasks in all and 4 open, for example, the label would read "1/5".
    const int active = tasks->GetDailyTasks<OrderModelReadOnlyUI>().Count();
    const int total = tasks->DailyTasksCount();
    // Without an open task the row count below would compare zero with zero and prove nothing.
    ASSERT_GT(active, 0);
    EXPECT_EQ(window->TasksUIController()->SpawnedElements().size(), static_cast<size_t>(active));
    EXPECT_EQ(window->TasksUIController()->progressLabel->GetText(),
              std::to_string(total - active) + "/" + std::to_string(total));
    EXPECT_EQ(log.Errors(), 0u);
}

// Here the popup is instantiated by hand instead of being opened by a command, so the test itself
// does the injection and the showing.
TEST(QuestWindowsOnLocationTest, TheTasksPopupListsTheDailyTaskAndGoLeadsToTheProducer) {
    eng::test::LogCapture log;
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    eng::Scene* scene = f.scenes.GetSceneByName("Location-1");
    eng::GameObject& holder = scene->CreateRoot("TasksHolder");
    eng::GameObject* object = eng::Instantiate(QuestPopupTemplates::TasksPopup, &holder);
    ASSERT_NE(object, nullptr);
    // A plainly instantiated object has not received the location's services, so injection has to
    // come before Show, which fills the rows.
    location->InjectGameObject(*object);
    auto* popup = object->GetComponent<TasksPopupController>();
    // Nobody awaits the show task; it is left to run on, and the frames below carry it forward.
    eng::async::Forget(popup->Show(true));
    f.Frames(5);
    ASSERT_EQ(popup->DailyRows().size(), 1u);
    // The task's row has to be the first child of its parent, above whatever else the list holds.
    EXPECT_EQ(popup->DailyRows().front()->gameObject().SiblingIndex(), 0u);

    // The watcher is in place before the click, since it is there to record the command that the
    // click sends. The list is declared first because the handler refers to it.
    std::vector<std::string> opened;
    auto watch = UiInputBus::OnMain<std::string>(BaseTaskElementUI::OpenBuildingForce)
                     .Subscribe([&](const std::string& key) { opened.push_back(key); });
    // The first daily task wants sawmill firewood, which only the sawmill's generator makes.
    auto* daily = dynamic_cast<DailyTaskElementUI*>(popup->DailyRows().front());
    // The rows are handed out by a base type, and the button is reached through the daily row's
    // own type.
    ASSERT_NE(daily, nullptr);
    Click(daily->goButton);
    f.Frames(5);
    // Comparing the whole list checks the count as well as the key: a command sent twice would
    // fail here.
    EXPECT_EQ(opened, std::vector<std::string>{Sawmill});
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(QuestWindowsOnLocationTest, TheNextLocationPopupMovesThePlayerOnAndTheDebugSwitchBack) {
    // The log and the storage are declared outside both blocks, so they span the two launches. The
    // storage carries the chosen location from the first launch to the second.
    eng::test::LogCapture log;
    auto storage = std::make_shared<eng::MemoryStorage>();
    {
        test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
        eng::di::Container* location = f.StartOnLocation();
        ASSERT_NE(location, nullptr);
        // The next location's key is a field of the concrete listener, not something read through
        // the interface, hence the cast.
        auto* stars =
            dynamic_cast<StarsEcsApplyListener*>(location->Resolve<ILocationStarsCalculateHandler>().get());
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->nextLocation, "location-2");

        auto popups = location->Resolve<IPopupsController>();
        NextLocationPopupController* popup = nullptr;
        // The lambda captures nothing and takes its values as parameters. Parameters are copied
        // into the coroutine's frame, while captures would stay in the temporary closure, which is
        // gone by the time the coroutine resumes after a suspension. The shared pointer passed by
        // value also keeps the controller alive meanwhile.
        eng::async::Forget([](std::shared_ptr<IPopupsController> controller, eng::di::Container* container,
                              NextLocationPopupController** out) -> eng::async::Task<> {
            auto get =
                controller->Get<NextLocationPopupController>(PopupType::DailyTaskCompleted, container, true);
            *out = co_await get;
        }(popups, location, &popup));
        // The pointer stays null until the coroutine has resumed and written it, so some frames
        // have to pass before the check.
        f.Frames(5);
        ASSERT_NE(popup, nullptr);
        popup->SetNextLocationKey("location-9");
        eng::async::Forget(popup->Show(false));
        f.Frames(30);
        EXPECT_EQ(popup->titleLabel->GetText(), "Frozen Camp");

        // A key the scene settings do not know: one error line, no event, the popup stays.
        Click(popup->load);
        f.Frames(5);
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_EQ(Completions(f), 0u);
        EXPECT_TRUE(popup->gameObject().ActiveInHierarchy());

        // The same popup is used again with a key that the settings know, which shows that the
        // failed attempt did not block a second one.
        popup->SetNextLocationKey("location-2");
        Click(popup->load);
        f.Frames(200);
        EXPECT_EQ(Completions(f), 1u);
        // This stored value is what the second launch below starts from.
        EXPECT_EQ(storage->GetString(LocationSwitchHandler::Key), "location-2");
        // The first location's scene is gone from here on, so nothing further in this block goes
        // through its container.
        EXPECT_EQ(f.scenes.GetSceneByName("Location-1"), nullptr);
        ASSERT_NE(f.LocationContainer("Location-2"), nullptr);
    }
    {
        // A restart starts where the player went; the debug switch leads back.
        test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
        f.game->Start();
        f.Frames(150);
        // The container is asked for by scene name, because this launch has to come up on the
        // second location without any popup or command.
        eng::di::Container* second = f.LocationContainer("Location-2");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->Resolve<const LocationConfig>()->LocationId(), "location-2");
        EXPECT_GT(second->Resolve<IQuestService>()->QuestsToShow().Count(), 0);
        // The result only tells that the console ran the action; the change of scene takes the
        // frames that follow.
        EXPECT_TRUE(eng::debug::DebugConsole::Invoke(LocationSwitchDebugger::Category, "SetLocation1"));
        f.Frames(200);
        EXPECT_NE(f.LocationContainer("Location-1"), nullptr);
    }
    // Still the single error of the unknown key: the move, the teardown of both fixtures and the
    // second launch added none.
    EXPECT_EQ(log.Errors(), 1u);
}
