/*
 * Checks how TutorialStepProgress reads its steps from stored text and writes them back. Each
 * Device has its own in-memory storage under a real DataManager, so a test can plant raw text or
 * look at what was written. Load comes first in each test, before steps are read or marked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/tutorials/board/TutorialStepProgress.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

constexpr const char* Key = "--VN_T_1-tutorial-progress--";

struct Device {
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
};

TEST(TutorialStepProgressTest, StoredTextsReadAsTheirSteps) {
    struct Case {
        const char* stored; // nullptr: nothing stored
        std::vector<int> steps;
        size_t errors;
    };
    // [2,0,2] reads as 2, 0: a repeated step is dropped and the order of first appearance stays.
    // Text cut short, an object, or an entry that is no whole number gives no steps and one logged
    // error, while null gives no steps and no error.
    const Case cases[] = {
        {nullptr, {}, 0},       {"", {}, 0},     {"null", {}, 0},      {"[0,1]", {0, 1}, 0},
        {"[2,0,2]", {2, 0}, 0}, {"[0,1", {}, 1}, {"{\"a\":1}", {}, 1}, {"[\"x\"]", {}, 1},
        {"[1.5]", {}, 1},
    };
    for (const Case& c : cases) {
        Device device;
        if (c.stored) device.storage->SetString(Key, c.stored);
        // Capturing starts before Load, which is where unreadable text gets logged.
        eng::test::LogCapture log;
        TutorialStepProgress progress(device.data, Key);
        progress.Load();
        EXPECT_EQ(progress.Steps(), c.steps) << (c.stored ? c.stored : "<none>");
        EXPECT_EQ(log.Errors(), c.errors) << (c.stored ? c.stored : "<none>");
    }
}

TEST(TutorialStepProgressTest, EachMarkIsWrittenAndFlushedAtOnce) {
    Device device;
    TutorialStepProgress progress(device.data, Key);
    progress.Load();
    progress.MarkPassed(0);
    progress.MarkPassed(1);
    // Marking step 1 again must not add a second entry to the stored list.
    progress.MarkPassed(1);
    progress.MarkPassed(2);
    // Nothing is saved explicitly beforehand, so the list found afterwards must have been flushed
    // by the marks themselves.
    device.storage->SimulateCrash();
    EXPECT_EQ(device.storage->GetString(Key, "<none>"), "[0,1,2]");

    // A second instance shares no steps in memory with the first, so what it contains comes from
    // its own Load.
    TutorialStepProgress next(device.data, Key);
    next.Load();
    EXPECT_TRUE(next.Contains(2));
    EXPECT_FALSE(next.Contains(3));
}

} // namespace
} // namespace game
