/*
 * Keeps the in-memory list of saved boards and converts one entry to and from JSON. Look-ups,
 * removal and replacement go by the entry's key, not by the board inside it, and AddBoard derives
 * that key from the board's BoardId. A board renamed after it was added is therefore still found
 * under its old id.
 */
#include "game/board/model/BoardSaveModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/json/Serializer.h"
#include "game/board/model/JsonMembers.h"

namespace game {

bool Contains(const BoardSaveModel& model, std::string_view boardId) {
    return std::any_of(
        model.BoardConfigs.begin(), model.BoardConfigs.end(),
        [boardId](const BoardModelSerializable& entry) { return entry.Key.BoardId() == boardId; });
}

// The caller gets the model's own board, not a copy, so changes made through the result show in
// the model. Null can also mean an entry that holds no board; Contains tells the two apart.
std::shared_ptr<BoardConfigSerializable> GetByKey(const BoardSaveModel& model, std::string_view boardId) {
    for (const BoardModelSerializable& entry : model.BoardConfigs)
        if (entry.Key.BoardId() == boardId) return entry.BoardConfig;
    return nullptr;
}

void AddBoard(BoardSaveModel& model, std::shared_ptr<BoardConfigSerializable> boardConfig) {
    // The id is copied into the key first, because boardConfig is null once it has been moved into
    // the entry.
    BoardKey key(boardConfig ? boardConfig->BoardId : std::string());
    model.BoardConfigs.emplace_back(std::move(key), std::move(boardConfig));
}

void RemoveBoard(BoardSaveModel& model, std::string_view boardId) {
    auto& entries = model.BoardConfigs;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [boardId](const BoardModelSerializable& entry) {
                                     return entry.Key.BoardId() == boardId;
                                 }),
                  entries.end());
}

void UpdateBoard(BoardSaveModel& model, std::shared_ptr<BoardConfigSerializable> boardConfig) {
    // The old entry has to go first: GetByKey returns the first match, so an old one left in front
    // would hide the new board. The boardConfig parameter also keeps the BoardId string alive if
    // the removed entry held this same board.
    if (boardConfig) RemoveBoard(model, boardConfig->BoardId);
    AddBoard(model, std::move(boardConfig));
}

} // namespace game

void eng::json::Codec<game::BoardModelSerializable>::Write(const game::BoardModelSerializable& value,
                                                           Json& out, const Serializer& serializer) {
    out = Json::object();
    out["Key"] = Json::object({{"BoardId", value.Key.BoardId()}});
    detail::AtMember("BoardConfig", [&] { serializer.Write(value.BoardConfig, out["BoardConfig"]); });
}

void eng::json::Codec<game::BoardModelSerializable>::Read(const Json& in, game::BoardModelSerializable& value,
                                                          const Serializer& serializer) {
    if (!in.is_object())
        Serializer::Fail("expected a saved board object, found " + std::string(in.type_name()));
    game::detail::ReadMember(in, "Key", [&](const Json& key) {
        // A null Key is accepted and leaves value.Key as it was; another value that is not an
        // object is an error.
        if (key.is_null()) return;
        if (!key.is_object()) Serializer::Fail("expected an object, found " + std::string(key.type_name()));
        std::string boardId;
        game::detail::ReadMember(key, "BoardId", [&](const Json& id) { serializer.Read(id, boardId); });
        value.Key = game::BoardKey(std::move(boardId));
    });
    game::detail::ReadMember(in, "BoardConfig",
                             [&](const Json& board) { serializer.Read(board, value.BoardConfig); });
}
