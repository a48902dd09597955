#pragma once
// One handler class per instruction type. S is the instruction's SourceCell, T its TargetCell, P its
// animation parameters.
//
//   type           model step on the working copy            view step (with an open view)
//   None           nothing                                   await ResetBoardState()
//   Move           the element of S goes to T                await MoveElement(S, T, P)
//   Destroy        S is emptied                              started: RemoveElement(S, P)
//   Create         the element asset's saved form into S     the asset's view template made and
//                                                            initialised; started: AddElement(S, .., P)
//   SelectCell     nothing                                   started: SelectCell(S)
//   AssignOrder    the element of S is marked for Orders     await AssignOrder(S, Orders)
//   UnassignOrder  the element of S is released from Orders  await UnassignOrders(S, Orders)
//   RemoveHider    the hider of S is removed                 started: RemoveHider(S, none)
//   Swap           S and T change elements                   await SwapElements(S, T, P)
//   RemoveBlocker  the blocker of S is removed               started: RemoveBlocker(S, none)
//
// The model steps refuse (error line, no change) what would lose or invent an element: a Move from
// an empty cell or into a cell that is missing or taken, a Create into a cell that is missing or
// taken or of an element the catalogue does not know, an AssignOrder on an empty cell, a Swap of a
// cell outside the board.
//
// Nothing a working copy shares is changed in place: a working copy may share its element objects
// with the saved board it was taken from (and every form shares component objects), so a handler that
// changes an element (hider, blocker, order marks) first gives the cell its own copy of the element,
// and a ready-for-order component is replaced by a changed copy. The saved boards, the published read
// models and the designer assets only see a change when the board service takes the new board.
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "game/board/instructions/IInstructionHandler.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/IElementsConfigProvider.h"

namespace game {

class InstructionHandler : public IInstructionHandler {
public:
    explicit InstructionHandler(std::shared_ptr<BoardConfigSerializable> actualBoard)
        : _actualBoard(std::move(actualBoard)) {}

    eng::async::Task<> Execute(std::shared_ptr<const IInstruction> instruction, IBoardView* view,
                               eng::async::CancellationToken viewGone = {}) override;

protected:
    std::shared_ptr<BoardConfigSerializable> _actualBoard;

private:
    // Awaits the model step, then plays the view step.
    eng::async::Task<> Play(eng::async::Task<bool> model, std::shared_ptr<const IInstruction> instruction,
                            IBoardView* view, eng::async::CancellationToken viewGone);
};

class NoneHandler final : public InstructionHandler {
public:
    using InstructionHandler::InstructionHandler;
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;
};

class MoveHandler final : public InstructionHandler {
public:
    using InstructionHandler::InstructionHandler;
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;
};

class DestroyHandler final : public InstructionHandler {
public:
    using InstructionHandler::InstructionHandler;
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;
};

class CreateHandler final : public InstructionHandler {
public:
    // assets: where the element view templates are made from; null makes no element views.
    CreateHandler(std::shared_ptr<BoardConfigSerializable> actualBoard,
                  std::shared_ptr<IElementsConfigProvider> elementsConfigProvider,
                  std::shared_ptr<eng::assets::AssetDatabase> assets)
        : InstructionHandler(std::move(actualBoard)),
          _elementsConfigProvider(std::move(elementsConfigProvider)), _assets(std::move(assets)) {}
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;

private:
    std::shared_ptr<IElementsConfigProvider> _elementsConfigProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
};

class SelectCellHandler final : public InstructionHandler {
public:
    SelectCellHandler() : InstructionHandler(nullptr) {}
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;
};

class AssignOrderHandler final : public InstructionHandler {
public:
    using InstructionHandler::InstructionHandler;
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;
};

class UnassignOrderHandler final : public InstructionHandler {
public:
    using InstructionHandler::InstructionHandler;
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;
};

class RemoveHiderHandler final : public InstructionHandler {
public:
    using InstructionHandler::InstructionHandler;
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;
};

class SwapHandler final : public InstructionHandler {
public:
    using InstructionHandler::InstructionHandler;
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;
};

class RemoveBlockerHandler final : public InstructionHandler {
public:
    using InstructionHandler::InstructionHandler;
    eng::async::Task<bool> ExecuteModel(std::shared_ptr<const IInstruction> instruction) override;
    eng::async::Task<> ExecuteView(IBoardView* view,
                                   std::shared_ptr<const IInstruction> instruction) override;
};

} // namespace game
