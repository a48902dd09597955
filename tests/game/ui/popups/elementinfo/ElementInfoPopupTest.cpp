#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIShiny.h"
#include "game/board/wiring/BoardTemplates.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/UtilityPopupTemplates.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "game/ui/popups/rows/BuildingPopupRows.h"
#include "tests/game/ui/popups/PopupTestWorld.h"
#include "tests/support/LocationWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Gives one set for whichever board or location is asked, so a test discovers an element by
// assigning to it. The set starts empty, meaning nothing is discovered.
class Viewed final : public IAlreadyViewedElements {
public:
    [[nodiscard]] const std::set<std::string>& OpenedElementsForBoard(const std::string&) override {
        return opened;
    }
    [[nodiscard]] std::set<std::string> OpenedElementsForLocation(const std::string&) override {
        return opened;
    }
    std::set<std::string> opened;
};

// Holds the scene objects that are found by key; the flight test registers its camera here.
class Links final : public ILocationLinksProvider {
public:
    [[nodiscard]] const std::map<std::string, GameObjectIdentifier*, std::less<>>&
    GuidProviders() const override {
        return providers;
    }
    std::map<std::string, GameObjectIdentifier*, std::less<>> providers;
};

// A building's view whose information root stands where the test puts it.
class PlacedView final : public ILocationBuildView {
public:
    explicit PlacedView(eng::Transform& info) : _info(&info) {}
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return _none;
    }
    [[nodiscard]] eng::Transform* InfoRoot() const override { return _info; }
    [[nodiscard]] const std::vector<IBuildUpgradeHandler*>& UpgradeHandlers() const override {
        return _upgrade;
    }
    [[nodiscard]] const std::vector<IReadyForUpgradeHandler*>& ReadyForUpgradeHandlers() const override {
        return _ready;
    }

private:
    // Only the address is kept, so the transform must outlive the view.
    eng::Transform* _info;
    std::vector<IElementVisibilityHandler*> _none;
    std::vector<IBuildUpgradeHandler*> _upgrade;
    std::vector<IReadyForUpgradeHandler*> _ready;
};

constexpr const char* Sawmill = "GENERATOR_sawmill";
constexpr const char* Plank = "KVL_sawmill_lumbert_2";

// Everything the popup depends on is bound before the popup is made, which is why its creation is
// the last step of the constructor. The pointer can stay null when creation fails, so the tests
// assert it before using it.
struct InfoWorld {
    InfoWorld() {
        location.Initialize();
        // The building pictures of the location's interface configuration.
        auto ui = std::make_shared<LocationUiConfig>();
        // Each building key that a test uses with a button needs a picture here, named
        // "ui/buildings/" plus the key.
        for (const char* key : {"sawmill", "kitchen", "low", "high"})
            ui->icons.push_back({key, TemplateReference(std::string("ui/buildings/") + key)});
        PopupTemplates::RegisterBuildingIcons(*ui);
        auto config = std::make_shared<LocationConfig>();
        config->locationUiConfig = AssetRef<LocationUiConfig>(ui);
        popups.container.BindInstance(std::shared_ptr<const LocationConfig>(config));
        UiInputBus::Initialize(*location.eventBuses);
        BoardTemplates::Register(*popups.assets);
        popups.container.BindInstance(viewed).As<IAlreadyViewedElements>();
        popups.container.BindInstance(location.boards).As<IBoardService>();
        popups.container.BindInstance(links).As<ILocationLinksProvider>();
        popup = popups.Make<MergeElementInfoPopupController>(UtilityPopupTemplates::ElementInfoPopup);
    }

    // A building whose board's generator is the given one.
    BuildingEntity& Producer(const std::string& key, int index, bool opened,
                             const std::string& generator = Sawmill) {
        BoardConfigSerializable board;
        // The board is tied to the building by this id alone: the building carries it in its
        // BoardKeyComponent, and the generator is found through the board service.
        board.BoardId = key + "-board";
        board.GeneratorConfig = std::make_shared<GeneratorConfigSerializable>();
        board.GeneratorConfig->GeneratorID = generator;
        location.boards->Add(board);
        BuildingEntity* building = location.c.building.CreateEntity();
        building->Add<KeyComponent>(key);
        building->Add<BoardKeyComponent>(board.BoardId);
        building->Add<BuildingIndexComponent>(index);
        // This flag is what the tests mean by an opened building; one without it is still unbuilt.
        building->Set<Visible>(opened);
        return *building;
    }
    // The chains of the catalogue, the first one cut to its first levels.
    void CutFirstChain(size_t levels) {
        // Both the list and its first chain are copied before the cut, so the catalogue shared
        // with others keeps its full chain. Call it before Initialize, which reads the list to
        // fill the views.
        auto chains = std::make_shared<ChainElementsList>(*popup->_chainElementsList);
        auto first = std::make_shared<ElementsChain>(*chains->chainElements.at(0).Get());
        first->Chain.resize(levels);
        chains->chainElements.at(0) = AssetRef<ElementsChain>(first);
        popup->_chainElementsList = chains;
    }
    [[nodiscard]] eng::GameObject* Icon(size_t level) const {
        // Null while the level has no picture yet. The first child is taken, so a picture left
        // over from an earlier fill would be the one found.
        const auto children = popup->views.at(level).iconRoot->Children();
        return children.empty() ? nullptr : children.front();
    }
    [[nodiscard]] std::vector<std::string> Offered() const {
        // Asks the selection directly for Plank, without filling the popup, so no frames need to
        // run.
        return MergeElementInfoPopupController::GetBuildingsWithElement(Plank, *popup->_mergeElementsList,
                                                                        *location.ecs, *location.boards);
    }

    test::LocationWorld location;
    // Built from the location's scene and container, so it must be declared after the location:
    // members are constructed in the order of their declaration.
    test::PopupTestWorld popups{location.scene, location.container};
    std::shared_ptr<Viewed> viewed = std::make_shared<Viewed>();
    std::shared_ptr<Links> links = std::make_shared<Links>();
    MergeElementInfoPopupController* popup = nullptr;
};

} // namespace

TEST(ElementInfoPopupTest, AChainOfThreeAskedItsSecondShowsEveryLevelWithTheSecondShining) {
    InfoWorld w;
    ASSERT_TRUE(w.popup);
    w.CutFirstChain(3);
    w.popup->Initialize(Plank);
    w.popups.Run(0.2);

    // Views beyond the chain are hidden. Three levels need two connectors, so the separators of
    // views 0 and 1 show and that of view 2 does not. A view may have no separator at all.
    for (size_t i = 0; i < w.popup->views.size(); ++i) {
        const auto& view = w.popup->views[i];
        EXPECT_EQ(view.root->ActiveSelf(), i < 3) << i;
        if (view.separator) {
            EXPECT_EQ(view.separator->ActiveSelf(), i < 2) << i;
        }
    }
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(w.popup->views[i].levelLabel->GetText(), "Lv." + std::to_string(i + 1));
    // Nothing discovered: the first level and the asked one (an order's item) show their pictures,
    // the rest are closed; the asked one shines.
    ASSERT_TRUE(w.Icon(0) && w.Icon(1) && w.Icon(2));
    EXPECT_NE(w.Icon(0)->Name(), "ClosedElement");
    EXPECT_EQ(w.Icon(0)->GetComponent<eng::UIShiny>(), nullptr);
    EXPECT_NE(w.Icon(1)->Name(), "ClosedElement");
    // The shine repeats, one second long with a pause of one second. The first level has no such
    // component, so its absence there shows that only the asked element is marked.
    const auto* shine = w.Icon(1)->GetComponent<eng::UIShiny>();
    ASSERT_NE(shine, nullptr);
    EXPECT_TRUE(shine->IsPlaying() && shine->loop);
    EXPECT_FLOAT_EQ(shine->duration, 1);
    EXPECT_FLOAT_EQ(shine->loopDelay, 1);
    EXPECT_EQ(w.Icon(2)->Name(), "ClosedElement");

    // Discovered, the asked element shows its own picture, shining, once the picture has come.
    w.viewed->opened = {Plank};
    w.popup->Initialize(Plank);
    w.popups.Run(0.2);
    ASSERT_TRUE(w.Icon(1));
    EXPECT_NE(w.Icon(1)->Name(), "ClosedElement");
    EXPECT_NE(w.Icon(1)->GetComponent<eng::UIShiny>(), nullptr);
    EXPECT_EQ(w.popup->views[1].iconRoot->Children().size(), 1u) << "the first fill's pictures are gone";
}

TEST(ElementInfoPopupTest, AChainLongerThanTheViewsShowsTheLevelsThatFitWithOneWarning) {
    InfoWorld w;
    ASSERT_TRUE(w.popup);
    // Four views are left for a chain of six levels, so two levels have no place.
    w.popup->views.resize(4);
    eng::test::LogCapture log;
    w.popup->Initialize(Plank);
    w.popups.Run(0.2);
    EXPECT_EQ(log.Warnings(), 1u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(w.popup->views[i].root->ActiveSelf()) << i;
    EXPECT_TRUE(w.popup->views[3].separator->ActiveSelf()) << "the fourth of six levels keeps its connector";
}

TEST(ElementInfoPopupTest, AnElementInNoChainLeavesThePopupEmpty) {
    InfoWorld w;
    ASSERT_TRUE(w.popup);
    // An opened producer exists, so the empty list of buttons below comes from the unknown element
    // and not from a lack of buildings.
    w.Producer("sawmill", 0, true);
    w.popup->Initialize("KVL_nothing");
    w.popups.Run(0.2);
    for (const auto& view : w.popup->views)
        EXPECT_FALSE(view.root->ActiveSelf());
    EXPECT_TRUE(w.popup->ElementsRoot()->Children().empty());
}

TEST(ElementInfoPopupTest, TheProducerOfferedIsTheHighestOpenedOrElseTheLowest) {
    struct Case {
        bool lowOpened;
        bool highOpened;
        const char* offered;
    };
    // "high" has index 5 and "low" index 1. With both opened the greater index wins; with neither
    // opened the smaller one does; with a single one opened that one is offered whatever its
    // index.
    for (const Case c : {Case{true, true, "high"}, Case{true, false, "low"}, Case{false, false, "low"},
                         Case{false, true, "high"}}) {
        InfoWorld w;
        ASSERT_TRUE(w.popup);
        // Made in the other order than their index, so that the group's order does not decide.
        w.Producer("high", 5, c.highOpened);
        w.Producer("low", 1, c.lowOpened);
        // Opened, and with an index between the two, but its generator is another one, so it must
        // not be offered for Plank.
        w.Producer("kitchen", 3, true, "GENERATOR_kitchen");
        EXPECT_EQ(w.Offered(), std::vector<std::string>{c.offered}) << c.lowOpened << c.highOpened;
    }
    // With only a foreign generator on the location the result is empty; there is no fallback to
    // some other building.
    InfoWorld none;
    none.Producer("kitchen", 3, true, "GENERATOR_kitchen");
    EXPECT_TRUE(none.Offered().empty());
}

TEST(ElementInfoPopupTest, AnOpenedProducersButtonClosesThePopupAndOpensTheBuilding) {
    InfoWorld w;
    ASSERT_TRUE(w.popup);
    w.Producer("sawmill", 0, true);
    std::vector<std::string> opened;
    // Records the keys sent on the bus, so that the number of requests is checked along with the
    // building they name.
    auto sent = UiInputBus::OnMain<std::string>("open-building-force").Subscribe([&](const std::string& key) {
        opened.push_back(key);
    });
    int hidden = 0;
    auto hides = w.popup->OnPopupStartHiding().Subscribe([&](IPopup*) { ++hidden; });
    eng::async::Forget(w.popup->Show(true));
    w.popup->Initialize(Plank);
    w.popups.Run(0.2);
    const auto buttons = w.popup->ElementsRoot()->Children();
    ASSERT_EQ(buttons.size(), 1u);
    // The last click time is static and outlives a single button or test. Resetting it keeps an
    // earlier click from affecting this one.
    Button::SetLastClickTime(Button::NeverClicked);
    buttons.front()->GetComponent<BuildingInfoElement>()->button->ProcessClick();
    w.popups.Run(0.5);
    EXPECT_EQ(opened, std::vector<std::string>{"sawmill"});
    EXPECT_EQ(hidden, 1);

    // Filled again for an element of another producer: only that producer's button.
    w.Producer("kitchen", 2, true, "GENERATOR_kitchen");
    // The sawmill is still there and opened, so a count of one also shows that its button from the
    // first fill was removed.
    w.popup->Initialize("KVL_kitchen_fish_2");
    w.popups.Run(0.2);
    ASSERT_EQ(w.popup->ElementsRoot()->Children().size(), 1u);
}

TEST(ElementInfoPopupTest, AnUnbuiltProducerIsReachedByAFlightWithTheInputLocked) {
    InfoWorld w;
    ASSERT_TRUE(w.popup);
    BuildingEntity& sawmill = w.Producer("sawmill", 0, false);
    eng::GameObject& info = w.popups.s.Root("SawmillInfo");
    info.transform().SetPosition({300, 500, 0});
    // The view's information root is the flight's target: the camera must end at its x of 300 and
    // y of 500.
    sawmill.Add<BuildingViewComponent>(std::make_shared<PlacedView>(info.transform()));
    eng::GameObject& rig = w.popups.s.Root("Camera");
    rig.transform().SetPosition({0, 0, -100});
    auto& lens = rig.AddComponent<eng::VirtualCamera>();
    auto& key = rig.AddComponent<InstanceKeyProvider>();
    // The popup finds its camera by this key among the location's links, so the key on the object
    // and the one in the map have to agree.
    key.key = MergeElementInfoPopupController::CameraKey;
    w.links->providers[key.key] = &key;
    std::vector<std::string> build;
    auto sent = UiInputBus::OnMain<std::string>("open-build-popup").Subscribe([&](const std::string& k) {
        build.push_back(k);
    });

    // The result tells whether the key names a building. An unknown key is refused at once and
    // does not disturb the flight already started.
    EXPECT_TRUE(w.popup->GoToContext("sawmill"));
    EXPECT_FALSE(w.popup->GoToContext("nowhere"));
    // At 0.3 s the flight is still under way: input is locked and no request has been sent. By 1.0
    // s in total the lock is released, and the build popup is asked for exactly once.
    w.popups.Run(0.3);
    EXPECT_GT(TouchLocker::LockersCount().Value(), 0) << "locked during the flight";
    EXPECT_TRUE(build.empty());
    w.popups.Run(0.7);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(build, std::vector<std::string>{"sawmill"});
    // The flight also changes the zoom, ending at a field of view of 26.
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 26);
    EXPECT_FLOAT_EQ(rig.transform().Position().x, 300);
    EXPECT_FLOAT_EQ(rig.transform().Position().y, 500);
    EXPECT_FLOAT_EQ(rig.transform().Position().z, -100) << "the camera keeps its depth";
}
