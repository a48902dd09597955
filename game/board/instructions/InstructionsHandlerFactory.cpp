/*
 * Builds the object that carries out one board instruction, with a separate function for each kind
 * of handler. Create is the single entry by type: it switches on the instruction type and passes
 * on only what that kind needs. The board pointer is taken by value and moved along, so a handler
 * comes to hold its own share and the caller's pointer stays as it was. The class keeps no state,
 * so calls may come in any order, and the caller owns each handler returned.
 */
#include "game/board/instructions/InstructionsHandlerFactory.h"

#include <utility>

#include "game/board/instructions/InstructionHandlers.h"

namespace game {

using Handler = InstructionsHandlerFactory::Handler;
using Board = InstructionsHandlerFactory::Board;

Handler InstructionsHandlerFactory::CreateMoveHandler(Board actualBoard) {
    return std::make_unique<MoveHandler>(std::move(actualBoard));
}

Handler InstructionsHandlerFactory::CreateSwapHandler(Board actualBoard) {
    return std::make_unique<SwapHandler>(std::move(actualBoard));
}

// The service parameter is unnamed and released on return; the handler gets the board alone.
Handler InstructionsHandlerFactory::CreateDestroyHandler(Board actualBoard, std::shared_ptr<IBoardService>) {
    return std::make_unique<DestroyHandler>(std::move(actualBoard));
}

// The elements config and the assets go on to the handler, while the service stops here.
Handler InstructionsHandlerFactory::CreateCreateHandler(
    Board actualBoard, std::shared_ptr<IBoardService>,
    std::shared_ptr<IElementsConfigProvider> elementsConfigProvider,
    std::shared_ptr<eng::assets::AssetDatabase> assets) {
    return std::make_unique<CreateHandler>(std::move(actualBoard), std::move(elementsConfigProvider),
                                           std::move(assets));
}

Handler InstructionsHandlerFactory::CreateNoneHandler(Board actualBoard) {
    return std::make_unique<NoneHandler>(std::move(actualBoard));
}

Handler InstructionsHandlerFactory::CreateAssignOrderHandler(Board actualBoard) {
    return std::make_unique<AssignOrderHandler>(std::move(actualBoard));
}

Handler InstructionsHandlerFactory::CreateUnassignOrderHandler(Board actualBoard) {
    return std::make_unique<UnassignOrderHandler>(std::move(actualBoard));
}

// Selecting works without board data, so Create drops its board pointer when it takes this branch.
Handler InstructionsHandlerFactory::CreateSelectCellHandler() {
    return std::make_unique<SelectCellHandler>();
}

Handler InstructionsHandlerFactory::CreateRemoveHiderHandler(Board actualBoard) {
    return std::make_unique<RemoveHiderHandler>(std::move(actualBoard));
}

Handler InstructionsHandlerFactory::CreateRemoveBlockerHandler(Board actualBoard) {
    return std::make_unique<RemoveBlockerHandler>(std::move(actualBoard));
}

Handler
InstructionsHandlerFactory::Create(InstructionType type, Board actualBoard,
                                   const std::shared_ptr<IBoardService>& boardService,
                                   const std::shared_ptr<IElementsConfigProvider>& elementsConfigProvider,
                                   const std::shared_ptr<eng::assets::AssetDatabase>& assets) {
    // There is no default label, so a compiler can warn when a new instruction type has no case
    // here.
    switch (type) {
    case InstructionType::None:
        return CreateNoneHandler(std::move(actualBoard));
    case InstructionType::Move:
        return CreateMoveHandler(std::move(actualBoard));
    case InstructionType::Destroy:
        return CreateDestroyHandler(std::move(actualBoard), boardService);
    case InstructionType::Create:
        return CreateCreateHandler(std::move(actualBoard), boardService, elementsConfigProvider, assets);
    case InstructionType::SelectCell:
        return CreateSelectCellHandler();
    case InstructionType::AssignOrder:
        return CreateAssignOrderHandler(std::move(actualBoard));
    case InstructionType::UnassignOrder:
        return CreateUnassignOrderHandler(std::move(actualBoard));
    case InstructionType::RemoveHider:
        return CreateRemoveHiderHandler(std::move(actualBoard));
    case InstructionType::Swap:
        return CreateSwapHandler(std::move(actualBoard));
    case InstructionType::RemoveBlocker:
        return CreateRemoveBlockerHandler(std::move(actualBoard));
    }
    // Reached only by a number cast to the enum that matches no member, such as 15; callers must
    // test for null before using the result.
    return nullptr;
}

} // namespace game
