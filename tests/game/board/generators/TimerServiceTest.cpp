// The generator timers: catching up with the time passed (device clock), counting down every frame,
// following the board's level, saving under "Location_Timer_" + location id, and announcing a board
// that cannot generate.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "game/board/model/DateTimeExtensions.h"
#include "tests/game/board/instructions/BoardWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

constexpr const char* TimersKey = "Location_Timer_location-1";

// Timers of all boards share one stored entry. Save therefore collects the models in one list and
// writes the whole list each time, and a model's index is the order in which it was saved.
class TimerServiceTest : public ::testing::Test {
protected:
    // A saved timer whose timestamp lies secondsAgo in the past.
    void Save(std::string boardId, int capacity, float rate, int secondsAgo) {
        // A negative secondsAgo puts the timestamp in the future, as if the clock had been set
        // back. The LL suffix makes the multiplication 64-bit.
        saved.Timers.push_back(TimerModel{std::move(boardId), capacity, rate,
                                          ToUnixTimeMilliSeconds(Now()) - secondsAgo * 1000LL});
        world.data->SetObject(TimersKey, saved, true);
    }
    [[nodiscard]] eng::DateTime Now() { return world.scene.t.clock().UtcNow(); }
    [[nodiscard]] TimerSaveModel Stored() const {
        return world.data->GetObject<TimerSaveModel>(TimersKey, TimerSaveModel{});
    }
    // Moves the device clock only. Frame supplies the frame time that Tick counts down by and
    // leaves this clock alone, so a test that plays through time needs both.
    void Pass(double seconds) { world.scene.t.clock().Advance(eng::TimeSpan::FromSeconds(seconds)); }

    eng::test::LogCapture log;
    game::test::BoardWorld world;
    TimerSaveModel saved;
};

} // namespace

TEST_F(TimerServiceTest, ALoadedTimerMakesUpForTheTimePassedSinceItWasSaved) {
    struct Case {
        int capacity;
        float rate;
        int passed;
        int expectedCapacity;
        float expectedRate;
    };
    // With e = passed - rate, a negative e gives nothing back and leaves -e seconds to wait.
    // Otherwise 1 + floor(e / 60) units return and the wait is 60 less the remainder: e = 70 gives
    // 2 units and 60 - 10 = 50 s. A timer that becomes full gets the whole wait of 60.
    const Case cases[] = {
        {2, 10, 130, 5, 60}, // e = 120: 3 units, full
        {2, 10, 5, 2, 5},    // e = -5: none back, 5 s to wait
        {1, 30, 100, 3, 50}, // e = 70: 2 units, 50 s to wait
        {2, 10, -20, 2, 30}, // the clock was set back 20 s: the wait grows
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each case has its own board in one world, so the cases also show that timers in the
        // shared entry are caught up separately.
        world.AddBoard("case-" + std::to_string(i), {}, true, {{5, 60}});
        Save("case-" + std::to_string(i), cases[i].capacity, cases[i].rate, cases[i].passed);
    }
    world.Start();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto timer = world.timers->LoadTimer("case-" + std::to_string(i));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->CurrentCapacity().Value(), cases[i].expectedCapacity);
        EXPECT_FLOAT_EQ(timer->CurrentRestoreRate().Value(), cases[i].expectedRate);
        EXPECT_EQ(timer->MaxCapacity().Value(), 5);
        EXPECT_FLOAT_EQ(timer->MaxRestoreRate().Value(), 60);
        const TimerSaveModel stored = Stored();
        // Loading writes the caught-up state back together with the new timestamp. With only one
        // of the two stored, the next load would count the same time again or lose it.
        EXPECT_EQ(stored.Timers[i].CurrentCapacity, cases[i].expectedCapacity);
        EXPECT_EQ(stored.Timers[i].LastAccesTimestamp, ToUnixTimeMilliSeconds(Now())) << "stamped now";
    }
}

TEST_F(TimerServiceTest, ANewBoardStartsFullAndItsTimerIsSavedAtOnce) {
    world.AddBoard("A", {});
    world.Start();
    // Starting the world creates no timer; the first LoadTimer for the board does.
    EXPECT_TRUE(Stored().Timers.empty());
    const auto timer = world.timers->LoadTimer("A");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->CurrentCapacity().Value(), 10);
    EXPECT_FLOAT_EQ(timer->CurrentRestoreRate().Value(), 60);
    const auto stored = Stored();
    ASSERT_EQ(stored.Timers.size(), 1u);
    EXPECT_EQ(stored.Timers[0].BoardId, "A");
    EXPECT_EQ(stored.Timers[0].CurrentCapacity, 10);
    EXPECT_EQ(world.timers->LoadTimer("A")->CurrentCapacity().Value(), 10) << "the same live timer";
    // The raw text is searched because the field name, spelled this way, is part of the saved
    // format. Renaming it would orphan the timestamps already stored.
    EXPECT_NE(world.storage->GetString(TimersKey).find(R"("LastAccesTimestamp":)"), std::string::npos);
}

TEST_F(TimerServiceTest, UsingUpTheCapacitySendsBoardCantBeGeneratedEachTime) {
    world.AddBoard("A", {});
    // One unit is left, so the first decrease reaches 0 and the second finds the timer already
    // empty. Both send the message.
    Save("A", 1, 20, 0);
    world.Start();
    std::vector<std::string> sent;
    auto listening = world.buses->Default()
                         .OnTriggeredKeyString("BoardCantBeGenerated")
                         .Subscribe([&](const std::string& boardId) { sent.push_back(boardId); });
    const auto timer = world.timers->LoadTimer("A");
    world.timers->IncreaseCapacity("A", -1);
    EXPECT_EQ(timer->CurrentCapacity().Value(), 0);
    world.timers->IncreaseCapacity("A", -1);
    EXPECT_EQ(timer->CurrentCapacity().Value(), 0) << "never below 0";
    EXPECT_EQ(sent, (std::vector<std::string>{"A", "A"}));
    world.timers->IncreaseCapacity("A", 50);
    EXPECT_EQ(timer->CurrentCapacity().Value(), 10) << "never above the maximum";
    EXPECT_EQ(Stored().Timers[0].CurrentCapacity, 10);
}

TEST_F(TimerServiceTest, ALevelChangeKeepsTheShareOfTheWaitAndTheCapacity) {
    // The saved wait of 30 s is half of 60, so at the level with 120 s it becomes 60 s. The
    // capacity is not scaled: it stays 2 while the maximum goes from 5 to 12.
    world.AddBoard("A", {}, true, {{5, 60}, {12, 120}});
    Save("A", 2, 30, 0);
    world.Start();
    const auto timer = world.timers->LoadTimer("A");
    auto upgraded = world.Board("A")->ToSerializable();
    upgraded->Level = 1;
    // The update goes to the board service alone. The timer obtained before it has to follow by
    // itself, and store the new wait as well.
    world.boardService->UpdateBoard(upgraded);
    EXPECT_FLOAT_EQ(timer->CurrentRestoreRate().Value(), 60);
    EXPECT_FLOAT_EQ(timer->MaxRestoreRate().Value(), 120);
    EXPECT_EQ(timer->MaxCapacity().Value(), 12);
    EXPECT_EQ(timer->CurrentCapacity().Value(), 2);
    EXPECT_FLOAT_EQ(Stored().Timers[0].CurrentRestoreRate, 60);
}

TEST_F(TimerServiceTest, EachTickCountsDownAndAUnitComesBackWithAWholeWait) {
    world.AddBoard("A", {}, true, {{5, 60}});
    world.AddBoard("Full", {}, true, {{5, 60}});
    // The wait is shorter than the frame of 0.03 s below. The 0.02 s left over is dropped, so the
    // new wait is exactly 60 and not 59.98.
    Save("A", 2, 0.01f, 0);
    world.Start();
    const auto timer = world.timers->LoadTimer("A");
    const auto full = world.timers->LoadTimer("Full");
    world.scene.t.Frame(0.03);
    // Counted after the frame and right before Tick, so that the difference is what Tick itself
    // wrote.
    const size_t flushes = world.storage->FlushCount();
    world.timers->Tick();
    EXPECT_EQ(timer->CurrentCapacity().Value(), 3);
    EXPECT_EQ(timer->CurrentRestoreRate().Value(), 60.0f) << "exactly the whole wait";
    EXPECT_EQ(full->CurrentRestoreRate().Value(), 60.0f) << "a full timer does not count down";
    EXPECT_EQ(world.storage->FlushCount(), flushes + 1) << "the unit that came back is written at once";
    EXPECT_EQ(Stored().Timers[0].CurrentCapacity, 3);
    world.scene.t.Frame(0.5);
    world.timers->Tick();
    EXPECT_FLOAT_EQ(timer->CurrentRestoreRate().Value(), 59.5f);
    EXPECT_EQ(world.storage->FlushCount(), flushes + 1) << "a tick that only counts down writes nothing";
    EXPECT_FLOAT_EQ(Stored().Timers[0].CurrentRestoreRate, 60.0f) << "the wait as written with the unit";
}

TEST_F(TimerServiceTest, ACrashLosesNoMoreThanTheCountdownSinceTheLastWrite) {
    world.AddBoard("A", {}, true, {{5, 60}});
    world.Start();
    ASSERT_NE(world.timers->LoadTimer("A"), nullptr);
    world.timers->IncreaseCapacity("A", -2); // 3 of 5, written with a whole wait of 60 s
    const size_t flushes = world.storage->FlushCount();
    for (int i = 0; i < 40; ++i) { // 40 s of play: counted down in memory only
        // The clock and the frame time advance together, as in real play: Tick uses the frame
        // time, and the load after the restart uses the clock.
        Pass(1);
        world.scene.t.Frame(1);
        world.timers->Tick();
    }
    EXPECT_EQ(world.storage->FlushCount(), flushes);
    world.storage->SimulateCrash();
    world.Stop();
    // Counted from the write with its 60 s wait, e = 70 - 60 = 10: one unit returns, 3 becomes 4,
    // and 60 - 10 = 50 s remain. The 40 s counted down in memory are not lost, because the stored
    // timestamp still covers them.
    Pass(30); // 70 s after the write: one unit back, 50 s to the next
    world.Start();
    const auto timer = world.timers->LoadTimer("A");
    EXPECT_EQ(timer->CurrentCapacity().Value(), 4);
    EXPECT_FLOAT_EQ(timer->CurrentRestoreRate().Value(), 50);
}

TEST_F(TimerServiceTest, AResumeAfterAPauseMakesUpForIt) {
    world.AddBoard("A", {}, true, {{5, 60}});
    Save("A", 2, 10, 0);
    world.Start();
    const auto timer = world.timers->LoadTimer("A");
    // No frame and no Tick runs between the two calls, so the resume alone has to catch up: e =
    // 130 - 10 = 120 brings back 3 units, 2 becomes 5, and the full timer gets its whole wait.
    world.scene.t.app().RaisePause(true);
    Pass(130);
    world.scene.t.app().RaisePause(false);
    EXPECT_EQ(timer->CurrentCapacity().Value(), 5);
    EXPECT_FLOAT_EQ(timer->CurrentRestoreRate().Value(), 60);
}

TEST_F(TimerServiceTest, TimersCarryOnAcrossARestart) {
    world.AddBoard("A", {});
    world.Start();
    ASSERT_NE(world.timers->LoadTimer("A"), nullptr);
    world.timers->IncreaseCapacity("A", -3); // 7 of 10, a whole wait of 60 s ahead
    world.storage->SimulateCrash();          // only what was flushed survives
    world.Stop();
    // The time passes while the world is stopped. e = 70 - 60 = 10 gives one unit, from 7 to 8,
    // and a wait of 50 s.
    Pass(70);
    world.Start();
    const auto timer = world.timers->LoadTimer("A");
    EXPECT_EQ(timer->CurrentCapacity().Value(), 8);
    EXPECT_FLOAT_EQ(timer->CurrentRestoreRate().Value(), 50);
}

TEST_F(TimerServiceTest, UnknownBoardsAndTimersNotYetLoadedAreErrorLines) {
    world.AddBoard("A", {});
    // An empty list of models leaves the timer without a capacity or a wait to start from, so no
    // timer is made.
    world.AddBoard("NoModel", {}, true, {});
    world.Start();
    EXPECT_EQ(world.timers->LoadTimer("unknown"), nullptr);
    EXPECT_EQ(world.timers->LoadTimer("NoModel"), nullptr);
    // The board is known, but its timer has not been loaded. The change is refused with the third
    // error and is not kept for later: the timer loaded below starts at 10, not 9.
    world.timers->IncreaseCapacity("A", -1);
    EXPECT_EQ(log.Errors(), 3u);
    EXPECT_EQ(world.timers->LoadTimer("A")->CurrentCapacity().Value(), 10);
}

namespace {

// The device storage of the world, counting the reads of one key.
class CountingReads final : public eng::KeyValueStorage {
public:
    CountingReads(std::shared_ptr<eng::KeyValueStorage> inner, std::string key)
        : _inner(std::move(inner)), _key(std::move(key)) {}
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _inner->HasKey(key); }
    [[nodiscard]] int GetInt(std::string_view key, int value) const override {
        return _inner->GetInt(key, value);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float value) const override {
        return _inner->GetFloat(key, value);
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view value) const override {
        // Only string reads are counted, since the timers are stored as JSON text. The other calls
        // pass straight through, so writes and flushes still reach the world's own storage and its
        // flush counter.
        if (key == _key) ++reads;
        return _inner->GetString(key, value);
    }
    void SetInt(std::string_view key, int value) override { _inner->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _inner->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _inner->SetString(key, value); }
    void DeleteKey(std::string_view key) override { _inner->DeleteKey(key); }
    void DeleteAll() override { _inner->DeleteAll(); }
    void Save() override { _inner->Save(); }

    // Mutable because GetString is const.
    mutable size_t reads = 0;

private:
    std::shared_ptr<eng::KeyValueStorage> _inner;
    std::string _key;
};

} // namespace

TEST_F(TimerServiceTest, ALargeStoredEntryIsReadOnceAndTheFramesThatCountDownNeitherReadNorWriteIt) {
    world.AddBoard("A", {}, true, {{5, 60}});
    for (int i = 0; i < 2000; ++i)
        saved.Timers.push_back(TimerModel{"other-" + std::to_string(i), 1, 30, 0});
    Save("A", 2, 0.5f, 0); // the counting board's model comes last
    const auto counting = std::make_shared<CountingReads>(world.storage, TimersKey);
    // Replaced before Start, so that the world's services read through the counter. Save above
    // still used the former data manager, and its access is not counted.
    world.data = std::make_shared<DataManager>(counting);
    world.Start();
    const auto timer = world.timers->LoadTimer("A");
    ASSERT_NE(timer, nullptr);
    const size_t reads = counting->reads;
    const size_t flushes = world.storage->FlushCount();
    EXPECT_EQ(reads, 1u);
    for (int frame = 0; frame < 20; ++frame) { // 0.2 s: counting down, no unit back
        world.scene.t.Frame(0.01);
        world.timers->Tick();
    }
    // 20 frames of 0.01 s take 0.2 from 0.5. The tolerance covers the rounding of repeated float
    // subtraction.
    EXPECT_NEAR(timer->CurrentRestoreRate().Value(), 0.3f, 1e-4);
    EXPECT_EQ(counting->reads, reads);
    EXPECT_EQ(world.storage->FlushCount(), flushes);
    // Another 0.4 s passes the remaining 0.3 s, so the unit returns during this loop.
    for (int frame = 0; frame < 40; ++frame) {
        world.scene.t.Frame(0.01);
        world.timers->Tick();
    }
    EXPECT_EQ(timer->CurrentCapacity().Value(), 3) << "the unit came back to the board's own model";
    const TimerSaveModel stored = Stored();
    // The 2000 other models and the board's own: writing one unit back must not drop the rest of
    // the entry.
    ASSERT_EQ(stored.Timers.size(), 2001u);
    EXPECT_EQ(stored.Timers.back().CurrentCapacity, 3);
    EXPECT_EQ(stored.Timers.front().CurrentCapacity, 1) << "the other boards' models as they were";
}

// Not on the fixture, because each case needs a world of its own whose storage is filled before it
// starts.
TEST(TimerServiceStoredEntryTest, AnEntryThatCannotBeReadIsCopiedAsideAndEveryTimerStartsFull) {
    struct Case {
        const char* name;
        std::function<void(eng::KeyValueStorage&)> store;
        std::optional<std::string> kept; // the text under the key + ".corrupt"; none for no timers yet
    };
    const auto text = [](std::string value) {
        return [value](eng::KeyValueStorage& storage) { storage.SetString(TimersKey, value); };
    };
    const Case cases[] = {
        {"not JSON", text("{\"Timers\": [1"), "{\"Timers\": [1"},
        {"an array", text("[1, 2]"), "[1, 2]"},
        {"a number", text("7"), "7"},
        {"a string", text("\"timers\""), "\"timers\""},
        {"timers of the wrong kind", text(R"({"Timers": {"BoardId": "A"}})"),
         R"({"Timers": {"BoardId": "A"}})"},
        {"an integer entry", [](eng::KeyValueStorage& storage) { storage.SetInt(TimersKey, 3); }, "3"},
        {"a float entry", [](eng::KeyValueStorage& storage) { storage.SetFloat(TimersKey, 1.5f); }, "1.5"},
        // Written whole, as an object, from the first save on: blank or null is a damaged entry.
        {"empty", text(""), ""},
        {"null", text("null"), "null"},
        {"missing", [](eng::KeyValueStorage&) {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::test::LogCapture lines;
        game::test::BoardWorld fresh;
        fresh.AddBoard("A", {}, true, {{5, 60}});
        c.store(*fresh.storage);
        fresh.Start();
        const auto timer = fresh.timers->LoadTimer("A");
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->CurrentCapacity().Value(), 5);
        const std::string aside = std::string(TimersKey) + ".corrupt";
        if (!c.kept) {
            EXPECT_EQ(lines.Errors(), 0u);
            EXPECT_FALSE(fresh.storage->HasKey(aside));
        } else {
            EXPECT_EQ(lines.Errors(), 1u);
            EXPECT_TRUE(lines.Has(eng::LogLevel::Error, std::string(TimersKey) + " cannot be read"));
            // The default "(none)" tells a missing copy from a copy of an empty entry, which is
            // also kept and reads back as "".
            EXPECT_EQ(fresh.storage->GetString(aside, "(none)"), *c.kept);
        }
        const auto stored = fresh.data->GetObject<TimerSaveModel>(TimersKey, TimerSaveModel{});
        ASSERT_EQ(stored.Timers.size(), 1u) << "the fresh timers are saved over the key";
        EXPECT_EQ(stored.Timers[0].BoardId, "A");
    }
}
