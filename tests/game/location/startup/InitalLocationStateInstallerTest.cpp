/*
 * Checks when a starting location receives its initial resource counts. Each test prepares a
 * storage, starts a StartupWorld on it and compares the buffer counts and the stored marker
 * afterwards. The counts are left alone only if the marker is 1 and readable buffers were saved;
 * any other combination tried here fills them and leaves the marker at 1. The storage is shared
 * between worlds where a test plays a restart.
 */
#include "game/location/startup/InitalLocationStateInstaller.h"
#include "game/ecs/contexts/Contexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/game/location/startup/StartupWorld.h"
#include "tests/game/location/startup/TestLocation.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::StartupWorld;
using game::test::TestLocation;

namespace {

// The key ends in the location id, so it has to match the id that TestLocation uses by default.
constexpr const char* Marker = "initialized-location-test-location";
constexpr const char* SavedBuffers = "__location__buffer__l:test-location";

} // namespace

TEST(InitalLocationStateInstallerTest, FirstVisitFillsTheCountsAndFlushesTheMarker) {
    StartupWorld w;
    w.Start(TestLocation().Build());

    EXPECT_DOUBLE_EQ(w.Count("energy-buffer"), 100);
    EXPECT_DOUBLE_EQ(w.Count("wood-buffer"), 50.5);
    EXPECT_EQ(w.storage->GetInt(Marker), 1);
    // Drops what was not flushed. The marker read afterwards is therefore the one that reached the
    // disk, not one that was merely set.
    w.storage->SimulateCrash();
    EXPECT_EQ(w.storage->GetInt(Marker), 1) << "the marker must be on disk at once";
}

TEST(InitalLocationStateInstallerTest, AStartFillsUnlessTheLocationWasFilledAndItsBuffersWereSaved) {
    struct Case {
        const char* name;
        std::optional<int> marker;
        std::optional<std::string> savedBuffers;
        bool fills;
    };
    // The saved entry has no components, so it restores no count. A buffer that is not filled
    // stays at 0 and can be told from one that is.
    const std::string saved = R"({"bufferInfos":[{"bufferKey":"energy-buffer","bufferComponents":[]}]})";
    // Both conditions are needed: a marker without readable buffers means the first fill was never
    // saved. An empty text and "null" count as nothing saved, and a marker of 0 or 2 counts as not
    // filled, even beside good buffers.
    for (const Case& c :
         {Case{"first visit", std::nullopt, std::nullopt, true}, Case{"later visit", 1, saved, false},
          Case{"killed before the first save", 1, std::nullopt, true},
          Case{"empty saved buffers", 1, "", true}, Case{"damaged saved buffers", 1, "null", true},
          Case{"marker cleared", 0, saved, true}, Case{"marker not 1", 2, saved, true}}) {
        SCOPED_TRACE(c.name);
        auto storage = std::make_shared<eng::MemoryStorage>();
        if (c.marker) storage->SetInt(Marker, *c.marker);
        if (c.savedBuffers) storage->SetString(SavedBuffers, *c.savedBuffers);
        StartupWorld w(storage);
        w.Start(TestLocation().Build());

        EXPECT_DOUBLE_EQ(w.Count("energy-buffer"), c.fills ? 100 : 0);
        EXPECT_DOUBLE_EQ(w.Count("wood-buffer"), c.fills ? 50.5 : 0);
        // A fill writes the marker again as 1, whatever it was before. The marker is read from the
        // case only where nothing is filled, and that case has one.
        EXPECT_EQ(storage->GetInt(Marker), c.fills ? 1 : *c.marker);
        if (c.savedBuffers) {
            EXPECT_EQ(storage->GetString(SavedBuffers), *c.savedBuffers) << "never touched";
        }
    }
}

TEST(InitalLocationStateInstallerTest, AGameKilledBeforeTheFirstSaveGetsTheInitialCountsAgain) {
    auto storage = std::make_shared<eng::MemoryStorage>();
    {
        // The inner scope ends the first world before the crash, so the second start shares
        // nothing with it but the storage.
        StartupWorld first(storage);
        first.Start(TestLocation().Build());
    }
    storage->SimulateCrash(); // the location save never ran
    // Makes sure the test is in the state it is about: the marker has survived, but no buffers
    // were saved. With the marker alone deciding, the second start would leave the counts at 0.
    ASSERT_EQ(storage->GetInt(Marker), 1);

    StartupWorld second(storage);
    second.Start(TestLocation().Build());
    EXPECT_DOUBLE_EQ(second.Count("energy-buffer"), 100);
    EXPECT_DOUBLE_EQ(second.Count("wood-buffer"), 50.5);
}

TEST(InitalLocationStateInstallerTest, ACountForAnUnknownBufferIsAnErrorAndTheOthersStillFill) {
    eng::test::LogCapture log;
    TestLocation location;
    // The unknown buffer stands first, so the fill has to go on past it to reach the wood. The
    // energy buffer is not named here and stays at 0.
    location.initial = {{"stone-buffer", 7}, {"wood-buffer", 3}};
    StartupWorld w;
    w.Start(location.Build());

    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "stone-buffer"));
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_DOUBLE_EQ(w.Count("wood-buffer"), 3);
    EXPECT_DOUBLE_EQ(w.Count("energy-buffer"), 0);
    EXPECT_EQ(w.c.resourcesBuffer.Count(), 2) << "no buffer is made for it";
    // One bad entry does not keep the location from being marked as filled.
    EXPECT_EQ(w.storage->GetInt(Marker), 1);
}

TEST(InitalLocationStateInstallerTest, LocationsKeepSeparateMarkers) {
    auto storage = std::make_shared<eng::MemoryStorage>();
    // The stored state belongs to the default location and would prevent a fill there; the other
    // location has its own marker and must be filled.
    storage->SetInt(Marker, 1);
    storage->SetString(SavedBuffers, "[]");
    TestLocation other;
    other.id = "other-location";
    StartupWorld w(storage);
    w.Start(other.Build());

    EXPECT_DOUBLE_EQ(w.Count("energy-buffer"), 100);
    EXPECT_EQ(storage->GetInt("initialized-location-other-location"), 1);
}

TEST(InitalLocationStateInstallerTest, AMarkerThatIsNotAnIntIsSetAsideWithOneLineAndTheCountsFilled) {
    eng::test::LogCapture log;
    auto storage = std::make_shared<eng::MemoryStorage>();
    // A text where an int is expected. It must neither stop the start nor count as a location that
    // was already filled.
    storage->SetString(Marker, "{}");
    StartupWorld w(storage);
    w.Start(TestLocation().Build());
    EXPECT_DOUBLE_EQ(w.Count("energy-buffer"), 100);
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, std::string("Saved value ") + Marker + " cannot be read"));
    // The unreadable value is kept under a second key. The default "(none)" would show that the
    // copy is missing, and the marker itself is free to become 1 again.
    EXPECT_EQ(storage->GetString(std::string(Marker) + ".corrupt", "(none)"), "{}");
    EXPECT_EQ(storage->GetInt(Marker), 1);
}
