/*
 * Finds the open board by searching the loaded scenes root by root, and wraps it in a reference
 * that flows can keep across waits and ask again after each one.
 */
#include "game/tutorials/board/BoardLookup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/board/view/BoardBehaviour.h"

namespace game {

BoardRef::BoardRef(IBoardTutorial* board) : _board(board) {
    auto* component = dynamic_cast<eng::Component*>(board);
    _isComponent = component != nullptr;
    _component = component;
}

IBoardTutorial* BoardRef::Get() const {
    // The flag tells a component that has since been destroyed (the reference now reads null) from
    // a board that never was a component, whose raw pointer is returned unchecked.
    if (_isComponent && !_component) return nullptr;
    return _board;
}

IBoardTutorial* FindBoardTutorial() {
    if (!eng::SceneManager::HasCurrent()) return nullptr;
    for (eng::Scene* scene : eng::SceneManager::Current().Scenes()) {
        for (eng::GameObject* root : scene->RootObjects()) {
            if (auto* board = root->GetComponentInChildren<BoardBehaviour>(true)) return board;
        }
    }
    return nullptr;
}

IBoardTutorial& RequireBoardTutorial() {
    IBoardTutorial* board = FindBoardTutorial();
    if (!board) throw NoBoardExists();
    return *board;
}

void LiftBoardRestrictions(bool updateLockView) {
    IBoardTutorial* board = FindBoardTutorial();
    // Having no board is normal here, so this uses the search that does not throw.
    if (!board) return;
    board->AssignGeneratorWhiteList({});
    board->AssignMoveWhiteList(std::nullopt);
    board->AssingClickWhitelist(std::nullopt);
    if (updateLockView) board->UpdateLockView();
}

} // namespace game
