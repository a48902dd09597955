#pragma once
// A stored value whose owner keeps a text (a saved board, the location's progress): the device
// storage holds each key in one typed slot, and a key written in the integer or float slot (by an
// older build, or damaged) is not a text of the owner's. Such a value is handled as an unreadable
// text is: the owner logs one line, the value is copied aside as text under key + ".corrupt"
// (flushed) and the owner starts from its default.
//
//   const StoredText stored = StoredText::Read(*data, key);
//   if (stored.kind == StoredText::Kind::WrongKind) { log; StoredText::CopyAside(*data, key, stored.text); }
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/data/IDataManager.h"

namespace game {

struct StoredText {
    enum class Kind { Missing, Text, WrongKind };

    static constexpr const char* CorruptSuffix = ".corrupt";
    static constexpr const char* WrongKindReason = "it is a number, not a text";

    Kind kind = Kind::Missing;
    // The text; for a value of the wrong kind, that value written as text.
    std::string text;

    [[nodiscard]] static StoredText Read(const IDataManager& data, std::string_view key);
    // Writes text under key + CorruptSuffix and flushes.
    static void CopyAside(IDataManager& data, std::string_view key, std::string_view text);
    // Why a text the game always writes as a JSON object is not one ("a blank text", "not an
    // object but null"); empty when it is one or does not read as JSON at all (the reader says why).
    [[nodiscard]] static std::string NotAnObject(std::string_view text);

    // The object stored as JSON under the key (with the data manager's settings); none when
    // nothing is stored. A value that cannot be read as T is one error line naming the key and
    // what it is ("Saved <what> <key> cannot be read (<reason>)"), is copied aside and gives none.
    template <typename T>
    [[nodiscard]] static std::optional<T> ReadObject(IDataManager& data, std::string_view key,
                                                     std::string_view what) {
        const StoredText stored = Read(data, key);
        if (stored.kind == Kind::Missing || stored.text.empty()) return std::nullopt;
        std::string fault = WrongKindReason;
        if (stored.kind == Kind::Text) {
            auto read = eng::json::Io<T>::Deserialize(stored.text, IDataManager::SerializeSettings());
            if (read) return std::move(read).Value();
            fault = read.Error();
        }
        eng::Log::Error("Saved {0} {1} cannot be read ({2}); copied to {1}{3}", what, key, fault,
                        CorruptSuffix);
        CopyAside(data, key, stored.text);
        return std::nullopt;
    }
};

} // namespace game
