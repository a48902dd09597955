/*
 * Starts the whole game and checks where things land on the screen, comparing world rectangles and
 * draw order instead of pictures. AllShown brings up the location, switches on the optional parts
 * of the main screen and can open a building up close. The helpers then find objects by path and
 * return their findings as lines of text, which the tests report one by one. The tests cover the
 * settlement's buildings, the controls of two building panels, and the ground those panels are
 * drawn on. A location must have loaded before a building is opened, and frames must run before
 * anything is measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphics.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "tests/game/scenes/DrawOrder.h"
#include "tests/game/scenes/GameFixture.h"

using namespace game;

namespace {

// What the main screen keeps on top of the settlement and of every building's panel once the
// tutorials are passed and all its parts are switched on.
const std::vector<std::string> HudParts = {
    "MainScreen/MainScreen/Counters",       "MainScreen/MainScreen/Clock",
    "MainScreen/MainScreen/QuestPanel",     "MainScreen/MainScreen/Buttons/Settings",
    "MainScreen/MainScreen/Buttons/Quests", "MainScreen/MainScreen/Buttons/Expedition",
};

struct Overlap {
    std::string first;
    std::string second;
};

// Where the object lies on the screen; nothing while it is not shown.
std::optional<eng::Rect> ScreenRect(const std::string& path) {
    // A path that finds no object is a test failure, while an object that is merely hidden gives
    // nothing and leaves the judgement to the caller. The expectations do not stop the function,
    // so the null checks after them are still needed.
    const eng::GameObject* object = eng::InputReplay::FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    const auto* rect = object->GetComponent<eng::RectTransform>();
    EXPECT_NE(rect, nullptr) << path;
    if (!rect) return std::nullopt;
    return rect->WorldRect();
}

// The comparisons are strict, so rectangles that only share an edge do not meet: one spanning 0 to
// 100 and one starting at 100 fail the test 100 < 100.
bool Intersect(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every pair of a part of the main screen and one of the shown objects whose rectangles meet.
std::vector<std::string> UnderTheHud(const std::vector<std::string>& paths) {
    std::vector<std::string> found;
    for (const std::string& hud : HudParts) {
        const std::optional<eng::Rect> top = ScreenRect(hud);
        // A hidden part of the main screen is itself a finding; otherwise a screen with nothing on
        // it would pass without comparing anything.
        if (!top) {
            found.push_back(hud + " is not shown");
            continue;
        }
        // Hidden objects are passed over. An object that lies under two parts of the main screen
        // is listed once for each.
        for (const std::string& path : paths)
            if (const std::optional<eng::Rect> below = ScreenRect(path); below && Intersect(*top, *below))
                found.push_back(path + " under " + hud);
    }
    return found;
}

// Shared edges count as inside, unlike in Intersect, so a part as wide as its ground still fits.
bool Contains(const eng::Rect& outer, const eng::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The texts of the settlement's picture and buildings drawn this frame.
std::vector<std::string> SettlementTextsDrawn() {
    std::vector<std::string> drawn;
    const eng::GameObject* picture = eng::InputReplay::FindByPath("LocationPicture");
    const eng::GameObject* buildings = eng::InputReplay::FindByPath("LocationBuildings");
    // Goes through the graphics collected for drawing, not the object tree. Empty texts and those
    // faded to an alpha of 0.01 or less are left out, since the player cannot see them. A root
    // that is not found contributes no texts.
    for (const eng::UiGraphic& graphic : eng::CollectUiGraphics()) {
        const auto* text = dynamic_cast<const eng::Text*>(graphic.graphic);
        const eng::GameObject* object = &graphic.graphic->gameObject();
        if (text && !text->GetText().empty() && graphic.alpha > 0.01f &&
            ((picture && test::Within(object, *picture)) || (buildings && test::Within(object, *buildings))))
            drawn.push_back(text->GetText());
    }
    return drawn;
}

// A constructor cannot use the fatal asserts of gtest, so a failed start leaves location null and
// each test asserts it before going on.
struct AllShown {
    AllShown() {
        location = f.StartOnLocation();
        if (!location) return;
        auto features = location->Resolve<IAvailableFeaturesService>();
        // The features are switched on directly because the start skips the tutorials, and
        // UnderTheHud reports any listed part that stays hidden.
        for (FeatureType type : {FeatureType::Tasks_List, FeatureType::QuestHelper,
                                 FeatureType::Expedition_MainScreen, FeatureType::BuildingLevel_MainScreen})
            features->AffectAvailable(type, true);
        f.Frames(30);
    }
    // Finds the building by its key among the location's identifiers and opens it through its own
    // handler, with no tap, so the result does not depend on what lies over the building. The
    // location must have loaded.
    void Open(const std::string& buildingKey) {
        const auto& identifiers = location->Resolve<ILocationLinksProvider>()->GuidProviders();
        const auto found = identifiers.find(buildingKey);
        ASSERT_NE(found, identifiers.end()) << buildingKey;
        auto* handler = found->second->gameObject().GetComponent<LocationBuildingHandler>();
        ASSERT_NE(handler, nullptr);
        auto* open = handler->GetHandler<BaseBuildingOpenHandler>();
        ASSERT_NE(open, nullptr);
        open->ForceOpen();
        // Rectangles and texts are read right after this returns, so the frames for the opening
        // are run here.
        f.Frames(120);
    }

    // The container pointer below belongs to the game held here, so it is valid only as long as
    // this fixture.
    test::GameFixture f;
    eng::di::Container* location = nullptr;
};

} // namespace

TEST(HudLayoutTest, NoBuildingOfTheSettlementLiesUnderTheMainScreen) {
    AllShown run;
    ASSERT_NE(run.location, nullptr);
    std::vector<std::string> buildings;
    for (const char* title : {"Fireplace", "Shelter", "Second shelter", "Sawmill", "Kitchen", "Outpost"})
        buildings.push_back(std::string("LocationBuildings/Building ") + title);
    // These failures are not fatal, so one run lists every overlap and not just the first.
    for (const std::string& each : UnderTheHud(buildings))
        ADD_FAILURE() << each;
}

TEST(HudLayoutTest, TheControlsOfABuildingsPanelLieClearOfTheMainScreen) {
    struct Panel {
        const char* name;
        const char* buildingKey;
    };
    for (const Panel& panel : {Panel{"MergeTablePanel", "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]"},
                               Panel{"FurnacePanel", "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]"}}) {
        SCOPED_TRACE(panel.name);
        // A new game for each panel, so the second is never measured with the first still open or
        // the view already moved.
        AllShown run;
        ASSERT_NE(run.location, nullptr);
        run.Open(panel.buildingKey);
        std::vector<std::string> controls;
        for (const char* control : {"Top", "Close", "Previous", "Next"})
            controls.push_back(std::string("Planes/") + panel.name + "/" + control);
        for (const std::string& each : UnderTheHud(controls))
            ADD_FAILURE() << each;
    }
}

TEST(HudLayoutTest, ABuildingsPanelCoversTheSettlementUnderItAndNamesTheBuildingOnce) {
    struct Panel {
        const char* name;
        const char* buildingKey;
        const char* title;
        // Paths relative to the panel's root. A listed part must exist but may be hidden.
        std::vector<const char*> parts; // what lies on the panel's own ground
    };
    for (const Panel& panel :
         {Panel{"MergeTablePanel",
                "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]",
                "Sawmill",
                {"Top", "Close", "Previous", "Next", "Orders", "Info", "Generate", "Remove"}},
          Panel{"FurnacePanel",
                "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]",
                "Fireplace",
                {"Top", "Close", "Previous", "Next", "Orders", "Panel", "Back"}}}) {
        // Adds the panel's name to each failure in this pass, as most of the messages do not say
        // which panel was open.
        SCOPED_TRACE(panel.name);
        AllShown run;
        ASSERT_NE(run.location, nullptr);
        // The map names the buildings, built (the fireplace) or not yet (the outpost's plot).
        const std::vector<std::string> afar = SettlementTextsDrawn();
        // Finding these names from afar proves that the collector sees the settlement's texts.
        // Without it, the empty list expected up close could simply mean that nothing was ever
        // collected.
        for (const char* name : {"Fireplace", "Outpost"})
            EXPECT_NE(std::find(afar.begin(), afar.end(), name), afar.end()) << name;
        run.Open(panel.buildingKey);

        // Up close no name or level of the settlement shows, cut by the screen's edge or through
        // the panel: the panel's header is the one that names the building.
        for (const std::string& text : SettlementTextsDrawn())
            ADD_FAILURE() << "the settlement's \"" << text << "\" shows up close";
        const std::string root = std::string("Planes/") + panel.name;
        // The title is read from the panel itself, so the building is still named once after the
        // settlement's own texts have gone.
        EXPECT_EQ(eng::InputReplay::FindByPath(root + "/Top/Title")->GetComponent<eng::Text>()->GetText(),
                  panel.title);

        // The panel's parts lie on an opaque ground of its own, drawn under them, so the building's
        // picture and colonists framed above never run through its header.
        const eng::GameObject* backdrop = eng::InputReplay::FindByPath(root + "/Backdrop");
        ASSERT_NE(backdrop, nullptr);
        const auto* image = backdrop->GetComponent<eng::Image>();
        ASSERT_NE(image, nullptr);
        // Anything below full alpha would let the settlement show through, even with the ground in
        // the right place.
        EXPECT_GE(image->GetColor().a, 1.0f);
        const std::optional<eng::Rect> ground = ScreenRect(root + "/Backdrop");
        ASSERT_TRUE(ground.has_value());
        // The place in the draw order: a higher number is drawn later and so lies on top.
        const std::optional<size_t> groundAt = test::DrawnAt(*backdrop);
        ASSERT_TRUE(groundAt.has_value());
        for (const char* part : panel.parts) {
            const std::string path = root + "/" + part;
            const std::optional<eng::Rect> rect = ScreenRect(path);
            // A hidden part covers nothing and needs no ground; a missing one has already failed
            // inside ScreenRect.
            if (!rect) continue;
            EXPECT_TRUE(Contains(*ground, *rect)) << path << " runs off the panel's ground";
            const std::optional<size_t> at = test::DrawnAt(*eng::InputReplay::FindByPath(path));
            // A part with no place in the draw order is held only to lying within the ground.
            if (at) {
                EXPECT_GT(*at, *groundAt) << path << " is drawn under the panel's ground";
            }
        }
    }
}
