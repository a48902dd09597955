/*
 * Checks how JSON layout files become trees of UI objects. The tests write files into a temporary
 * folder, register an address with an optional behaviour, and instantiate it through the asset
 * database, which reads the file, builds the objects and runs the behaviour. Faulty files and
 * unresolved links must give null and one error line that names the place. The last test skips
 * registration and builds the shipped layouts directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gui/layout/Layout.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/style/UiStyleVisualizer.h"
#include "game/gui/ui/Button.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// A content folder of its own, with the layout files a test writes.
class LayoutFolder {
public:
    // The process id in the name keeps test processes that run side by side apart. The ui folder
    // is made here because an output stream does not create missing directories.
    LayoutFolder() {
        root = std::filesystem::temp_directory_path() / ("thaw-layouts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "ui");
    }
    ~LayoutFolder() { std::filesystem::remove_all(root); }
    // The address \"ui/Panel\" becomes ui/Panel.json under the root. The stream is a temporary
    // that closes at the end of the statement, so the text is on disk on return; trunc lets a test
    // replace an earlier file.
    void Write(const std::string& address, const std::string& text) const {
        std::ofstream(root / (address + ".json"), std::ios::trunc) << text;
    }
    std::filesystem::path root;
};

// Ties a registration to a scope. Registrations are global, so one left behind would reach into
// later tests; declared after its asset database, it is undone before the database goes away.
struct Registered {
    Registered(const eng::assets::AssetDatabase& assets, std::string a, LayoutTemplates::Behaviour b = {})
        : address(std::move(a)) {
        LayoutTemplates::Register(assets, address, std::move(b));
    }
    ~Registered() { LayoutTemplates::Unregister(address); }
    std::string address;
};

} // namespace

TEST(LayoutTest, BuildsObjectsAndTheirInterfaceComponentsFromTheFile) {
    eng::test::SceneFixture s;
    LayoutFolder folder;
    folder.Write("ui/Panel", R"({"$asset": "Layout", "name": "Panel",
        "canvas": {"renderMode": "camera", "sortingOrder": 40, "sortingLayer": "Default"},
        "canvasGroup": {"alpha": 0.5},
        "children": [
          {"name": "Back", "rect": {"anchorMin": [0.1, 0.2], "anchorMax": [0.9, 0.8], "sizeDelta": [-10, 4]},
           "image": {"color": "#FF000080", "sprite": "gr_wood"}},
          {"name": "Ok", "button": {"interactable": false}, "image": {},
           "children": [{"name": "Label", "text": {"text": "Ok", "fontSize": 22, "alignment": "UpperLeft"}}]},
          {"name": "Hidden", "active": false},
          {"name": "Dial", "image": {"fill": "radial"}}
        ]})");
    eng::assets::AssetDatabase assets(folder.root);
    Registered panel(assets, "ui/Panel", [](eng::GameObject& root, LayoutLinks& links) {
        // The file already gave the root a canvas group; the check for 0.5 below shows that this
        // call does not hide the alpha read from it.
        root.AddComponent<eng::CanvasGroup>(); // a behaviour may add what it needs
        (void)links.Get<Button>("Ok", "ok");
    });
    eng::GameObject* root = assets.Instantiate("ui/Panel", &s.Root("Parent"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Panel");
    const auto* canvas = root->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), eng::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->SortingOrder(), 40);
    EXPECT_FLOAT_EQ(root->GetComponent<eng::CanvasGroup>()->Alpha(), 0.5f);

    ASSERT_EQ(root->ChildCount(), 4u);
    eng::GameObject& back = root->Child(0);
    const auto& rect = *back.GetComponent<eng::RectTransform>();
    EXPECT_EQ(rect.AnchorMin(), (eng::Vector2{0.1f, 0.2f}));
    EXPECT_EQ(rect.AnchorMax(), (eng::Vector2{0.9f, 0.8f}));
    EXPECT_EQ(rect.SizeDelta(), (eng::Vector2{-10, 4}));
    const auto& image = *back.GetComponent<eng::Image>();
    EXPECT_FLOAT_EQ(image.GetColor().r, 1);
    // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(image.GetColor().a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(image.Sprite(), "gr_wood");

    eng::GameObject& ok = root->Child(1);
    ASSERT_NE(ok.GetComponent<Button>(), nullptr);
    EXPECT_FALSE(ok.GetComponent<Button>()->Interactable());
    const auto& label = *ok.Child(0).GetComponent<eng::Text>();
    EXPECT_EQ(label.GetText(), "Ok");
    EXPECT_EQ(label.FontSize(), 22);
    EXPECT_EQ(label.Alignment(), eng::TextAnchor::UpperLeft);
    EXPECT_FALSE(root->Child(2).ActiveSelf());
    // An image without a fill entry stays Simple; \"radial\" turns it into a Filled one that
    // starts complete, with an amount of 1.
    EXPECT_EQ(image.Type(), eng::ImageType::Simple);
    const auto& dial = *root->Child(3).GetComponent<eng::Image>();
    EXPECT_EQ(dial.Type(), eng::ImageType::Filled);
    EXPECT_EQ(dial.Method(), eng::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(dial.FillAmount(), 1);
}

TEST(LayoutTest, AFaultyFileIsOneErrorLineNamingTheFileAndTheFieldAndBuildsNothing) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Field paths use dots and indexes from 0, so the second child's misspelt key is
    // children[1].imag: unknown keys are errors, not ignored. A child needs a name. The last text
    // breaks off before its closing brackets, so there is no field to name and the message speaks
    // of the JSON instead.
    const Case cases[] = {
        {R"({"$asset": "Layout", "children": [{"name": "A", "image": {"color": "red"}}]})",
         "children[0].image.color"},
        {R"({"$asset": "Layout", "children": [{"name": "A"}, {"name": "B", "imag": {}}]})",
         "children[1].imag"},
        {R"({"$asset": "Layout", "children": [{"text": {"text": "x"}}]})", "children[0].name"},
        {R"({"$asset": "Layout", "text": {"fontSize": "big"}})", "text.fontSize"},
        {R"({"$asset": "Layout", "rect": {"anchorMin": [1]}})", "rect.anchorMin"},
        {R"({"$asset": "Layout", "canvas": {"renderMode": "screen"}})", "canvas.renderMode"},
        {R"({"$asset": "Layout", "image": {"fill": "pie"}})", "image.fill"},
        {R"({"$asset": "Layout", "children": {}})", "children"},
        {R"({"$asset": "Lay"})", "$asset"},
        {R"({"$asset": "Layout", "children": [)", "not valid JSON"},
    };
    eng::test::SceneFixture s;
    LayoutFolder folder;
    eng::assets::AssetDatabase assets(folder.root);
    // Registered once, before the file exists. Each case then rewrites the file, so its text has
    // to be read at every Instantiate and not kept from the first.
    Registered bad(assets, "ui/Bad");
    eng::GameObject& parent = s.Root("Parent");
    for (const Case& c : cases) {
        folder.Write("ui/Bad", c.text);
        eng::test::LogCapture log;
        EXPECT_EQ(assets.Instantiate("ui/Bad", &parent), nullptr) << c.text;
        // Fatal on purpose: with no line captured, back() below would have nothing to return.
        ASSERT_EQ(log.Errors(), 1u) << c.text;
        const std::string line = log.sink().Lines().back().text;
        EXPECT_NE(line.find("Bad.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.field), std::string::npos) << line;
    }
    // Covers partly good files too: in the second case child A is valid, yet it must not be left
    // under the parent when B fails.
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST(LayoutTest, ABehaviourNamingAMissingObjectOrComponentFailsWithTheFileAndField) {
    eng::test::SceneFixture s;
    LayoutFolder folder;
    folder.Write("ui/Popup",
                 R"({"$asset": "Layout", "children": [{"name": "Panel", "children": [{"name": "Close"}]}]})");
    eng::assets::AssetDatabase assets(folder.root);
    // The first path names no object; the second finds one that has no Button. Both must fail in
    // the same way, with file, field and path in the line.
    for (const char* path : {"Panel/Accept", "Panel/Close"}) {
        // Lives for one pass, so the address is free again before the next pass registers it with
        // another path.
        Registered popup(assets, "ui/Popup", [path](eng::GameObject&, LayoutLinks& links) {
            (void)links.Get<Button>(path, "closeButton");
        });
        eng::test::LogCapture log;
        EXPECT_EQ(assets.Instantiate("ui/Popup", &s.Root("Parent")), nullptr);
        ASSERT_EQ(log.Errors(), 1u);
        const std::string line = log.sink().Lines().back().text;
        EXPECT_NE(line.find("Popup.json"), std::string::npos) << line;
        EXPECT_NE(line.find("closeButton"), std::string::npos) << line;
        EXPECT_NE(line.find(path), std::string::npos) << line;
    }
}

// Every layout the game ships builds without an error line.
TEST(LayoutTest, EveryLayoutInTheContentFolderBuilds) {
    eng::test::SceneFixture s;
    eng::test::LogCapture log;
    const std::filesystem::path content = eng::assets::AssetDatabase::DefaultContentRoot();
    // The game's palette, for the images that take their colour from it.
    game::UiStyleVisualizer::UseResources(std::make_shared<eng::assets::AssetDatabase>(content));
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream stream(entry.path());
        // With exceptions turned off, text that does not parse gives a discarded value, which
        // is_object rejects along with arrays and plain values.
        const auto json = nlohmann::ordered_json::parse(stream, nullptr, false);
        if (!json.is_object() || json.value("$asset", "") != "Layout") continue;
        ++layouts;
        // The exception is caught per file, so one faulty layout is reported and the rest are
        // still built.
        try {
            const LayoutNode node = Layout::ReadFile(entry.path().string());
            // Built without a registered template, so no behaviour runs; this covers what is in
            // the files, not the links that behaviours ask for.
            Layout::Build(s.Root("Layout"), node);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // Without this, a content folder with no layouts in it would let the test pass having built
    // nothing.
    EXPECT_GE(layouts, 1);
    EXPECT_EQ(log.Errors(), 0u);
    // The palette source is global, so it is cleared again for the tests that follow.
    game::UiStyleVisualizer::UseResources(nullptr);
}
