#include "game/foundation/data/StoredText.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/json/Serializer.h"

namespace game {

StoredText StoredText::Read(const IDataManager& data, std::string_view key) {
    // A getter returns its default for a key held in another slot: two different defaults coming
    // back as themselves mean the key is not in that slot.
    std::string text = data.GetString(key, "a");
    if (text != "a" || data.GetString(key, "b") == "a") return {Kind::Text, std::move(text)};
    switch (data.KindOf(key)) {
    case IDataManager::StoredKind::Int:
        return {Kind::WrongKind, std::to_string(data.GetInt(key))};
    case IDataManager::StoredKind::Float:
        return {Kind::WrongKind, eng::ToInvariantString(data.GetFloat(key))};
    case IDataManager::StoredKind::Text:
    case IDataManager::StoredKind::Missing:
        break;
    }
    return {};
}

std::string StoredText::NotAnObject(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "a blank text";
    const eng::json::Json json = eng::json::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || json.is_object()) return {};
    return std::string("not an object but ") + json.type_name();
}

void StoredText::CopyAside(IDataManager& data, std::string_view key, std::string_view text) {
    data.SetString(std::string(key) + CorruptSuffix, text, true);
}

} // namespace game
