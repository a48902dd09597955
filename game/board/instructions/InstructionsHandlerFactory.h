#pragma once
// A new handler for every instruction. The destroy and create handlers are given the board service
// as well and make no use of it.
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "game/board/instructions/IInstructionHandler.h"
#include "game/board/instructions/InstructionType.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/IElementsConfigProvider.h"

namespace game {

class InstructionsHandlerFactory {
public:
    using Board = std::shared_ptr<BoardConfigSerializable>;
    using Handler = std::unique_ptr<IInstructionHandler>;

    [[nodiscard]] static Handler CreateMoveHandler(Board actualBoard);
    [[nodiscard]] static Handler CreateSwapHandler(Board actualBoard);
    [[nodiscard]] static Handler CreateDestroyHandler(Board actualBoard,
                                                      std::shared_ptr<IBoardService> boardService);
    // assets: where the element views of an open board are made from (null: none are made).
    [[nodiscard]] static Handler
    CreateCreateHandler(Board actualBoard, std::shared_ptr<IBoardService> boardService,
                        std::shared_ptr<IElementsConfigProvider> elementsConfigProvider,
                        std::shared_ptr<eng::assets::AssetDatabase> assets = nullptr);
    [[nodiscard]] static Handler CreateNoneHandler(Board actualBoard);
    [[nodiscard]] static Handler CreateAssignOrderHandler(Board actualBoard);
    [[nodiscard]] static Handler CreateUnassignOrderHandler(Board actualBoard);
    [[nodiscard]] static Handler CreateSelectCellHandler();
    [[nodiscard]] static Handler CreateRemoveHiderHandler(Board actualBoard);
    [[nodiscard]] static Handler CreateRemoveBlockerHandler(Board actualBoard);

    // The handler of the type; null for a value that is none of the instruction types.
    [[nodiscard]] static Handler
    Create(InstructionType type, Board actualBoard, const std::shared_ptr<IBoardService>& boardService,
           const std::shared_ptr<IElementsConfigProvider>& elementsConfigProvider,
           const std::shared_ptr<eng::assets::AssetDatabase>& assets);
};

} // namespace game
