// The game's content gives every sprite the game draws a picture.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/frontend/SpriteGlyphs.h"
#include "engine/json/Serializer.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/scenes/LocationPicture.h"
#include "tests/support/LogCapture.h"

namespace {

// Gathers sprite names from a fixed list, the board elements and the first location's layout, then
// looks each one up in the glyph table. The building check reuses the same layout, and the
// captured log is read last, so an error logged while any of the content loads fails the test too.
TEST(PicturesTest, EveryBoardAndLocationSpriteHasAPictureAndTheLayoutPlacesEveryBuilding) {
    eng::test::LogCapture log;
    eng::assets::AssetDatabase assets(eng::assets::AssetDatabase::DefaultContentRoot());
    const auto glyphs = assets.Load<eng::frontend::SpriteGlyphs>(eng::frontend::SpriteGlyphs::Address);
    ASSERT_NE(glyphs, nullptr);

    std::vector<std::string> sprites = {"board/backgrounds/cell-light",
                                        "board/backgrounds/cell-dark",
                                        "board/backgrounds/locked",
                                        "board/selection",
                                        "board/ice/frost",
                                        "board/modificators/blocker/lock",
                                        "sawmill"}; // the board sandbox's building
    const auto elements = game::ConfigLoader::LoadAllWithLabel<game::BoardElementScriptable>(
        assets, game::ElementsConfigLoader::Label);
    // With no elements the loop below would add no names, and the picture check would pass without
    // testing a single one.
    ASSERT_FALSE(elements.empty());
    for (const auto& element : elements) {
        // Each element needs two pictures: the id sawmill_lumbert_5 asks for
        // board/elements/sawmill_lumbert_5 and ui/elements/sawmill_lumbert_5.
        sprites.push_back("board/elements/" + element->ElementId);
        sprites.push_back("ui/elements/" + element->ElementId);
    }
    const auto layout =
        game::ConfigLoader::Load<game::LocationPictureLayout>(assets, "location-1/LocationPicture");
    ASSERT_NE(layout, nullptr);
    sprites.push_back(layout->ground);
    sprites.push_back(layout->plot);
    sprites.push_back(layout->colonists.sprite);
    sprites.push_back(layout->bear.sprite);
    for (const auto& place : layout->scenery)
        sprites.push_back(place.sprite);
    for (const auto& place : layout->buildings)
        sprites.push_back(place.sprite);
    for (const std::string& sprite : sprites) {
        const auto picture = glyphs->Find(sprite);
        // A glyph or a box is enough. EXPECT lets the loop go on, so one run names every sprite
        // that lacks both.
        EXPECT_TRUE(picture && (!picture->glyph.empty() || picture->box)) << sprite;
    }
    // Each level of a chain is told apart by its badge.
    EXPECT_NE(glyphs->Find("board/elements/sawmill_lumbert_5")->badge,
              glyphs->Find("board/elements/sawmill_lumbert_6")->badge);

    const auto config = game::ConfigLoader::Load<game::LocationConfig>(assets, "location-1/LocationConfig");
    ASSERT_TRUE(config && config->BuildingConfig());
    std::set<std::string> placed;
    for (const auto& place : layout->buildings)
        placed.insert(place.key);
    // Checked in one direction: a configured building without a place fails, while a place whose
    // key matches no building passes.
    for (const auto& building : config->BuildingConfig()->Buildings())
        EXPECT_TRUE(placed.contains(building.BuildingId())) << building.BuildingId();
    // Reached only when no ASSERT above has ended the test; each line of level Error or higher
    // becomes its own failure.
    for (const auto& line : log.sink().Lines())
        if (line.level >= eng::LogLevel::Error) ADD_FAILURE() << line.text;
}

} // namespace
