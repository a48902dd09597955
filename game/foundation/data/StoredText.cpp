#include "game/foundation/data/StoredText.h"

#include <cmath>

#include "engine/core/Format.h"

namespace game {

StoredText StoredText::Read(const IDataManager& data, std::string_view key) {
    // A getter returns its default for a key held in another slot: two different defaults coming
    // back as themselves mean the key is not in that slot.
    std::string text = data.GetString(key, "a");
    if (text != "a" || data.GetString(key, "b") == "a") return {Kind::Text, std::move(text)};
    if (const int number = data.GetInt(key, 0); number == data.GetInt(key, 1))
        return {Kind::WrongKind, std::to_string(number)};
    const float a = data.GetFloat(key, 0);
    const float b = data.GetFloat(key, 1);
    if (a == b || (std::isnan(a) && std::isnan(b))) return {Kind::WrongKind, eng::ToInvariantString(a)};
    return {};
}

void StoredText::CopyAside(IDataManager& data, std::string_view key, std::string_view text) {
    data.SetString(std::string(key) + CorruptSuffix, text, true);
}

} // namespace game
