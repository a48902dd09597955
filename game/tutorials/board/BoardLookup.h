#pragma once
// How the board tutorials reach the open board: the first board component of the loaded scenes,
// and the cancellation a flow ends with when there is none.
#include "engine/async/OperationCanceled.h"

namespace game {

class IBoardTutorial;

class NoBoardExists final : public eng::async::OperationCanceled {
public:
    static constexpr const char* Message = "No board exists";
    [[nodiscard]] const char* what() const noexcept override { return Message; }
};

// The first board component (active or not) of the loaded scenes; null when there is none.
[[nodiscard]] IBoardTutorial* FindBoardTutorial();
// The same; throws NoBoardExists when there is none.
[[nodiscard]] IBoardTutorial& RequireBoardTutorial();

} // namespace game
