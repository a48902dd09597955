#pragma once
// Tells interface components which board view is the current one.
//
//   ActualBoardProvider   holds what SetBoard gave it until ClearBoard
//   DumpBoardProvider     picks up the first board view found in the loaded scenes and keeps it
//
// A board whose view has been destroyed reads as none.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/view/BoardBehaviour.h"
#include "game/board/view/IBoard.h"

namespace game {

class BaseBoardLinkProvider : public eng::Component {
public:
    // Null when there is none.
    [[nodiscard]] virtual IBoard* Board() const = 0;
};

class ActualBoardProvider final : public BaseBoardLinkProvider {
public:
    [[nodiscard]] IBoard* Board() const override { return _alive && *_alive ? _board : nullptr; }
    void SetBoard(IBoard* board);
    void ClearBoard() { SetBoard(nullptr); }

private:
    IBoard* _board = nullptr;
    std::shared_ptr<const bool> _alive; // of the board's component, when it is one
};

class DumpBoardProvider final : public BaseBoardLinkProvider {
public:
    [[nodiscard]] IBoard* Board() const override { return _board.Get(); }

protected:
    // Looks for a board view every frame while it holds none.
    void Update() override;

private:
    eng::ObjectRef<BoardBehaviour> _board;
};

} // namespace game
