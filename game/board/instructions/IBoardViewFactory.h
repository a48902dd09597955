#pragma once
// Opens and closes the views of boards.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace game {

class IBoardView;

class IBoardViewFactory {
public:
    virtual ~IBoardViewFactory() = default;
    // Opens the board's view at a world position; its elements appear one after the other after
    // the task has completed. Null (after an error line) when the view cannot be made.
    virtual eng::async::Task<IBoardView*> CreateBoardView(std::string boardId,
                                                          eng::Vector3 positionInWorld) = 0;
    // Destroys the first open view of the board; nothing when none is open.
    virtual void CloseBoardView(const std::string& boardId) = 0;
};

} // namespace game
