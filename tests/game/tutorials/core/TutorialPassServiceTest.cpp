/*
 * Drives the tutorial pass service over in-memory storage and checks three views of a pass against
 * each other: the stored text, the answer of IsTutorialPassed and the observable published set. A
 * plain mark reaches all three at once, while a delayed mark reaches the published set when its
 * handle is disposed or when a new service reads the storage. The last test feeds stored texts,
 * sound and corrupt, to a new service and checks what it reads and what it logs.
 */
#include "game/tutorials/core/TutorialPassService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// One storage and one data manager shared by every service made here, so a second Service() call
// plays the next launch: its progress object is new, but it reads what the earlier one saved.
struct Device {
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);

    [[nodiscard]] std::shared_ptr<TutorialPassService> Service() const {
        return std::make_shared<TutorialPassService>(std::make_shared<TutorialProgress>(data));
    }
    [[nodiscard]] std::string Stored() const { return storage->GetString(TutorialProgress::Key, "<none>"); }
};

// The add and reset events of the published set, as text.
struct Watch {
    // The callbacks capture this, so a Watch has to stay where it was built; a copy would leave
    // them writing to the first object.
    explicit Watch(const ITutorialPassService& service) {
        add = service.PassedTutorials().ObserveAdd().Subscribe(
            [this](const eng::rx::CollectionAddEvent<std::string>& e) { events.push_back("+" + e.value); });
        reset = service.PassedTutorials().ObserveReset().Subscribe(
            [this](const eng::rx::Unit&) { events.push_back("reset"); });
    }
    // Declared before the subscriptions, so it is destroyed after them.
    std::vector<std::string> events;
    eng::rx::Subscription add;
    eng::rx::Subscription reset;
};

} // namespace

TEST(TutorialPassServiceTest, MarksAreStoredInOrderFlushedAtOnceAndPublished) {
    Device device;
    const auto service = device.Service();
    Watch watch(*service);
    service->MarkTutorialPassed(TutorialConstants::_InitialTutorial);
    service->MarkTutorialPassed(TutorialConstants::VN_T_1);
    // The repeat and the empty id below must add neither a stored entry nor an event.
    service->MarkTutorialPassed(TutorialConstants::_InitialTutorial);
    service->MarkTutorialPassed("");
    // The text is read after the crash, so a mark that was still waiting for a later save would be
    // missed.
    device.storage->SimulateCrash();
    EXPECT_EQ(device.Stored(), R"(["_InitialTutorial","VN_T_1"])");
    EXPECT_EQ(watch.events, (std::vector<std::string>{"+_InitialTutorial", "+VN_T_1"}));
    EXPECT_FALSE(service->IsTutorialPassed(""));

    // The next launch reads both sets back in that order.
    const auto next = device.Service();
    EXPECT_EQ(next->PassedTutorials().Items(), (std::vector<std::string>{"_InitialTutorial", "VN_T_1"}));
    EXPECT_TRUE(next->IsTutorialPassed("VN_T_1"));
}

TEST(TutorialPassServiceTest, ADelayedMarkIsStoredAtOnceAndPublishedOnTheFirstDisposeOnly) {
    Device device;
    const auto service = device.Service();
    Watch watch(*service);
    // From here to the dispose the two views differ: the service answers that X is passed, but the
    // published set does not hold it yet.
    const auto handle = service->MarkTutorialPassedDelayed("X");
    EXPECT_TRUE(service->IsTutorialPassed("X"));
    EXPECT_FALSE(service->PassedTutorials().Contains("X"));
    EXPECT_EQ(device.Stored(), R"(["X"])");

    // A plain mark while the delayed one is pending changes nothing; so does a second delayed mark.
    service->MarkTutorialPassed("X");
    // This handle belongs to a mark that found X already pending, so disposing it must not publish
    // X ahead of the first handle.
    service->MarkTutorialPassedDelayed("X")->Dispose();
    EXPECT_TRUE(watch.events.empty());

    handle->Dispose();
    handle->Dispose();
    EXPECT_EQ(watch.events, (std::vector<std::string>{"+X"}));
    EXPECT_EQ(service->PassedTutorials().Items(), (std::vector<std::string>{"X"}));
}

TEST(TutorialPassServiceTest, AnUnreleasedDelayedMarkIsPublishedAtTheNextLaunch) {
    Device device;
    // Kept in a local and never disposed, so the second service can know X from the stored text
    // alone.
    const auto handle = device.Service()->MarkTutorialPassedDelayed("X");
    EXPECT_TRUE(device.Service()->PassedTutorials().Contains("X"));
}

TEST(TutorialPassServiceTest, ClearingEmptiesBothSetsSendsAResetAndSavesTheEmptySet) {
    Device device;
    const auto service = device.Service();
    service->MarkTutorialPassed("A");
    const auto pending = service->MarkTutorialPassedDelayed("B");
    // Subscribed after the marks, so the reset is the one event it should see.
    Watch watch(*service);
    service->ClearTutorialProgress();
    EXPECT_EQ(watch.events, (std::vector<std::string>{"reset"}));
    EXPECT_FALSE(service->IsTutorialPassed("A"));
    EXPECT_EQ(device.Stored(), "[]");
    // The mark went with the progress: its late release publishes nothing.
    pending->Dispose();
    EXPECT_TRUE(service->PassedTutorials().Empty());
}

TEST(TutorialPassServiceTest, AHandleReleasedAfterTheServiceIsGoneDoesNothing) {
    Device device;
    auto service = device.Service();
    const auto handle = service->MarkTutorialPassedDelayed("X");
    // Drops the test's own pointer to the service before the handle is disposed; the late release
    // must leave the stored text as it was.
    service.reset();
    handle->Dispose();
    EXPECT_EQ(device.Stored(), R"(["X"])");
}

TEST(TutorialProgressTest, StoredTextReadsAsPassesOrAsNoneWithoutLosingTheText) {
    struct Case {
        // Null means that no entry is written at all, unlike the empty text of the next row.
        const char* stored;
        std::vector<std::string> passed;
        bool corrupt;
    };
    const Case cases[] = {
        {nullptr, {}, false},
        {"", {}, false},
        {"null", {}, false},
        {"[]", {}, false},
        {R"(["_InitialTutorial","VN_T_1","_InitialTutorial"])", {"_InitialTutorial", "VN_T_1"}, false},
        {"not json", {}, true},
        {R"({"a":1})", {}, true},
        {R"([1,2])", {}, true},
        {R"(["a",)", {}, true},
    };
    for (const Case& c : cases) {
        // A std::string cannot be built from a null pointer, so the absent entry gets a label of
        // its own.
        const std::string label = c.stored ? c.stored : "<missing>";
        eng::test::LogCapture log;
        Device device;
        // Written before the service is made, so that the service meets this text on its first
        // read.
        if (c.stored) device.storage->SetString(TutorialProgress::Key, c.stored);
        const auto service = device.Service();
        EXPECT_EQ(service->PassedTutorials().Items(), c.passed) << label;
        EXPECT_EQ(log.Errors(), c.corrupt ? 1u : 0u) << label;
        // Text that does not parse as a list of strings is kept under the key with ".corrupt"
        // added. "[1,2]" is valid JSON but still goes there, because its elements are numbers.
        const std::string aside = std::string(TutorialProgress::Key) + ".corrupt";
        EXPECT_EQ(device.storage->HasKey(aside), c.corrupt) << label;
        if (c.corrupt) {
            EXPECT_TRUE(log.Has(eng::LogLevel::Error, TutorialProgress::Key)) << label;
            device.storage->SimulateCrash();
            // The copy has to survive the crash as well, character for character.
            EXPECT_EQ(device.storage->GetString(aside, ""), c.stored) << label;
            // The player goes on from no passes; the next mark writes a sound entry.
            service->MarkTutorialPassed("A");
            EXPECT_EQ(device.Stored(), R"(["A"])") << label;
        }
    }
}
