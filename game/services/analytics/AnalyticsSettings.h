#pragma once
// The three analytics SDK keys of this build. They are secrets of whoever ships the game: they
// live outside the repository, in the data dir's settings file or in the environment, and are
// empty by default (the SDKs then run without a key). Nothing writes them to the log or to the
// analytics call log; this type has no text form on purpose.
//
// <data-dir>/settings.json:
//
//   { "analytics": { "amplitudeKey": "0123456789abcdef0123456789abcdef",
//                    "appsflyerDevKey": "AbCdEfGhIjKlMnOpQrStUv",
//                    "appMetricaApiKey": "01234567-89ab-cdef-0123-456789abcdef" } }
//
// Environment (a variable that is set and not empty wins over the file):
//   THAWLINE_AMPLITUDE_KEY, THAWLINE_APPSFLYER_DEV_KEY, THAWLINE_APPMETRICA_API_KEY
//
// Each key must have its SDK's form (product analytics: 32 lower-case hexadecimal characters;
// attribution: 22 letters and digits; metrics: a lower-case UUID, 36 characters). A missing file
// is no error. An unreadable file, a member of the wrong type or a key of the wrong form is one
// line (naming the file or variable and the field, never the value) and that value is ignored.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct AnalyticsSettings {
    std::string amplitudeKey;
    std::string appsflyerDevKey;
    std::string appMetricaApiKey;

    // Reads a variable of the environment; nullopt when it is not set.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    // The process environment (std::getenv).
    [[nodiscard]] static Environment ProcessEnvironment();

    // The file <dataDir>/settings.json, then the environment over it.
    [[nodiscard]] static AnalyticsSettings Load(const std::filesystem::path& dataDir,
                                                const Environment& environment = ProcessEnvironment());
    // The "analytics" member of a settings text; source names the text in error lines.
    [[nodiscard]] static AnalyticsSettings FromJsonText(std::string_view text, std::string_view source);

    static constexpr const char* FileName = "settings.json";
    static constexpr const char* Section = "analytics";
    static constexpr const char* AmplitudeKeyField = "amplitudeKey";
    static constexpr const char* AppsflyerDevKeyField = "appsflyerDevKey";
    static constexpr const char* AppMetricaApiKeyField = "appMetricaApiKey";
    static constexpr const char* AmplitudeKeyVariable = "THAWLINE_AMPLITUDE_KEY";
    static constexpr const char* AppsflyerDevKeyVariable = "THAWLINE_APPSFLYER_DEV_KEY";
    static constexpr const char* AppMetricaApiKeyVariable = "THAWLINE_APPMETRICA_API_KEY";
};

} // namespace game
