#pragma once
// The board service's in-memory model of the location's boards. Each entry is saved on its own,
// under "Location_Board_" + location id + "_" + board id, as
//
//   {"Key": {"BoardId": ...}, "BoardConfig": {"BoardId", "Columns", "Lines", "Level",
//                                             "GeneratorConfig", "Cells": [{"Id", "Element"}, ...]}}
//
// with each element's components carrying their "_l_" key. Keys are equal when their board ids
// are equal byte for byte; every look-up here uses that.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"
#include "game/board/model/BoardConfig.h"
#include "game/foundation/contracts/BoardKey.h"

namespace game {

// One saved board.
struct BoardModelSerializable {
    BoardModelSerializable() = default;
    BoardModelSerializable(BoardKey key, std::shared_ptr<BoardConfigSerializable> boardConfig)
        : Key(std::move(key)), BoardConfig(std::move(boardConfig)) {}

    BoardKey Key;
    std::shared_ptr<BoardConfigSerializable> BoardConfig;
};

struct BoardSaveModel {
    std::vector<BoardModelSerializable> BoardConfigs;
};

// BoardSaveModelExtensions.
[[nodiscard]] bool Contains(const BoardSaveModel& model, std::string_view boardId);
[[nodiscard]] inline bool Contains(const BoardSaveModel& model, const BoardKey& key) {
    return Contains(model, key.BoardId());
}
// The board of the first entry with that key, null when there is none.
[[nodiscard]] std::shared_ptr<BoardConfigSerializable> GetByKey(const BoardSaveModel& model,
                                                                std::string_view boardId);
[[nodiscard]] inline std::shared_ptr<BoardConfigSerializable> GetByKey(const BoardSaveModel& model,
                                                                       const BoardKey& key) {
    return GetByKey(model, key.BoardId());
}
// Appends an entry keyed by the board's BoardId.
void AddBoard(BoardSaveModel& model, std::shared_ptr<BoardConfigSerializable> boardConfig);
// Removes every entry with that key.
void RemoveBoard(BoardSaveModel& model, std::string_view boardId);
// RemoveBoard then AddBoard: the entry moves to the end of the list.
void UpdateBoard(BoardSaveModel& model, std::shared_ptr<BoardConfigSerializable> boardConfig);

} // namespace game

template <> struct eng::json::Codec<game::BoardModelSerializable> {
    static void Write(const game::BoardModelSerializable& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::BoardModelSerializable& value, const Serializer& serializer);
};
