/*
 * Turns player and game actions on a board into lists of instructions, without changing the board
 * itself. Each public method takes the board's current read model once through ReadBoard, decides
 * from it alone, and returns a list for a board controller to apply. A move picks between step,
 * merge and swap, and a merge also looks at the cells around its target. Spawns draw from the
 * shared random service, so the number and order of draws matter. Building a merge list has one
 * side effect, the merge sound signal.
 */
#include "game/board/instructions/BoardProcessor.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/board/instructions/Instruction.h"
#include "game/board/instructions/MergeSoundSignal.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "game/foundation/random/RandomListExtensions.h"

namespace game {
namespace {

// The result is still mutable, so callers add the target cell, element id or animation before
// handing it on.
std::shared_ptr<Instruction> Make(InstructionType type, const BoardConfigDto& board, int sourceCell) {
    auto instruction = std::make_shared<Instruction>(type);
    instruction->SetBoardId(board.BoardId()).SetSourceCellId(sourceCell);
    return instruction;
}

std::shared_ptr<const ElementAnimationParameters> Triggering(const char* trigger) {
    auto parameters = std::make_shared<ElementAnimationParameters>();
    parameters->Triggers.emplace_back(trigger);
    return parameters;
}

// The parameters of the two triggers the processor plays: made once, shared by every instruction
// (nothing changes them).
const std::shared_ptr<const ElementAnimationParameters>& ProduceItem() {
    static const auto parameters = Triggering(ElementAnimationConstants::Triggers::produce_item);
    return parameters;
}
const std::shared_ptr<const ElementAnimationParameters>& MergeItem() {
    static const auto parameters = Triggering(ElementAnimationConstants::Triggers::merge_item);
    return parameters;
}

// A blocker removal when the element is blocked, else a None in its place.
std::shared_ptr<Instruction> UnblockOrNone(const BoardConfigDto& board, int cell,
                                           const BoardElementDto& element) {
    // The None keeps later instructions at fixed positions: in a merge list, Destroy of the source
    // is at index 1 and Create at index 4, whether or not either element is blocked.
    const bool blocked = HasComponent<BlockerElementComponent>(element);
    return Make(blocked ? InstructionType::RemoveBlocker : InstructionType::None, board, cell);
}

// An occupied cell yields a single None on cell 0, where 0 is only a filler and not the requested
// cell.
Instructions Spawn(const BoardConfigDto& board, int cell, std::string elementId) {
    if (!IsEmpty(board.GetCell(cell))) return {Make(InstructionType::None, board, 0)};
    auto create = Make(InstructionType::Create, board, cell);
    create->SetSourceEelementId(std::move(elementId)).SetElementAnimationParameters(ProduceItem());
    return {create};
}

} // namespace

BoardProcessor::BoardProcessor(std::shared_ptr<IElementsChainProvider> elementsChainProvider,
                               std::shared_ptr<IBoardService> boardService,
                               std::shared_ptr<IRandomService> random)
    : _elementsChainProvider(std::move(elementsChainProvider)), _boardService(std::move(boardService)),
      _random(std::move(random)) {}

// The returned pointer keeps this read model alive while a list is built, even if the service
// publishes a newer one meanwhile.
std::shared_ptr<const BoardConfigDto> BoardProcessor::ReadBoard(const std::string& boardId) const {
    const auto property = _boardService->LoadBoard(boardId);
    if (!property || !property->Value()) {
        eng::Log::Error("Board {0} is unknown: no instructions for it", boardId);
        return nullptr;
    }
    return property->Value();
}

std::optional<Instructions> BoardProcessor::CreateMoveInstructions(const std::string& boardId, int sourceCell,
                                                                   int targetCell) {
    const auto board = ReadBoard(boardId);
    if (!board) return std::nullopt;
    const auto source = GetElement(*board, sourceCell);
    const auto target = GetElement(*board, targetCell);
    const int count = board->Columns() * board->Lines();
    // With 5 columns and 4 lines, cells 0 to 19 pass. No value means there was no usable move at
    // all, unlike the None list at the end, which answers a valid drop that changes nothing.
    if (sourceCell < 0 || targetCell < 0 || targetCell >= count || sourceCell >= count || !source)
        return std::nullopt;
    // An element dropped on its own cell is no move; left to the merge test it would merge with
    // itself into the next element of its chain.
    if (sourceCell == targetCell) return std::nullopt;

    if (!target) {
        auto move = Make(InstructionType::Move, *board, sourceCell);
        move->SetTargetCellId(targetCell);
        return Instructions{move, Make(InstructionType::SelectCell, *board, targetCell)};
    }
    // Tested before the swap, so two movable elements that can merge do so instead of changing
    // places.
    if (CanBeMerged(*source, *_elementsChainProvider, *target))
        return CreateMergeInstructions(*board, sourceCell, targetCell, *source, *target);
    if (IsMovable(*source) && IsMovable(*target)) {
        auto swap = Make(InstructionType::Swap, *board, sourceCell);
        swap->SetTargetCellId(targetCell).SetElementAnimationParameters(ProduceItem());
        return Instructions{swap};
    }
    return Instructions{Make(InstructionType::None, *board, 0)};
}

// Finds the source element in its chain and replaces both elements with the one after it. It
// relies on the caller having checked that the pair can merge.
std::optional<Instructions> BoardProcessor::CreateMergeInstructions(const BoardConfigDto& board,
                                                                    int sourceCell, int targetCell,
                                                                    const BoardElementDto& source,
                                                                    const BoardElementDto& target) const {
    const auto chain = _elementsChainProvider->FindChain(source.ElementId());
    const int position = chain ? chain->IndexOf(source.ElementId()) : -1;
    if (position < 0) return std::nullopt;
    // Emitted while the list is built, before any instruction is applied, so calling this only to
    // preview a result would emit it too.
    MergeSoundSignal::OnMerge().OnNext(0);
    const size_t next = static_cast<size_t>(position) + 1;
    // The last element of a chain has no successor: in a chain of 4, position 3 gives next 4, and
    // the list is just a None.
    if (next >= chain->Chain.size()) return Instructions{Make(InstructionType::None, board, 0)};

    const auto& nextElement = chain->Chain[next];
    Instructions instructions;
    // Six instructions are always present; up to eight hider removals may follow, in which case
    // the vector simply grows.
    instructions.reserve(8);
    instructions.push_back(UnblockOrNone(board, sourceCell, source));
    instructions.push_back(Make(InstructionType::Destroy, board, sourceCell));
    instructions.push_back(UnblockOrNone(board, targetCell, target));
    // Both cells are cleared before Create, which puts the new element into this same target cell.
    instructions.push_back(Make(InstructionType::Destroy, board, targetCell));
    auto create = Make(InstructionType::Create, board, targetCell);
    create->SetSourceEelementId(nextElement ? nextElement->ID() : std::string())
        .SetElementAnimationParameters(MergeItem());
    instructions.push_back(std::move(create));
    instructions.push_back(Make(InstructionType::SelectCell, board, targetCell));
    RemoveNeighbourHiders(board, targetCell, instructions);
    return instructions;
}

// Appends to the caller's list and leaves what is already there untouched. The target cell itself
// is not tested.
void BoardProcessor::RemoveNeighbourHiders(const BoardConfigDto& board, int targetCell,
                                           Instructions& instructions) {
    const int columns = board.Columns();
    const int count = columns * board.Lines();
    // Also keeps the remainders below from dividing by zero.
    if (columns <= 0) return;
    const bool hasTop = targetCell + columns < count;
    const bool hasBottom = targetCell - columns >= 0;
    // Ids run on from line to line, so without the side tests a neighbour could wrap round. With 5
    // columns and 4 lines, target 5 has no left side, as 5 % 5 is 0, which rules out cells 4 and
    // 9; the cells tested are 10, 11, 6, 0 and 1.
    const bool hasLeft = targetCell % columns != 0;
    const bool hasRight = (targetCell + 1) % columns != 0;
    const struct {
        bool exists;
        int cell;
    } neighbours[] = {
        {hasTop && hasLeft, targetCell + columns - 1},
        {hasTop, targetCell + columns},
        {hasTop && hasRight, targetCell + columns + 1},
        {hasLeft, targetCell - 1},
        {hasRight, targetCell + 1},
        {hasBottom && hasLeft, targetCell - columns - 1},
        {hasBottom, targetCell - columns},
        {hasBottom && hasRight, targetCell - columns + 1},
    };
    for (const auto& neighbour : neighbours) {
        if (!neighbour.exists) continue;
        const auto element = GetElement(board, neighbour.cell);
        if (element && HasComponent<HiderElementComponent>(*element))
            instructions.push_back(Make(InstructionType::RemoveHider, board, neighbour.cell));
    }
}

// Collects the free cells, draws one, then draws an element from the board's generator. Swapping
// the two draws would change the outcome for the same random sequence.
Instructions BoardProcessor::CreateSpawnInstructions(const std::string& boardId) {
    const auto board = ReadBoard(boardId);
    if (!board) return {};
    std::vector<int> free;
    for (int line = 0; line < board->Lines(); ++line)
        for (int column = 0; column < board->Columns(); ++column) {
            const int id = column + line * board->Columns();
            if (IsEmpty(board->GetCell(id))) free.push_back(id);
        }
    const int cell = Random(free, *_random);
    // Drawn on a full board too, so the draws do not depend on how full the board is.
    std::string elementId;
    if (const auto& generator = board->GeneratorConfig())
        elementId = generator->GetRandomObjectId(*_random);
    else
        eng::Log::Error("Board {0} has no generator: nothing to spawn", boardId);
    // Reached without a generator, or when the generator gives an empty id; the cell draw has been
    // used up by then.
    if (elementId.empty()) return {Make(InstructionType::None, *board, 0)};
    return Spawn(*board, cell, std::move(elementId));
}

// Draws nothing: cell and element are the caller's, and only the cell's emptiness is tested.
Instructions BoardProcessor::CreateSpawnInstructions(const std::string& boardId, int targetCell,
                                                     const std::string& targetElement) {
    const auto board = ReadBoard(boardId);
    if (!board) return {};
    return Spawn(*board, targetCell, targetElement);
}

// What the cell holds is not checked here. An unknown board gives an empty list, which the
// controller finishes at once.
Instructions BoardProcessor::CreateAssignOrderInstructions(const std::string& boardId, int sourceCell,
                                                           const std::vector<std::string>& orders) {
    const auto board = ReadBoard(boardId);
    if (!board) return {};
    auto assign = Make(InstructionType::AssignOrder, *board, sourceCell);
    assign->SetOrders(orders);
    return {assign};
}

Instructions BoardProcessor::CreateUnassignOrderInstructions(const std::string& boardId, int sourceCell,
                                                             const std::vector<std::string>& orders) {
    const auto board = ReadBoard(boardId);
    if (!board) return {};
    auto unassign = Make(InstructionType::UnassignOrder, *board, sourceCell);
    unassign->SetOrders(orders);
    return {unassign};
}

// Unlike a merge, this adds no blocker removal before the Destroy.
Instructions BoardProcessor::CreateDestroyInstructions(const std::string& boardId, int targetCell) {
    const auto board = ReadBoard(boardId);
    if (!board) return {};
    // Built anew for each call; the Destroy instructions of a merge carry no parameters, so only
    // this path asks for the particle effect.
    auto parameters = std::make_shared<ElementAnimationParameters>();
    parameters->PlayDestroyParticle = true;
    auto destroy = Make(InstructionType::Destroy, *board, targetCell);
    destroy->SetElementAnimationParameters(std::move(parameters));
    return {destroy};
}

} // namespace game
