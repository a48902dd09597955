#pragma once
// The capacity of the board generators of the location: the units a generator can still produce,
// one coming back every RestoreDuration seconds of the board's level model, up to its Capacity;
// counted down every frame and made up for the time the game was closed or paused.
#include <memory>
#include <string>

#include "game/board/generators/Timer.h"

namespace game {

class ITimerService {
public:
    virtual ~ITimerService() = default;
    // The board's live timer, made on the first request; null (after an error line) for a board the
    // board service does not know or whose level has no generator model.
    [[nodiscard]] virtual std::shared_ptr<TimerDTO> LoadTimer(const std::string& boardId) = 0;
    // Adds units (negative to use them), kept from 0 to the maximum. Reaching 0 sends
    // "BoardCantBeGenerated" with the board id on the default bus. Load the timer first.
    virtual void IncreaseCapacity(const std::string& boardId, int capacity) = 0;
};

} // namespace game
