#pragma once
// How the board tutorials reach the open board: the first board component of the loaded scenes,
// and the cancellation a flow ends with when there is none.
#include "engine/async/OperationCanceled.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class IBoardTutorial;

class NoBoardExists final : public eng::async::OperationCanceled {
public:
    static constexpr const char* Message = "No board exists";
    [[nodiscard]] const char* what() const noexcept override { return Message; }
};

// A board held across waits: null once its component is destroyed (the scene going first).
class BoardRef {
public:
    BoardRef() = default;
    explicit BoardRef(IBoardTutorial* board);
    [[nodiscard]] IBoardTutorial* Get() const;
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }

private:
    IBoardTutorial* _board = nullptr;
    // The board's component, when it is one; a board that is no component is taken as it is.
    eng::ObjectRef<eng::Component> _component;
    bool _isComponent = false;
};

// The first board component (active or not) of the loaded scenes; null when there is none.
[[nodiscard]] IBoardTutorial* FindBoardTutorial();
// The same; throws NoBoardExists when there is none.
[[nodiscard]] IBoardTutorial& RequireBoardTutorial();
// The generator, move and tap restrictions of that board lifted (then its lock view refreshed when
// asked); nothing without a board.
void LiftBoardRestrictions(bool updateLockView);

} // namespace game
