// What one run of the engine sets up - key press handlers, layer names, debug console options,
// render texture ids - belongs to its App: the next App starts from the defaults, however the
// earlier one left them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/OptionContainer.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Keyboard.h"

TEST(FreshAppStateTest, ALaterAppFindsNothingOfWhatAnEarlierOneSetUp) {
    std::vector<std::string> pressed;
    eng::Connection pressHandler;
    eng::Connection consoleHandle;
    eng::debug::OptionContainer options{"Cheats"};
    options.AddAction("Gold", [] {});
    uint64_t firstTexture = 0;
    {
        eng::App earlier;
        pressHandler = eng::Keyboard::OnPress([&pressed](const std::string& key) { pressed.push_back(key); });
        eng::LayerMask::Define(9, "Cells");
        eng::SortingLayer::Define({"Back", "Default", "Popups"});
        consoleHandle = eng::debug::DebugConsole::Add(options);
        firstTexture = eng::RenderTexture(4, 4).Id();
        (void)eng::RenderTexture(4, 4);
        eng::Keyboard::Press("a");
        ASSERT_EQ(pressed, std::vector<std::string>{"a"});
        ASSERT_TRUE(eng::Keyboard::IsHeld("a"));
        ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Cheats", "Gold"));
    }
    eng::App later;
    eng::Keyboard::Press("b");
    EXPECT_EQ(pressed, std::vector<std::string>{"a"}) << "the earlier run's handler hears no key of this one";
    EXPECT_FALSE(eng::Keyboard::IsHeld("a")) << "nor holds its keys";
    EXPECT_EQ(eng::LayerMask::NameToLayer("Cells"), -1);
    EXPECT_EQ(eng::LayerMask::NameToLayer("UI"), eng::LayerMask::UI);
    EXPECT_EQ(eng::SortingLayer::GetLayerValueFromName("Popups"), 0) << "only Default is defined";
    EXPECT_TRUE(eng::debug::DebugConsole::List().empty());
    EXPECT_EQ(eng::RenderTexture(4, 4).Id(), firstTexture);
    // The earlier run's handles let go of nothing of this one.
    pressHandler.Disconnect();
    consoleHandle.Disconnect();
}
