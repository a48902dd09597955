// A scripted window run leaves a numbered picture of the screen at each tutorial step.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/TutorialScreenshots.h"
#include "engine/sdk/SdkCallSink.h"
#include "engine/sdk/StandInSdks.h"
#include "tests/app/BinaryRun.h"

namespace {

using app::TutorialScreenshots;
using app::test::RunThawline;
using app::test::TempDir;

// The default network is the one whose tutorial calls become pictures; a test passes another to
// get a call that must be passed over.
eng::sdk::SdkCall TutorialCall(std::string step,
                               std::string network = eng::sdk::StandInNetwork::ProductAnalytics) {
    return {std::move(network), "LogEvent", "tutorial", eng::sdk::ValueMap{{"step", std::move(step)}}};
}

TEST(TutorialScreenshotsTest, EachStepOfTheProductAnalyticsIsOnePictureASettleTimeLaterNamedSafelyInOrder) {
    auto log = std::make_shared<eng::sdk::MemorySdkCallSink>();
    // The clock lambda captures this variable by reference, so adding to it moves time on for the
    // pictures without any waiting.
    double now = 10;
    TutorialScreenshots shots("/shots", log, [&now] { return now; });
    shots.Write(TutorialCall("start"));
    shots.Write(TutorialCall("../../etc/passwd x"));
    // Not a step picture: another network's copy, another event, a step without its text.
    shots.Write(TutorialCall("start", eng::sdk::StandInNetwork::Metrics));
    shots.Write({eng::sdk::StandInNetwork::ProductAnalytics, "LogEvent", "level_up", {{"step", "x"}}});
    shots.Write({eng::sdk::StandInNetwork::ProductAnalytics, "LogEvent", "tutorial", {}});
    EXPECT_EQ(log->Calls().size(), 5u) << "every call goes on to the analytics log";

    EXPECT_EQ(shots.Due(), std::nullopt) << "the step's next view is still coming in";
    // All the calls were written at 10, so their waits end together, and a wait of exactly
    // SettleSeconds is enough. Due then hands out one path per call until none is left.
    now += TutorialScreenshots::SettleSeconds;
    EXPECT_EQ(shots.Due(), "/shots/001-start.png");
    // Each dot, slash and space becomes an underscore: "../../" gives the six leading ones, so a
    // step's text cannot lead out of the folder.
    EXPECT_EQ(shots.Due(), "/shots/002-______etc_passwd_x.png");
    // The tutorial call with empty params takes number three under the name "step"; the Metrics
    // and level_up calls use up no number.
    EXPECT_EQ(shots.Due(), "/shots/003-step.png");
    EXPECT_EQ(shots.Due(), std::nullopt);
}

TEST(TutorialScreenshotsTest, APictureAskedForIsDueAtOnceBeforeTheStepsStillSettlingAndNumberedInTheSeries) {
    double now = 10;
    // With a null log, Write must still queue the picture.
    TutorialScreenshots shots("/shots", nullptr, [&now] { return now; });
    shots.Write(TutorialCall("merge"));
    // This has to stay shorter than SettleSeconds, or the step would be due as well and the
    // nullopt below would fail.
    now += 1;
    shots.Ask("merge burst");
    // Numbers are given when a picture is queued, not when it is due: "merge" already holds 001,
    // so this one is 002 though it comes out first.
    EXPECT_EQ(shots.Due(), "/shots/002-merge_burst.png");
    EXPECT_EQ(shots.Due(), std::nullopt);
    now += TutorialScreenshots::SettleSeconds;
    EXPECT_EQ(shots.Due(), "/shots/001-merge.png");
}

TEST(TutorialScreenshotsTest, TheScriptedRunInTheOffscreenWindowWritesThePictureOfTheFirstStep) {
    TempDir dir;
    const auto shots = dir.path / "made" / "shots";
    // Neither folder exists yet, so the run has to create both levels.
    const auto run = RunThawline("--frames 60 --dt 0.1 --seed 3 --data-dir '" + (dir.path / "data").string() +
                                 "' --input '" + std::string(THAWLINE_PLAYTHROUGH) +
                                 "' --tutorial-screenshots '" + shots.string() + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    const auto picture = shots / "001-start.png";
    EXPECT_NE(run.output.find("written to " + picture.string()), std::string::npos) << run.output;
    std::ifstream file(picture, std::ios::binary);
    // Filled with zeros, so a missing or short file fails the comparison with the eight-byte PNG
    // signature.
    std::string magic(8, '\0');
    file.read(magic.data(), 8);
    EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
}

} // namespace
