#pragma once
// The one facade through which services keep the player's progress between launches: typed
// getters with defaults and setters with a save-now flag over the device's key-value storage, and
// JSON for dates and objects with one shared set of serializer settings. Each key is the storage
// key itself.
//
//   kind    stored as   encoding
//   bool    int         1 true, 0 false (any other integer reads false)
//   int     int         the value
//   long    string      decimal text
//   float   float       the value
//   string  string      the value
//   date    string      JSON text of the date (a quoted ISO 8601 string keeping its kind)
//   object  string      JSON text of the object
//
// Stored values are outside input. A long, date or object whose text cannot be read (for a date or
// an object that is not a pointer, also the JSON null; and an empty text, which the game never
// writes for them) is one error line naming the key, the text is copied aside under key +
// ".corrupt" and taken off the key (flushed), and the caller's default comes back (for an empty
// date, the zero date; for an empty object text, the default as for a missing one). A value held in another
// slot (a text where a number must be, or a number of the other kind, or a number where a text must be) is
// one error line naming the key; the value is copied aside as text under key + ".corrupt" and taken off the
// key (flushed), and the caller's default comes back.
//
// Objects go through the JSON serializer: a file that calls GetObject or SetObject includes
// engine/json/Serializer.h (this header leaves the JSON library out).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/json/JsonFwd.h"
#include "engine/json/Result.h"

namespace game {

class IDataManager {
public:
    // The slot a stored value is held in.
    enum class StoredKind { Missing, Int, Float, Text };

    virtual ~IDataManager() = default;

    [[nodiscard]] virtual StoredKind KindOf(std::string_view key) const = 0;
    // True (after the line and the copy, with the key taken off) when the key holds a value in
    // another slot than wanted.
    [[nodiscard]] virtual bool InOtherSlot(std::string_view key, StoredKind wanted) const = 0;
    // Writes text under key + CorruptSuffix, takes the key off and flushes.
    virtual void SetAside(std::string_view key, std::string_view text) const = 0;

    [[nodiscard]] virtual bool GetBool(std::string_view key, bool defValue = false) const = 0;
    virtual void SetBool(std::string_view key, bool value, bool isSaveImmediately = false) = 0;
    [[nodiscard]] virtual int64_t GetLong(std::string_view key, int64_t defValue = 0) const = 0;
    virtual void SetLong(std::string_view key, int64_t value, bool isSaveImmediately = false) = 0;
    [[nodiscard]] virtual int GetInt(std::string_view key, int defValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value, bool isSaveImmediately = false) = 0;
    [[nodiscard]] virtual eng::DateTime GetDateTime(std::string_view key,
                                                    eng::DateTime defValue = eng::DateTime()) const = 0;
    virtual void SetDateTime(std::string_view key, eng::DateTime value, bool isSaveImmediately = false) = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defValue = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value, bool isSaveImmediately = false) = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key,
                                                std::string_view defValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false) = 0;
    virtual void ForceSave() = 0;
    // The writer runs at the start of every flush that has changes, so that what it holds in memory
    // goes into the same commit as the rest (while the connection lives).
    [[nodiscard]] virtual eng::Connection BeforeSave(std::function<void()> writer) = 0;

    // The converters of the shared settings; installers add to them while the game is composed.
    [[nodiscard]] virtual std::vector<std::shared_ptr<eng::json::IConverter>>& Converters() = 0;

    // The data manager's own settings, one for the process, made on first use with no converters:
    // every object read and write through it uses them unless it passes its own. They are not the
    // engine's default settings, so a converter added here changes no other JSON of the game.
    [[nodiscard]] static eng::json::SerializerSettings& SerializeSettings();

    // Missing or empty text gives T{} (null for pointers).
    template <typename T> [[nodiscard]] T GetObject(std::string_view key) const {
        return GetObject<T>(key, T{});
    }

    // Missing or empty text gives defaultValue; settings, when given, replace the shared ones.
    template <typename T>
    [[nodiscard]] T GetObject(std::string_view key, T defaultValue,
                              const eng::json::SerializerSettings* settings = nullptr) const {
        if (InOtherSlot(key, StoredKind::Text)) return defaultValue;
        if (KindOf(key) == StoredKind::Missing) return defaultValue;
        const std::string text = GetString(key, "");
        std::string fault = text.empty() ? "an empty text" : "null";
        if (!text.empty() && (Nullable<T>::value || !IsNull(text))) {
            auto result = eng::json::Io<T>::Deserialize(text, SettingsOr(settings));
            if (result) return std::move(result).Value();
            fault = result.Error();
        }
        Unreadable(ObjectErrorPrefix, key, fault, text);
        return defaultValue;
    }

    template <typename T>
    void SetObject(std::string_view key, const T& obj, bool isSaveImmediately = false,
                   const eng::json::SerializerSettings* settings = nullptr) {
        auto text = eng::json::Io<T>::Serialize(obj, SettingsOr(settings));
        if (!text) {
            // Nothing is written: the stored value stays as it was rather than being corrupted.
            eng::Log::Error(ObjectErrorPrefix + std::string(key) + ": " + text.Error());
            return;
        }
        SetString(key, text.Value(), isSaveImmediately);
    }

    static constexpr const char* ObjectErrorPrefix = "Object error ";
    static constexpr const char* CorruptSuffix = ".corrupt";

protected:
    // The line "<prefix><key>: <fault>; copied to <key>.corrupt, the default is used", and the text
    // set aside.
    void Unreadable(std::string_view prefix, std::string_view key, std::string_view fault,
                    std::string_view text) const;
    // True for a text that is the JSON null.
    [[nodiscard]] static bool IsNull(std::string_view text);

private:
    template <typename T> struct Nullable : std::false_type {};
    template <typename T> struct Nullable<std::shared_ptr<T>> : std::true_type {};
    template <typename T> struct Nullable<std::unique_ptr<T>> : std::true_type {};
    template <typename T> struct Nullable<std::optional<T>> : std::true_type {};

    // The settings given, else the shared ones.
    [[nodiscard]] static const eng::json::SerializerSettings&
    SettingsOr(const eng::json::SerializerSettings* settings);
};

} // namespace game
