/*
 * Plays the extra-energy tutorial from the tap on the fireplace to its last speech, and checks the
 * early endings. The fixture puts a camera and a fireplace where the handler looks them up, and
 * records the building keys sent over the input bus. Nothing answers those keys, so a test shows
 * the furnace panel itself with ShowPanel and changes the burn mode with SetMode. The handler
 * reacts to both as frames pass, lifting the panel's last selector until the second mode is on.
 * Links must be bound before the world is initialised, which the fixture's constructor takes care
 * of.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/tutorials/late/extraenergy/t_extra_energy_TutorialHandler.h"
#include "game/ui/planes/FurnacePanel.h"
#include "tests/game/tutorials/late/LateTutorialWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

namespace game {
namespace {

using Handler = t_extra_energy_TutorialHandler;

// Stands in for the location's table of identified objects. Tests may change the map directly, for
// example to take the fireplace away.
class Links final : public ILocationLinksProvider {
public:
    [[nodiscard]] const std::map<std::string, GameObjectIdentifier*, std::less<>>&
    GuidProviders() const override {
        return map;
    }
    std::map<std::string, GameObjectIdentifier*, std::less<>> map;
};

// Gives the handler a view to inspect. Showing and hiding finish at once and change nothing, so a
// test decides when a panel exists by registering it.
class Panel final : public IPanelController {
public:
    explicit Panel(IPanelView* view) : _view(view) {}
    [[nodiscard]] IPanelView* View() const override { return _view; }
    eng::async::Task<> Show(bool) override { co_return; }
    eng::async::Task<> Hide(bool) override { co_return; }
    IPanelView* _view;
};

class ExtraEnergyTutorialTest : public ::testing::Test {
protected:
    ExtraEnergyTutorialTest() {
        // Init makes the location, and services have to be bound before that, so the links go in
        // first.
        w.world.Bind<Links, ILocationLinksProvider>(links);
        w.Init();
        UiInputBus::Initialize(*w.world.eventBuses);
        UiInputBus::OnMain<std::string>(Handler::OpenBuildingForce)
            .Subscribe([this](const std::string& key) { opened.push_back(key); })
            .AddTo(w.subs);
        // The camera starts at x 0, y 0 and the fireplace stands at 3, 4, so a move towards the
        // fireplace shows in both coordinates.
        Identify("location-common-vcamera", {0, 0, -10});
        fireplace = &Identify(Handler::firePlaceKey, {3, 4, 0});
    }

    // The map keeps a plain pointer to the component, which belongs to the scene object. Erasing
    // an entry hides the object from the lookup but leaves it in the scene.
    eng::GameObject& Identify(const std::string& key, eng::Vector3 at) {
        eng::GameObject& identified = w.world.scene.Root(key);
        auto& id = identified.AddComponent<InstanceKeyProvider>();
        id.key = key;
        identified.transform().SetPosition(at);
        links->map[key] = &id;
        return identified;
    }

    // A furnace panel of the building, shown, with three mode selectors.
    FurnacePanelView& ShowPanel(const std::string& building) {
        eng::GameObject& root = w.world.scene.Root("Panel " + building);
        eng::test::MakeOverlayCanvas(root);
        auto& view = root.AddComponent<FurnacePanelView>();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject& selector = root.CreateChild("Selector" + std::to_string(i));
            eng::test::MakeImageAt(selector, {100.0f + 150.0f * static_cast<float>(i), 300, 120, 120});
            // Order matters here: the tests expect the last element of this list, the one at x
            // 400, to be lifted.
            view.selectorElements.emplace_back(&selector.AddComponent<ModeSelectorElement>());
        }
        auto model = std::make_shared<FurnaceViewModel>();
        // The building is told by the view model, because the fake planes controller drops the
        // name given to Register. A handler can tell two panels apart only by looking at their
        // views.
        model->buildingId = building;
        // The view is linked to the model by reference, so the fixture keeps the model alive.
        models.push_back(model);
        view.Link(*model);
        w.planes->Register(std::make_shared<Panel>(&view), building);
        return view;
    }

    Handler& Start() {
        auto& handler = w.Make<Handler>(Handler::Key);
        object = eng::ObjectRef<eng::GameObject>(&handler.gameObject());
        // One frame lets the handler start, so that its view and its first journal lines can be
        // checked right away.
        w.Frames(1);
        return handler;
    }
    [[nodiscard]] t_extra_energy_UITutorial* View() const {
        return object ? object->GetComponentInChildren<t_extra_energy_UITutorial>() : nullptr;
    }
    // Clicks the zone directly after clearing the shared click time. The view must exist.
    void TapFireplace() {
        Button::SetLastClickTime(Button::NeverClicked);
        View()->clickFireplaceZone->ProcessClick();
    }
    // Writes the mode on the location's entity, where the handler reads it. Called before Start it
    // sets the mode the run begins with, and called later it acts as the player's switch.
    void SetMode(FurnaceMode mode) { w.Location().Replace<ActualBurnModeComponent>(mode); }
    // Looks at the published ids and not at the stored ones, because a delayed mark is stored
    // before it is published.
    [[nodiscard]] bool Passed() const { return w.pass->published.Contains("_ExtraEnergy"); }

    test::LateTutorialWorld w;
    std::shared_ptr<Links> links = std::make_shared<Links>();
    std::vector<std::shared_ptr<FurnaceViewModel>> models;
    std::vector<std::string> opened;
    eng::GameObject* fireplace = nullptr;
    eng::ObjectRef<eng::GameObject> object;
};

TEST_F(ExtraEnergyTutorialTest, TheWholeRunFromTheFireplaceTapToTheLastSpeech) {
    SetMode(FurnaceMode::Mode1);
    Start();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(w.journal, (std::vector<std::string>{"reset quests", "reset daily", "reset orders",
                                                   "interface closed", "focus world"}));
    EXPECT_FALSE(LateTutorials::IsTickTime(w.Ecs()));
    // Long enough for the camera to reach the fireplace. Its z is not checked, since only x and y
    // have to match.
    w.Seconds(0.7);
    const eng::Vector3 camera = links->map["location-common-vcamera"]->gameObject().transform().Position();
    EXPECT_FLOAT_EQ(camera.x, 3);
    EXPECT_FLOAT_EQ(camera.y, 4);
    // The building is not opened by the camera's arrival, only by the tap that follows.
    EXPECT_TRUE(opened.empty());
    TapFireplace();
    w.Seconds(0.4);
    EXPECT_EQ(opened, std::vector<std::string>{Handler::firePlaceKey});

    w.Seconds(5.5); // the first speech and its fade
    // The other building's panel comes first, to prove that the handler goes on waiting and does
    // not take the first furnace panel it finds.
    FurnacePanelView& kitchen = ShowPanel("kitchen");
    w.Frames(3);
    EXPECT_FALSE(View()->changeModeCanvas->gameObject().ActiveSelf())
        << "another building's panel is no match";
    FurnacePanelView& panel = ShowPanel(Handler::firePlaceKey);
    w.Seconds(0.5);
    EXPECT_TRUE(View()->changeModeCanvas->gameObject().ActiveSelf());
    EXPECT_NE(panel.selectorElements.back()->GetComponent<eng::Canvas>(), nullptr)
        << "the last selector is lifted";
    EXPECT_EQ(kitchen.selectorElements.back()->GetComponent<eng::Canvas>(), nullptr);
    // Time alone does not end this wait: two seconds pass in the first mode and no step is sent.
    w.Seconds(2);
    EXPECT_TRUE(w.Steps().empty()) << "the extra fire is not on yet";

    // The switch to the second mode ends the wait. The step goes out and the selector's extra
    // canvas is removed within half a second, while the pass mark waits for the speeches that
    // follow.
    SetMode(FurnaceMode::Mode2);
    w.Seconds(0.5);
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"extra_fire_click"});
    EXPECT_EQ(panel.selectorElements.back()->GetComponent<eng::Canvas>(), nullptr) << "the lift is undone";
    EXPECT_FALSE(Passed());
    w.Seconds(5.5);
    EXPECT_FALSE(Passed()) << "the third speech still runs";
    w.Seconds(5.5);
    EXPECT_TRUE(Passed());
    // Checked again at the end, to show that the step was sent once and not repeated with the
    // mark.
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"extra_fire_click"});
    EXPECT_EQ(w.finished, 1);
}

TEST_F(ExtraEnergyTutorialTest, AFurnaceInTheSecondModeAlreadyEndsTheWaitAtOnceAndStillSendsTheStep) {
    // Both conditions hold before the run begins, so the handler must look at the current mode and
    // panels and not just wait for a change.
    SetMode(FurnaceMode::Mode2);
    ShowPanel(Handler::firePlaceKey);
    Start();
    w.Seconds(0.7);
    TapFireplace();
    w.Seconds(0.5);
    w.Tap(*View()); // cuts the first speech
    w.Seconds(0.8);
    EXPECT_EQ(w.Steps(), std::vector<std::string>{"extra_fire_click"});
    w.Seconds(1.2);
    w.Tap(*View()); // cuts the second speech
    w.Seconds(0.4);
    w.Seconds(1.2);
    w.Tap(*View()); // and the third
    w.Seconds(0.4);
    EXPECT_TRUE(Passed());
}

TEST_F(ExtraEnergyTutorialTest, AStopWhileTheSelectorIsLiftedPutsItBack) {
    SetMode(FurnaceMode::Mode1);
    Start();
    w.Seconds(0.7);
    TapFireplace();
    w.Seconds(0.4);
    w.Tap(*View()); // cuts the first speech
    w.Seconds(0.5);
    FurnacePanelView& panel = ShowPanel(Handler::firePlaceKey);
    w.Seconds(0.5);
    ASSERT_NE(panel.selectorElements.back()->GetComponent<eng::Canvas>(), nullptr);
    // Stops the run while the selector still carries its extra canvas. The cleanup has to undo the
    // lift, since the panel outlives the tutorial, and the end is still reported once but without
    // a mark.
    object->GetComponent<Handler>()->ForceStop();
    w.Frames(2);
    EXPECT_EQ(panel.selectorElements.back()->GetComponent<eng::Canvas>(), nullptr);
    EXPECT_FALSE(Passed());
    EXPECT_EQ(w.finished, 1);
}

TEST_F(ExtraEnergyTutorialTest, AMissingFireplaceIsOneErrorLineAndTheWholeStopWithoutAMark) {
    // The object stays in the scene but can no longer be found by its key, so the run fails at its
    // start.
    links->map.erase(Handler::firePlaceKey);
    eng::test::LogCapture log;
    Start();
    w.Frames(3);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "tutorial 't_extra_energy' failed"));
    EXPECT_FALSE(Passed());
    // Nothing is stored either, so the tutorial is not taken for passed after a failure.
    EXPECT_TRUE(w.pass->stored.empty());
    EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs()));
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(w.finished, 1);
}

} // namespace
} // namespace game
