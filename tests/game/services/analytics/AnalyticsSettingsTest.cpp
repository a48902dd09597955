/*
 * Checks how the analytics keys are loaded from a settings file and from environment variables.
 * Each test has its own temporary directory and a map that takes the place of the process
 * environment; it writes a file, calls Load, then looks at the keys and the captured log. A
 * variable that is set, not empty and well formed wins over the file. Bad input is reported in the
 * log, in lines that must not contain a key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/services/analytics/AnalyticsSettings.h"
#include "tests/support/LogCapture.h"

using game::AnalyticsSettings;

namespace {

constexpr const char* AmplitudeKey = "0123456789abcdef0123456789abcdef";
constexpr const char* DevKey = "AbCdEfGhIjKlMnOpQrStUv";
constexpr const char* ApiKey = "01234567-89ab-cdef-0123-456789abcdef";

struct AnalyticsSettingsTest : ::testing::Test {
    // The directory is named after the running test, so different tests don't share files.
    // GoogleTest sets the current test before it builds the fixture, so the name is available
    // here. Clearing first removes what an aborted run left behind.
    AnalyticsSettingsTest() {
        dir = std::filesystem::temp_directory_path() /
              ("thaw-analytics-settings-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~AnalyticsSettingsTest() override { std::filesystem::remove_all(dir); }

    void WriteSettings(const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test calls Load. Opening it truncates the file, so a later call replaces the
        // former text.
        std::ofstream(dir / AnalyticsSettings::FileName) << text;
    }

    AnalyticsSettings Load() const {
        // Load asks this lookup for its variables, so the test decides what is set. An absent name
        // gives nullopt (unset), which differs from a name that is present with an empty value.
        return AnalyticsSettings::Load(dir, [this](const char* name) -> std::optional<std::string> {
            const auto it = environment.find(name);
            if (it == environment.end()) return std::nullopt;
            return it->second;
        });
    }

    // No line written while loading shows any part of a key.
    void ExpectNoKeyInTheLog() {
        for (const auto& line : log.sink().Lines())
            for (const char* key : {AmplitudeKey, DevKey, ApiKey, "not-a-key-at-all"})
                EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    }

    eng::test::LogCapture log;
    std::filesystem::path dir;
    std::map<std::string, std::string> environment;
};

// The values are pasted in unescaped, so they must not contain a quote or a backslash.
std::string SettingsText(const std::string& amplitude, const std::string& dev, const std::string& api) {
    return R"({"analytics":{"amplitudeKey":")" + amplitude + R"(","appsflyerDevKey":")" + dev +
           R"(","appMetricaApiKey":")" + api + R"("}})";
}

} // namespace

TEST_F(AnalyticsSettingsTest, WithoutFileOrEnvironmentTheKeysAreEmptyAndNothingIsLogged) {
    const AnalyticsSettings settings = Load();
    EXPECT_TRUE(settings.amplitudeKey.empty());
    EXPECT_TRUE(settings.appsflyerDevKey.empty());
    EXPECT_TRUE(settings.appMetricaApiKey.empty());
    EXPECT_TRUE(log.sink().Lines().empty());
}

TEST_F(AnalyticsSettingsTest, ReadsTheKeysFromTheDataDirsSettingsFile) {
    WriteSettings(SettingsText(AmplitudeKey, DevKey, ApiKey));
    const AnalyticsSettings settings = Load();
    EXPECT_EQ(settings.amplitudeKey, AmplitudeKey);
    EXPECT_EQ(settings.appsflyerDevKey, DevKey);
    EXPECT_EQ(settings.appMetricaApiKey, ApiKey);
    EXPECT_TRUE(log.sink().Lines().empty());
}

TEST_F(AnalyticsSettingsTest, TheEnvironmentWinsOverTheFileWhenSetAndNotEmpty) {
    WriteSettings(SettingsText(AmplitudeKey, DevKey, ""));
    // One case per key: set in both places, the variable wins; an empty variable counts as unset,
    // so DevKey stays; an empty text in the file gives way to the variable.
    environment[AnalyticsSettings::AmplitudeKeyVariable] = "ffffffffffffffffffffffffffffffff";
    environment[AnalyticsSettings::AppsflyerDevKeyVariable] = "";
    environment[AnalyticsSettings::AppMetricaApiKeyVariable] = ApiKey;
    const AnalyticsSettings settings = Load();
    EXPECT_EQ(settings.amplitudeKey, "ffffffffffffffffffffffffffffffff");
    EXPECT_EQ(settings.appsflyerDevKey, DevKey);
    EXPECT_EQ(settings.appMetricaApiKey, ApiKey);
}

TEST_F(AnalyticsSettingsTest, AKeyOfTheWrongFormIsIgnoredWithAWarningThatNamesOnlyTheField) {
    struct Case {
        std::string amplitude, dev, api;
        const char* field;
    };
    // Each row spoils one key: capital hex digits, a dash as the last character, an underscore for
    // the fourth dash. The lengths are unchanged, so the characters alone cause the rejection.
    const Case cases[] = {
        {"0123456789ABCDEF0123456789ABCDEF", DevKey, ApiKey, "amplitudeKey"},
        {AmplitudeKey, "AbCdEfGhIjKlMnOpQrStU-", ApiKey, "appsflyerDevKey"},
        {AmplitudeKey, DevKey, "01234567-89ab-cdef-0123_456789abcdef", "appMetricaApiKey"},
    };
    for (const Case& c : cases) {
        log.sink().Clear();
        WriteSettings(SettingsText(c.amplitude, c.dev, c.api));
        const AnalyticsSettings settings = Load();
        EXPECT_EQ(log.Warnings(), 1u) << c.field;
        EXPECT_TRUE(log.Has(eng::LogLevel::Warning, c.field));
        // Adds up three booleans: 2 means that one key was dropped and its two neighbours were
        // kept.
        const int kept = !settings.amplitudeKey.empty() + !settings.appsflyerDevKey.empty() +
                         !settings.appMetricaApiKey.empty();
        EXPECT_EQ(kept, 2) << c.field;
        for (const auto& line : log.sink().Lines())
            for (const std::string& bad : {c.amplitude, c.dev, c.api})
                EXPECT_EQ(line.text.find(bad), std::string::npos);
    }
    // A variable of the wrong form leaves the file's key in place.
    WriteSettings(SettingsText(AmplitudeKey, DevKey, ApiKey));
    environment[AnalyticsSettings::AppMetricaApiKeyVariable] = "not-a-key-at-all";
    log.sink().Clear();
    EXPECT_EQ(Load().appMetricaApiKey, ApiKey);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, AnalyticsSettings::AppMetricaApiKeyVariable));
    ExpectNoKeyInTheLog();
}

TEST_F(AnalyticsSettingsTest, AnUnreadableFileIsAnErrorLineAndLeavesTheKeysEmpty) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // The failure moves inwards: the whole text, then the analytics section, then one field in it.
    // Each gives exactly one error line, which also names the file.
    const Case cases[] = {
        {"{ not json", "not a JSON object"},
        {R"({"analytics": 3})", "\"analytics\" is not an object"},
        {R"({"analytics": {"amplitudeKey": 12, "appsflyerDevKey": "AbCdEfGhIjKlMnOpQrStUv"}})",
         "analytics.amplitudeKey is not a text"},
    };
    for (const Case& c : cases) {
        log.sink().Clear();
        WriteSettings(c.text);
        const AnalyticsSettings settings = Load();
        EXPECT_TRUE(settings.amplitudeKey.empty());
        EXPECT_EQ(log.Errors(), 1u) << c.text;
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.fragment)) << c.text;
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, AnalyticsSettings::FileName)) << c.text;
    }
    ExpectNoKeyInTheLog();
}

TEST_F(AnalyticsSettingsTest, OtherSectionsOfTheSettingsFileAreLeftAlone) {
    // Neither the foreign audio section nor the two absent keys cause a log line.
    WriteSettings(R"({"audio": {"volume": 1}, "analytics": {"appsflyerDevKey": "AbCdEfGhIjKlMnOpQrStUv"}})");
    EXPECT_EQ(Load().appsflyerDevKey, DevKey);
    EXPECT_TRUE(log.sink().Lines().empty());
}
