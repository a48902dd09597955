/*
 * Sets the current board, either handed in or found by searching.
 */
#include "game/board/wiring/BaseBoardLinkProvider.h"

#include "engine/render/SceneWalk.h"

namespace game {

void ActualBoardProvider::SetBoard(IBoard* board) {
    _board = board;
    const auto* component = dynamic_cast<const eng::Component*>(board);
    // A board that is no component gets a flag that stays true, so it counts as alive until
    // replaced.
    _alive = component ? component->AliveFlag() : (board ? std::make_shared<const bool>(true) : nullptr);
}

void DumpBoardProvider::Update() {
    if (_board != nullptr) return;
    const std::vector<BoardBehaviour*> boards = eng::FindActiveComponents<BoardBehaviour>();
    if (!boards.empty()) _board = boards.front();
}

} // namespace game
