#pragma once
// Reading and writing the saved location texts. A text that is not valid JSON, or not of the
// record's shape, throws LocationProgressError. Every saved location text is written whole whenever
// its key is there, so the JSON null is no record either; ReadRecord alone takes a blank text as
// "nothing saved". Include where a text is read or written (it brings in the JSON library).
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Format.h"
#include "engine/json/Serializer.h"
#include "game/ecs/save/LocationProgressError.h"

namespace game {

struct ProgressText {
    template <class T> [[nodiscard]] static std::optional<T> ReadRecord(std::string_view text) {
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
        const eng::json::Json json = Parse(text);
        if (json.is_null()) throw LocationProgressError("null where a saved record must be");
        eng::json::Result<T> record = eng::json::FromJson<T>(json);
        if (!record) throw LocationProgressError("not a saved record: " + record.Error());
        return std::move(record).Value();
    }
    // A text the game always writes once the key is there (the location's own list): a blank text
    // or null throws.
    template <class T> [[nodiscard]] static T ReadWritten(std::string_view text) {
        RefuseBlank(text);
        return *ReadRecord<T>(text);
    }
    // A settlement entry: the game always writes it as an object with its list under member, so a
    // blank text, null, another kind or an object without the list throws.
    template <class T> [[nodiscard]] static T ReadEntry(std::string_view text, const char* member) {
        RefuseBlank(text);
        const eng::json::Json json = Parse(text);
        if (!json.is_object())
            throw LocationProgressError(std::string("not an object but ") + json.type_name());
        const auto list = json.find(member);
        if (list == json.end() || !list->is_array())
            throw LocationProgressError(std::string("no \"") + member + "\" list");
        eng::json::Result<T> record = eng::json::FromJson<T>(json);
        if (!record) throw LocationProgressError("not a saved record: " + record.Error());
        return std::move(record).Value();
    }
    // True when the text holds a record that ReadRecord reads.
    template <class T> [[nodiscard]] static bool HoldsRecord(std::string_view text) {
        try {
            return ReadRecord<T>(text).has_value();
        } catch (const LocationProgressError&) {
            return false;
        }
    }

    template <class T> [[nodiscard]] static std::string Write(const T& record) {
        eng::json::Result<std::string> text = eng::json::Serialize(record);
        if (!text) throw LocationProgressError("the record cannot be written: " + text.Error());
        return std::move(text).Value();
    }

private:
    static void RefuseBlank(std::string_view text) {
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
            throw LocationProgressError("a blank text where a saved record must be");
    }
    [[nodiscard]] static eng::json::Json Parse(std::string_view text) {
        try {
            return eng::json::ParseText(text);
        } catch (const std::exception& e) {
            throw LocationProgressError("not valid JSON: " + eng::Excerpt(e.what()));
        }
    }
};

} // namespace game
