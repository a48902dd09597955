#pragma once
// IInstructionsProcessor over the board service's read models.
//
//   drop on an empty cell         [Move S -> T, SelectCell T]
//   drop on an equal mergeable    [RemoveBlocker S | None, Destroy S, RemoveBlocker T | None,
//                                  Destroy T, Create T (next chain element, "merge_item"),
//                                  SelectCell T, RemoveHider of each hidden neighbour of T]
//   drop of movable on movable    [Swap S <-> T ("produce_item")]
//   anything else                 [None]
//
// The hidden neighbours of T are tested in the order top-left, top, top-right, left, right,
// bottom-left, bottom, bottom-right (top is the next line up, id + Columns), on the board as it is
// before the list is applied. Every merge emits 0 on MergeSoundSignal::OnMerge.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/IElementsChainProvider.h"
#include "game/foundation/random/IRandomService.h"

namespace game {

class BoardProcessor final : public IInstructionsProcessor {
public:
    using Inject = eng::di::Deps<IElementsChainProvider, IBoardService, IRandomService>;
    // random: the draws of the spawn cell and element.
    BoardProcessor(std::shared_ptr<IElementsChainProvider> elementsChainProvider,
                   std::shared_ptr<IBoardService> boardService, std::shared_ptr<IRandomService> random);

    [[nodiscard]] std::optional<Instructions> CreateMoveInstructions(const std::string& boardId,
                                                                     int sourceCell, int targetCell) override;
    [[nodiscard]] Instructions CreateSpawnInstructions(const std::string& boardId) override;
    [[nodiscard]] Instructions CreateSpawnInstructions(const std::string& boardId, int targetCell,
                                                       const std::string& targetElement) override;
    [[nodiscard]] Instructions CreateAssignOrderInstructions(const std::string& boardId, int sourceCell,
                                                             const std::vector<std::string>& orders) override;
    [[nodiscard]] Instructions
    CreateUnassignOrderInstructions(const std::string& boardId, int sourceCell,
                                    const std::vector<std::string>& orders) override;
    [[nodiscard]] Instructions CreateDestroyInstructions(const std::string& boardId, int targetCell) override;

private:
    // The board's current read model; null (after an error line) when the service does not know it.
    [[nodiscard]] std::shared_ptr<const BoardConfigDto> ReadBoard(const std::string& boardId) const;
    [[nodiscard]] std::optional<Instructions> CreateMergeInstructions(const BoardConfigDto& board,
                                                                      int sourceCell, int targetCell,
                                                                      const BoardElementDto& source,
                                                                      const BoardElementDto& target) const;
    static void RemoveNeighbourHiders(const BoardConfigDto& board, int targetCell,
                                      Instructions& instructions);

    std::shared_ptr<IElementsChainProvider> _elementsChainProvider;
    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<IRandomService> _random;
};

} // namespace game
