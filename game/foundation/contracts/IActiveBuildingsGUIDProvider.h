#pragma once
// The board keys of the location's active buildings: the board service loads, and the orders
// follow, exactly these boards. The location start-up adds one key per building with a board.
#include <string>

#include "engine/rx/ReactiveCollection.h"
#include "game/foundation/contracts/BoardKey.h"

namespace game {

class IActiveBuildingsGUIDProvider {
public:
    virtual ~IActiveBuildingsGUIDProvider() = default;
    // Starts empty; watchers see each addition.
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<BoardKey>& GUIds() const = 0;
    // Appends the board's key unless an equal key is already there.
    virtual void AddKey(std::string boardId) = 0;
};

} // namespace game
