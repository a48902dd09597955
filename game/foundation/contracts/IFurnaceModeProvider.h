#pragma once
// The burn mode of each furnace building, by building key. The burn-mode system writes it; the
// furnace's handler and panel watch it.
#include <memory>
#include <string>

#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/FurnaceMode.h"

namespace game {

class IFurnaceModeProvider {
public:
    virtual ~IFurnaceModeProvider() = default;
    // The building's mode; a key asked for the first time starts at None.
    [[nodiscard]] virtual std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<FurnaceMode>>
    Mode(const std::string& buildingKey) = 0;
    virtual void ApplyState(const std::string& buildingKey, FurnaceMode value) = 0;
};

} // namespace game
