/*
 * Checks the asset database against small content folders written on the spot: typed JSON by
 * address and by label, loads that take frames or are canceled, templates built under a parent,
 * the default content root, and sound clips. Most tests write files through ContentFolder, open an
 * AssetDatabase on its root and compare results with the lines LogCapture holds. A faulty asset is
 * expected to give a null, skipped or silent result and a logged error, not an exception.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/Codec.h"
#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace test_assets {

struct Building {
    std::string Name;
    int Level = 0;
};

// Members left out of the JSON are accepted, as the label test shows by loading {"Id": "a"} with
// neither Days nor Buildings.
struct LocationConfig {
    std::string Id;
    int Days = 0;
    std::vector<Building> Buildings;
};

} // namespace test_assets

// The specialisations must stand in an enclosing namespace of Codec and come before the first load
// that uses them. The structs sit in a named namespace, and that full name is expected in the
// error text below.
template <> struct eng::json::Codec<test_assets::Building> {
    static constexpr auto Fields = std::make_tuple(eng::json::Field("Name", &test_assets::Building::Name),
                                                   eng::json::Field("Level", &test_assets::Building::Level));
};
template <> struct eng::json::Codec<test_assets::LocationConfig> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("Id", &test_assets::LocationConfig::Id),
                        eng::json::Field("Days", &test_assets::LocationConfig::Days),
                        eng::json::Field("Buildings", &test_assets::LocationConfig::Buildings));
};

namespace {

using test_assets::LocationConfig;

// A content folder of its own per test, removed afterwards.
class ContentFolder {
public:
    // The process id and test name keep test processes running side by side apart.
    // current_test_info() is null outside a running test, so this object must be made inside one,
    // and two alive in the same test would share a folder.
    ContentFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = std::filesystem::temp_directory_path() /
                ("thaw-assets-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an earlier run that ended without its destructor may have left under the
        // same name.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    ~ContentFolder() { std::filesystem::remove_all(_root); }

    void Write(const std::string& relative, const std::string& text) const {
        const auto file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on file before
        // the next load reads it.
        std::ofstream(file) << text;
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

const char* const GoodConfig =
    R"({"Id": "location-1", "Days": 3, "Buildings": [{"Name": "Furnace", "Level": 2}]})";

} // namespace

TEST(AssetDatabaseTest, LoadsATypedStructByAddressOncePerType) {
    ContentFolder content;
    content.Write("location-1/LocationConfig.json", GoodConfig);
    eng::assets::AssetDatabase assets(content.Root());

    const auto config = assets.Load<LocationConfig>("location-1/LocationConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Id, "location-1");
    EXPECT_EQ(config->Days, 3);
    ASSERT_EQ(config->Buildings.size(), 1u);
    EXPECT_EQ(config->Buildings[0].Name, "Furnace");
    EXPECT_EQ(config->Buildings[0].Level, 2);
    // The same pointer, not just equal contents: the second load shares the first one's object.
    EXPECT_EQ(assets.Load<LocationConfig>("location-1/LocationConfig"), config);
}

TEST(AssetDatabaseTest, AFaultyAssetIsOneErrorLineNamingTheFileAndWhereAndYieldsNull) {
    struct Case {
        const char* address;
        const char* text; // null: no file
        std::vector<std::string> fragments;
    };
    const Case cases[] = {
        {"bad/WrongType",
         R"({"Id": "x", "Buildings": [{"Name": "a"}, {"Name": "b", "Level": "high"}]})",
         {"bad/WrongType.json", "at 'Buildings[1].Level'", "test_assets::LocationConfig"}},
        {"bad/Syntax", "{\"Id\": \"x\",\n  \"Days\": }", {"bad/Syntax.json", "not valid JSON", "line 2"}},
        {"bad/NotAnObject", "[1, 2]", {"bad/NotAnObject.json", "expected an object"}},
        {"bad/Missing", nullptr, {"'bad/Missing' not found", "bad/Missing.json"}},
        {"../outside", nullptr, {"'../outside'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ContentFolder content;
        if (c.text) content.Write(std::string(c.address) + ".json", c.text);
        eng::assets::AssetDatabase assets(content.Root());
        // Made anew for each case, so the count below covers this load alone.
        eng::test::LogCapture log;
        EXPECT_EQ(assets.Load<LocationConfig>(c.address), nullptr);
        // Must be an ASSERT: the failure message below reads the first logged line, which has to
        // exist.
        ASSERT_EQ(log.Errors(), 1u);
        for (const std::string& fragment : c.fragments)
            EXPECT_TRUE(log.Has(eng::LogLevel::Error, fragment)) << log.sink().Lines().front().text;
    }
}

TEST(AssetDatabaseTest, LoadsEveryAddressOfALabelInOrderSkippingFaultyOnes) {
    ContentFolder content;
    // The index lists b before a, so the result shows that its order is kept rather than sorted,
    // and the missing address in the middle shows that loading goes on after a fault.
    content.Write("labels.json", R"({"location_config": ["b/Config", "missing/Config", "a/Config"]})");
    content.Write("a/Config.json", R"({"Id": "a"})");
    content.Write("b/Config.json", R"({"Id": "b"})");
    eng::assets::AssetDatabase assets(content.Root());
    eng::test::LogCapture log;

    const auto configs = assets.LoadAllWithLabel<LocationConfig>("location_config");
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[0]->Id, "b");
    EXPECT_EQ(configs[1]->Id, "a");
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_EQ(configs[1], assets.Load<LocationConfig>("a/Config")) << "shared with loads by address";

    EXPECT_TRUE(assets.LoadAllWithLabel<LocationConfig>("nothing").empty());
    // The count runs on from above: one error for the missing file and one for the unknown label.
    EXPECT_EQ(log.Errors(), 2u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "label 'nothing'"));
}

TEST(AssetDatabaseTest, MalformedLabelIndexIsOneErrorLine) {
    ContentFolder content;
    // The file is valid JSON, but the label holds a string where a list of addresses belongs.
    content.Write("labels.json", R"({"chains": "not a list"})");
    eng::assets::AssetDatabase assets(content.Root());
    eng::test::LogCapture log;
    EXPECT_TRUE(assets.AddressesWithLabel("chains").empty());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "labels.json"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "at 'chains'"));
}

TEST(AssetDatabaseTest, LoadAsyncCompletesAfterTheLatencyFrames) {
    ContentFolder content;
    content.Write("a/Config.json", GoodConfig);
    eng::test::TestApp t;
    eng::assets::AssetDatabase assets(content.Root());
    assets.SetLatencyFrames(3);

    auto load = assets.LoadAsync<LocationConfig>("a/Config");
    // With a latency of 3 the load is still open after two frames and completes on the third.
    t.Frames(2);
    EXPECT_FALSE(load.IsCompleted());
    t.Frame();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(load.Result()->Id, "location-1");

    eng::async::CancellationTokenSource source;
    auto canceled = assets.LoadAsync<LocationConfig>("a/Config", source.Token());
    // No frame runs between the cancel and the check, so the task must turn canceled at once.
    source.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());

    assets.SetLatencyFrames(0);
    // Without latency the task is already complete when the call returns.
    EXPECT_TRUE(assets.LoadAsync<LocationConfig>("a/Config").IsCompletedSuccessfully());
}

TEST(AssetDatabaseTest, InstantiateAsyncBuildsTheTemplateAfterALatencyFrame) {
    ContentFolder content;
    eng::test::SceneFixture f;
    eng::test::ScopedTemplate coin("ui/Coin", [](eng::GameObject& root) { root.CreateChild("Icon"); });
    eng::assets::AssetDatabase assets(content.Root());
    eng::GameObject& panel = f.Root("panel");

    auto made = assets.InstantiateAsync("ui/Coin", &panel);
    // Nothing is attached to the parent until a frame has run.
    EXPECT_EQ(panel.ChildCount(), 0u);
    f.Frame();
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    ASSERT_NE(made.Result(), nullptr);
    EXPECT_EQ(made.Result()->Parent(), &panel);
    EXPECT_EQ(made.Result()->ChildCount(), 1u);

    assets.Release(made.Result());
    // The released object leaves its parent by the end of the next frame.
    f.Frame();
    EXPECT_EQ(panel.ChildCount(), 0u);

    eng::GameObject& doomed = f.Root("doomed");
    assets.SetLatencyFrames(2);
    auto orphan = assets.InstantiateAsync("ui/Coin", &doomed);
    eng::Destroy(&doomed); // at the end of the coming frame, before the build
    // The first frame removes the parent and the second reaches the build. The task still
    // succeeds, but with null, so callers must check the result as well as the status.
    f.Frames(2);
    ASSERT_TRUE(orphan.IsCompletedSuccessfully());
    EXPECT_EQ(orphan.Result(), nullptr) << "the parent went first";
}

TEST(AssetDatabaseTest, DefaultContentRootComesFromTheSettingOrTheFoldersAboveTheExecutable) {
    const char* previous = std::getenv("THAW_CONTENT_ROOT");
    // Copied because the pointer from getenv may no longer be valid after setenv or unsetenv.
    const std::string saved = previous ? previous : "";
    ::setenv("THAW_CONTENT_ROOT", "/somewhere/content", 1);
    EXPECT_EQ(eng::assets::AssetDatabase::DefaultContentRoot(), std::filesystem::path("/somewhere/content"));
    ::unsetenv("THAW_CONTENT_ROOT");
    // With the variable unset the folder is searched for above the executable, so this test needs
    // a real content folder there.
    const auto found = eng::assets::AssetDatabase::DefaultContentRoot();
    EXPECT_EQ(found.filename(), "content");
    EXPECT_TRUE(std::filesystem::is_directory(found)) << found;
    // Puts the variable back for later tests; if it was not set before, it stays unset. The checks
    // above are EXPECTs, so a failing one still lets this line run.
    if (previous) ::setenv("THAW_CONTENT_ROOT", saved.c_str(), 1);
}

namespace {

TEST(AssetDatabaseTest, ASoundClipIsTheWavFileOfItsAddressReadOnce) {
    eng::test::LogCapture log;
    // The game's own sound: a real file of the content folder.
    eng::assets::AssetDatabase shipped;
    // The stated length of 9 is far from the real one, so a length below 1 second shows that the
    // file's own samples decide when it can be read.
    const auto chime = shipped.LoadAudioClip("audio/merge_item", 9);
    ASSERT_TRUE(chime->HasSamples());
    EXPECT_LT(chime->Length(), 1.0f);
    EXPECT_EQ(shipped.LoadAudioClip("audio/merge_item"), chime) << "read once, then shared";
    EXPECT_EQ(log.Errors(), 0u);

    ContentFolder folder;
    eng::assets::AssetDatabase assets(folder.Root());
    for (const char* address : {"audio/missing", "../audio/merge_item"}) {
        SCOPED_TRACE(address);
        // One log serves the whole test, so each address is measured from the count before it.
        const size_t before = log.Errors();
        const auto clip = assets.LoadAudioClip(address, 0.25f);
        EXPECT_FALSE(clip->HasSamples());
        EXPECT_FLOAT_EQ(clip->Length(), 0.25f) << "silent, as long as stated";
        // The silent clip is kept as well, which is why the second request adds no further error
        // line.
        EXPECT_EQ(assets.LoadAudioClip(address, 0.25f), clip);
        EXPECT_EQ(log.Errors(), before + 1) << "one line, however often it is asked for";
    }
}

} // namespace
