/*
 * Fills the analytics keys from a JSON file in the data directory, then lets environment variables
 * override them one by one. Both passes walk the same Fields table, which ties each key to its
 * JSON name, its variable, its form check and its member. A problem with the input is logged and
 * leaves the affected keys as they were or empty; the game still gets a settings object. The
 * checks look at a key's form only, so a well-formed key may still be refused by its service.
 */
#include "game/services/analytics/AnalyticsSettings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonFwd.h"

namespace game {
namespace {

using KeyCheck = bool (*)(std::string_view);

// The cast matters: std::isdigit is undefined for a negative char, which bytes above 127 can be.
// Upper-case A to F is refused.
bool IsLowerHex(char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'); }

bool IsAmplitudeKey(std::string_view key) {
    if (key.size() != 32) return false;
    for (const char c : key)
        if (!IsLowerHex(c)) return false;
    return true;
}

bool IsAppsflyerDevKey(std::string_view key) {
    if (key.size() != 22) return false;
    for (const char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// 32 hexadecimal digits and 4 dashes make 36 characters. Dashes at 8, 13, 18 and 23 split them
// into groups of 8, 4, 4, 4 and 12.
bool IsAppMetricaApiKey(std::string_view key) {
    if (key.size() != 36) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? key[i] != '-' : !IsLowerHex(key[i])) return false;
    }
    return true;
}

// One row per key. The form text completes the warning "... is not ...", so it must describe what
// check accepts; the member pointer lets one loop fill different strings.
struct Field {
    const char* name;
    const char* variable;
    const char* form;
    KeyCheck check;
    std::string AnalyticsSettings::*member;
};

// A new key needs a row here to be read at all; the file and the environment are both covered by
// that row.
const Field Fields[] = {
    {AnalyticsSettings::AmplitudeKeyField, AnalyticsSettings::AmplitudeKeyVariable,
     "32 lower-case hexadecimal characters", &IsAmplitudeKey, &AnalyticsSettings::amplitudeKey},
    {AnalyticsSettings::AppsflyerDevKeyField, AnalyticsSettings::AppsflyerDevKeyVariable,
     "22 letters and digits", &IsAppsflyerDevKey, &AnalyticsSettings::appsflyerDevKey},
    {AnalyticsSettings::AppMetricaApiKeyField, AnalyticsSettings::AppMetricaApiKeyVariable,
     "a lower-case UUID of 36 characters", &IsAppMetricaApiKey, &AnalyticsSettings::appMetricaApiKey},
};

// The key when it has its form; otherwise a warning that names where it came from, never its value.
std::string Checked(const Field& field, std::string value, std::string_view source) {
    // An empty value means "not set" and passes without a warning.
    if (value.empty() || field.check(value)) return value;
    eng::Log::Warning("Analytics settings {0}: {1} is not {2}; it is ignored", source, field.name,
                      field.form);
    return {};
}

} // namespace

AnalyticsSettings::Environment AnalyticsSettings::ProcessEnvironment() {
    // Null (variable not set) becomes nullopt, while a variable set to nothing gives an empty
    // string. The text is copied because a later change to the environment may invalidate getenv's
    // pointer.
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

AnalyticsSettings AnalyticsSettings::FromJsonText(std::string_view text, std::string_view source) {
    AnalyticsSettings settings;
    // The false turns exceptions off: malformed text comes back as a discarded value, which the
    // next line tests.
    const eng::json::Json root = eng::json::Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        eng::Log::Error("Analytics settings {0}: not a JSON object; the analytics keys stay empty", source);
        return settings;
    }
    const auto section = root.find(Section);
    // A file without the section is normal and gives empty keys with no log line; only a section
    // of the wrong type is an error.
    if (section == root.end()) return settings;
    if (!section->is_object()) {
        eng::Log::Error("Analytics settings {0}: \"{1}\" is not an object; the analytics keys stay empty",
                        source, Section);
        return settings;
    }
    for (const Field& field : Fields) {
        const auto member = section->find(field.name);
        // An explicit null counts as a missing key. Here and below, continue drops one key and
        // still reads the others.
        if (member == section->end() || member->is_null()) continue;
        if (!member->is_string()) {
            eng::Log::Error("Analytics settings {0}: {1}.{2} is not a text; it is ignored", source, Section,
                            field.name);
            continue;
        }
        settings.*field.member = Checked(field, member->get<std::string>(), source);
    }
    return settings;
}

AnalyticsSettings AnalyticsSettings::Load(const std::filesystem::path& dataDir,
                                          const Environment& environment) {
    AnalyticsSettings settings;
    const std::filesystem::path file = dataDir / FileName;
    std::error_code error;
    // The error_code overload does not throw, and a failed lookup reads as "no file". A missing
    // file is not an error: the environment can still supply the keys.
    if (std::filesystem::exists(file, error)) {
        // Only a regular file is opened: a FIFO would hold the game until something writes to it.
        const bool regular = std::filesystem::is_regular_file(file, error);
        std::ifstream in;
        if (regular) in.open(file, std::ios::binary);
        std::string text;
        if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Three failures share one message: not a regular file, not opened, or a read that broke
        // off. After a broken read the partial text is dropped, not parsed.
        if (!regular || !in.is_open() || in.bad())
            eng::Log::Error("Analytics settings {0}: cannot be read; the analytics keys stay empty",
                            file.string());
        else
            settings = FromJsonText(text, file.string());
    }
    // Without a lookup function the file's keys are final.
    if (!environment) return settings;
    for (const Field& field : Fields) {
        std::optional<std::string> value = environment(field.variable);
        // A variable set to nothing does not erase the file's key; it counts as not set.
        if (!value || value->empty()) continue;
        // A variable of the wrong form is ignored: what the file gave stays.
        std::string key = Checked(field, std::move(*value), field.variable);
        if (!key.empty()) settings.*field.member = std::move(key);
    }
    return settings;
}

} // namespace game
