/*
 * Checks that the location handler starts from the key in storage, falls back to the default
 * location and writes each accepted change back. The fixture puts a DataManager on a memory
 * storage and adds settings with two locations. Tests look at the handler's observable key and at
 * the raw storage, which they can also fill before the handler is made. The last test switches the
 * same handler through debug console actions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/bootstrap/LocationSwitchDebugger.h"
#include "game/foundation/bootstrap/LocationSwitchHandler.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/data/StoredText.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

struct Fixture {
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
    std::shared_ptr<LocationSceneSettings> settings = [] {
        auto s = std::make_shared<LocationSceneSettings>();
        // Keys are written in lower case and scenes with a capital, so a scene name passed as a
        // key is unknown.
        s->locationAssociation = {{"location-1", "Location-1"}, {"location-2", "Location-2"}};
        s->defaultLocation = "location-1";
        return s;
    }();
};

} // namespace

TEST(LocationSwitchHandlerTest, StartsFromTheStoredKeyOrTheDefaultAndStoresEveryChange) {
    Fixture f;
    {
        LocationSwitchHandler handler(f.settings, f.data);
        EXPECT_EQ(handler.ActualLocationKey().Value(), "location-1");
        // The default is written as soon as the handler is made, before any call to SetLocation.
        EXPECT_EQ(f.storage->GetString(LocationSwitchHandler::Key), "location-1");
        handler.SetLocation("location-2");
        EXPECT_EQ(f.storage->GetString(LocationSwitchHandler::Key), "location-2");
        // A change is stored but not flushed by the handler.
        EXPECT_EQ(f.storage->FlushCount(), 0u);
    }
    // A second handler on the same storage plays the part of the next start.
    LocationSwitchHandler again(f.settings, f.data);
    EXPECT_EQ(again.ActualLocationKey().Value(), "location-2");
}

TEST(LocationSwitchHandlerTest, UnknownAndCurrentKeysNotifyNobody) {
    Fixture f;
    LocationSwitchHandler handler(f.settings, f.data);
    std::vector<std::string> seen;
    auto sub = handler.ActualLocationKey().Subscribe([&](const std::string& k) { seen.push_back(k); });
    // Subscribing already delivered "location-1". The current key, an unknown key and a scene name
    // add nothing, so only the last call is seen.
    handler.SetLocation("location-1");
    handler.SetLocation("location-9");
    handler.SetLocation("Location-2");
    handler.SetLocation("location-2");
    EXPECT_EQ(seen, (std::vector<std::string>{"location-1", "location-2"}));
}

TEST(LocationSwitchHandlerTest, AStoredKeyWithoutASceneIsSetAsideAndTheDefaultLoads) {
    // A key naming no scene (also blank or null) or a number: one line, a copy, the default location.
    const std::function<void(eng::MemoryStorage&)> stores[] = {
        [](eng::MemoryStorage& s) { s.SetString(LocationSwitchHandler::Key, "location-7"); },
        [](eng::MemoryStorage& s) { s.SetString(LocationSwitchHandler::Key, ""); },
        [](eng::MemoryStorage& s) { s.SetString(LocationSwitchHandler::Key, "null"); },
        [](eng::MemoryStorage& s) { s.SetInt(LocationSwitchHandler::Key, 2); },
    };
    for (const auto& store : stores) {
        eng::test::LogCapture log;
        Fixture f;
        // Has to come before the handler, which reads the key in its constructor.
        store(*f.storage);
        // Taken before the handler sets the value aside, to have the text that the copy must
        // match, also for the stored number.
        const StoredText stored = StoredText::Read(*f.data, LocationSwitchHandler::Key);
        LocationSwitchHandler handler(f.settings, f.data);
        SCOPED_TRACE(stored.text);
        EXPECT_EQ(handler.ActualLocationKey().Value(), "location-1");
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(
            log.Has(eng::LogLevel::Error, std::string(LocationSwitchHandler::Key) + " cannot be read"));
        // The fallback "(none)" keeps a missing copy apart from the copy of a blank key.
        EXPECT_EQ(f.storage->GetString(std::string(LocationSwitchHandler::Key) + ".corrupt", "(none)"),
                  stored.text);
    }
}

TEST(LocationSwitchDebuggerTest, ConsoleActionsSwitchLocations) {
    Fixture f;
    auto handler = std::make_shared<LocationSwitchHandler>(f.settings, f.data);
    LocationSwitchDebugger debugger(f.settings, handler);
    // Goes to the second location first, because the handler starts at the first and a switch to
    // that would prove nothing.
    EXPECT_TRUE(eng::debug::DebugConsole::Invoke(LocationSwitchDebugger::Category, "SetLocation2"));
    EXPECT_EQ(handler->ActualLocationKey().Value(), "location-2");
    EXPECT_TRUE(eng::debug::DebugConsole::Invoke(LocationSwitchDebugger::Category, "SetLocation1"));
    EXPECT_EQ(handler->ActualLocationKey().Value(), "location-1");
}
