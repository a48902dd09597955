/*
 * Exercises the DebugConsole, a static registry through which actions and properties are listed,
 * invoked, read and written by category and option name. An owner fills an OptionContainer with
 * closures over its own state, passes it to Add and keeps the returned Connection, whose end takes
 * the options out again. Refused calls return false or an empty optional, and many of them are
 * checked for a logged warning as well. As the registry is shared by the whole process, the
 * fixture switches it on around each test.
 */
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Connection;
using eng::LogLevel;
using eng::debug::DebugConsole;
using eng::debug::OptionContainer;
using eng::debug::OptionKind;

// A game service that shows its cheats and settings in the console while it lives.
class TimeService {
public:
    // The closures hold this, so the object has to stay at its address while registered. The order
    // of the calls is the order in List(): X2 is 0, TimeScale 1, FlyCamera 2, Day 3, Ticks 4 and
    // Location 5. Ticks gets no setter, which makes it read-only.
    TimeService() {
        _options.AddAction("X2", [this] { _scale *= 2; })
            .AddFloat(
                "TimeScale", [this] { return _scale; }, [this](float v) { _scale = v; })
            .AddBool(
                "FlyCamera", [this] { return _fly; }, [this](bool v) { _fly = v; })
            .AddInt(
                "Day", [this] { return _day; }, [this](int v) { _day = v; })
            .AddInt("Ticks", [] { return 12; })
            .AddString(
                "Location", [this] { return _location; },
                [this](std::string v) { _location = std::move(v); });
        // Registered last, once the container has all its options.
        _handle = DebugConsole::Add(_options);
    }

    float _scale = 1;
    bool _fly = false;
    int _day = 1;
    std::string _location = "location-1";
    OptionContainer _options{"TimeScale"};
    // Declared after the options and the values they read. Members are destroyed in reverse order,
    // so the console lets go of the closures before anything they use is gone.
    Connection _handle;
};

class DebugConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { DebugConsole::SetEnabled(true); }
    // Also runs after a failed assertion, so a test that switched the console off cannot leave it
    // off for the next.
    void TearDown() override { DebugConsole::SetEnabled(true); }

    // Records the lines logged during a test, so that warnings can be looked up by level and text.
    eng::test::LogCapture _log;
};

std::vector<std::string> CategoryNames() {
    std::vector<std::string> names;
    for (const auto& category : DebugConsole::List())
        names.push_back(category.name);
    return names;
}

// Gives an empty list for an unknown category, which reads the same as a category without options.
std::vector<std::string> OptionNames(const std::string& category) {
    std::vector<std::string> names;
    for (const auto& c : DebugConsole::List())
        if (c.name == category)
            for (const auto& option : c.options)
                names.push_back(option.name);
    return names;
}

TEST_F(DebugConsoleTest, ListsCategoriesInRegistrationOrderAndRemovesWithTheHandle) {
    OptionContainer cheats("Cheats");
    cheats.AddAction("GiveWood", [] {}).AddAction("Add500KWood", [] {});
    OptionContainer gems("Cheats");
    gems.AddAction("GiveGems", [] {});

    Connection cheatsHandle = DebugConsole::Add(cheats);
    auto service = std::make_unique<TimeService>();
    // A second container named "Cheats" joins the category already there, so the category keeps
    // its first place and the new option comes after the older two.
    Connection gemsHandle = DebugConsole::Add(gems);

    EXPECT_EQ(CategoryNames(), (std::vector<std::string>{"Cheats", "TimeScale"}));
    EXPECT_EQ(OptionNames("Cheats"), (std::vector<std::string>{"GiveWood", "Add500KWood", "GiveGems"}));
    const auto list = DebugConsole::List();
    // Stops the test here if the count is wrong, before the fixed indices below are used.
    ASSERT_EQ(list[1].options.size(), 6u);
    EXPECT_EQ(list[1].options[0].kind, OptionKind::Action);
    EXPECT_EQ(list[1].options[1].kind, OptionKind::Float);
    EXPECT_EQ(list[1].options[5].kind, OptionKind::String);
    EXPECT_FALSE(list[1].options[3].readOnly);
    EXPECT_TRUE(list[1].options[4].readOnly);

    cheatsHandle.Disconnect();
    // Only the options of the disconnected container go. The category stays as long as another
    // container fills it.
    EXPECT_EQ(OptionNames("Cheats"), (std::vector<std::string>{"GiveGems"}));
    EXPECT_FALSE(DebugConsole::Invoke("Cheats", "GiveWood"));
    service.reset(); // the owner goes, and its options with it
    EXPECT_EQ(CategoryNames(), (std::vector<std::string>{"Cheats"}));
    // Assigning an empty connection over a live one disconnects it, just as Disconnect() does.
    gemsHandle = Connection();
    EXPECT_TRUE(DebugConsole::List().empty());
}

TEST_F(DebugConsoleTest, InvokeRunsTheActionAndWarnsWhenThereIsNone) {
    TimeService service;
    EXPECT_TRUE(DebugConsole::Invoke("TimeScale", "X2"));
    EXPECT_TRUE(DebugConsole::Invoke("TimeScale", "X2"));
    // The scale starts at 1 and is doubled twice.
    EXPECT_EQ(service._scale, 4.0f);

    struct Case {
        const char* category;
        const char* name;
        const char* warning;
    };
    // The first two cases find no option. The third finds one of the wrong kind, and its warning
    // says so instead of calling it missing.
    const Case cases[] = {
        {"TimeScale", "X3", "no option 'X3' in category 'TimeScale'"},
        {"Cheats", "X2", "no option 'X2' in category 'Cheats'"},
        {"TimeScale", "TimeScale", "'TimeScale/TimeScale' is a float property, not an action"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DebugConsole::Invoke(c.category, c.name)) << c.name;
        EXPECT_TRUE(_log.Has(LogLevel::Warning, c.warning)) << c.warning;
    }
    EXPECT_EQ(service._scale, 4.0f);
}

TEST_F(DebugConsoleTest, ActionMayRemoveItsOwnContainerOrFailWithoutReachingTheCaller) {
    Connection handle;
    OptionContainer reset("Debug");
    // The handle is captured by reference because it is assigned only after the action exists.
    // Running Reset removes the container that holds the closure being run, so Invoke has to cope
    // with its option vanishing during the call.
    reset.AddAction("Reset", [&handle] { handle.Disconnect(); }).AddAction("Stop", [] {
        throw std::runtime_error("no location");
    });
    handle = DebugConsole::Add(reset);

    // The exception ends inside Invoke: it is logged at the Exception level and the caller just
    // sees false.
    EXPECT_FALSE(DebugConsole::Invoke("Debug", "Stop"));
    EXPECT_TRUE(_log.Has(LogLevel::Exception, "no location"));
    EXPECT_TRUE(DebugConsole::Invoke("Debug", "Reset"));
    EXPECT_TRUE(DebugConsole::List().empty());
}

TEST_F(DebugConsoleTest, PropertiesReadAndWriteAsText) {
    TimeService service;
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
        const char* after;
    };
    // The cases run in order on one service, so each "after" builds on the rows before it: "fast"
    // is refused and leaves the 0.1 set just earlier. Text must match as a whole ("1.5x" fails),
    // bools ignore case and take 0 but not "yes", and 99999999999 does not fit an int.
    const Case cases[] = {
        {"TimeScale", "2.5", true, "2.5"},    {"TimeScale", "0.1", true, "0.1"},
        {"TimeScale", "fast", false, "0.1"},  {"TimeScale", "1.5x", false, "0.1"},
        {"FlyCamera", "TRUE", true, "true"},  {"FlyCamera", "0", true, "false"},
        {"FlyCamera", "yes", false, "false"}, {"Day", "42", true, "42"},
        {"Day", "4.5", false, "42"},          {"Day", "99999999999", false, "42"},
        {"Ticks", "7", false, "12"},          {"Location", "Ice Lake", true, "Ice Lake"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DebugConsole::SetText("TimeScale", c.name, c.text), c.accepted) << c.name << " " << c.text;
        EXPECT_EQ(DebugConsole::GetText("TimeScale", c.name), std::optional<std::string>(c.after)) << c.name;
    }
    EXPECT_EQ(service._scale, 0.1f);
    EXPECT_EQ(service._day, 42);
    EXPECT_EQ(service._location, "Ice Lake");
    EXPECT_TRUE(
        _log.Has(LogLevel::Warning, "'fast' is not a value for the float property 'TimeScale/TimeScale'"));
    EXPECT_TRUE(_log.Has(LogLevel::Warning, "'TimeScale/Ticks' cannot be set"));
    // An action has no value to read, so the result is empty rather than an empty string.
    EXPECT_EQ(DebugConsole::GetText("TimeScale", "X2"), std::nullopt);
}

TEST_F(DebugConsoleTest, PropertiesReadAndWriteTyped) {
    TimeService service;
    EXPECT_TRUE(DebugConsole::Set("TimeScale", "TimeScale", 3.0f));
    EXPECT_EQ(DebugConsole::Get<float>("TimeScale", "TimeScale"), 3.0f);
    EXPECT_TRUE(DebugConsole::Set("TimeScale", "FlyCamera", true));
    EXPECT_TRUE(service._fly);
    // The type is spelled out because a literal would otherwise be deduced as a character pointer,
    // not as a string.
    EXPECT_TRUE(DebugConsole::Set<std::string>("TimeScale", "Location", "location-2"));
    EXPECT_EQ(DebugConsole::Get<std::string>("TimeScale", "Location"), "location-2");

    // Typed access wants the exact type of the property and converts nothing: a float is not read
    // as an int, and below 2.0f is refused for Day although it is a whole number.
    EXPECT_EQ(DebugConsole::Get<int>("TimeScale", "TimeScale"), std::nullopt);
    EXPECT_TRUE(
        _log.Has(LogLevel::Warning, "'TimeScale/TimeScale' is a float property, not an int property"));
    EXPECT_FALSE(DebugConsole::Set("TimeScale", "Day", 2.0f));
    EXPECT_FALSE(DebugConsole::Set("TimeScale", "Ticks", 1));
    EXPECT_EQ(DebugConsole::Get<int>("Other", "Day"), std::nullopt);
    EXPECT_EQ(service._day, 1);
    EXPECT_EQ(service._scale, 3.0f);
}

TEST_F(DebugConsoleTest, AbsentConsoleRegistersNothingAndChangesNothingElse) {
    DebugConsole::SetEnabled(false);
    // Its constructor calls Add while the console is off and gets back a connection that is not
    // connected. The service itself works on as usual.
    TimeService absent;
    EXPECT_FALSE(absent._handle.Connected());
    EXPECT_TRUE(DebugConsole::List().empty());
    EXPECT_FALSE(DebugConsole::Invoke("TimeScale", "X2"));
    EXPECT_EQ(absent._scale, 1.0f);

    // Coming back, the console holds only what registers from then on.
    DebugConsole::SetEnabled(true);
    EXPECT_TRUE(DebugConsole::List().empty());
    auto present = std::make_unique<TimeService>();
    EXPECT_TRUE(present->_handle.Connected());
    EXPECT_EQ(CategoryNames(), (std::vector<std::string>{"TimeScale"}));

    // Going away while a container is registered drops it; its handle later does nothing.
    DebugConsole::SetEnabled(false);
    EXPECT_TRUE(DebugConsole::List().empty());
    DebugConsole::SetEnabled(true);
    // Registers under the same category name before the older service goes. The stale handle of
    // that one must not take these six options along when it is destroyed.
    TimeService other;
    present.reset();
    EXPECT_EQ(OptionNames("TimeScale").size(), 6u);
}

} // namespace
