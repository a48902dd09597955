// A saved board's text, read as the board service reads it (the element components' converter
// installed in the shared settings), turned into its read model and written back.
#include "engine/json/Serializer.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardService.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "tests/fuzz/ElementConverter.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    game::fuzz::InstallElementConverter();
    auto read = game::BoardService::ReadSaved(game::fuzz::Text(data, size),
                                              "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd");
    if (!read) return 0;
    const auto& board = read.Value().BoardConfig;
    const auto dto = board->ToDto();
    (void)eng::json::Serialize(*dto->ToSerializable(), game::MergeElementSerializationHandler::Settings());
    return 0;
}
