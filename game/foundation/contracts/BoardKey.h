#pragma once
// The name of one merge board. Keys are equal when their board ids are equal byte for byte; they
// sort in the order people read the ids (CultureStringCompare), so two keys that differ only in
// case are unequal yet sort side by side.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "game/foundation/text/CultureStringCompare.h"

namespace game {

class BoardKey {
public:
    BoardKey() = default;
    explicit BoardKey(std::string boardId) : _boardId(std::move(boardId)) {}

    [[nodiscard]] const std::string& BoardId() const { return _boardId; }

    [[nodiscard]] bool operator==(const BoardKey& other) const { return _boardId == other._boardId; }
    // Negative, 0 or positive as this key sorts before, with or after the other.
    [[nodiscard]] int CompareTo(const BoardKey& other) const {
        return CultureStringCompare(_boardId, other._boardId);
    }
    [[nodiscard]] size_t Hash() const { return std::hash<std::string>{}(_boardId); }

    [[nodiscard]] std::string ToString() const { return _boardId; }

private:
    std::string _boardId;
};

// For ordered containers keyed by BoardKey.
struct BoardKeyLess {
    [[nodiscard]] bool operator()(const BoardKey& a, const BoardKey& b) const { return a.CompareTo(b) < 0; }
};

} // namespace game

template <> struct std::hash<game::BoardKey> {
    [[nodiscard]] size_t operator()(const game::BoardKey& key) const { return key.Hash(); }
};
