/*
 * Keeps one reactive furnace mode per building key, so readers and the writer meet at the same
 * property whichever of them asks first.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/foundation/contracts/IFurnaceModeProvider.h"

namespace game {

class FurnaceModeProvider final : public IFurnaceModeProvider {
public:
    // An unknown key gets a property holding None, which a later ApplyState changes in place.
    [[nodiscard]] std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<FurnaceMode>>
    Mode(const std::string& buildingKey) override {
        return Property(buildingKey);
    }
    void ApplyState(const std::string& buildingKey, FurnaceMode value) override {
        Property(buildingKey)->SetValue(value);
    }

private:
    std::shared_ptr<eng::rx::ReactiveProperty<FurnaceMode>> Property(const std::string& buildingKey) {
        // Must be a reference: operator[] inserts a null pointer for a new key, and the assignment
        // below has to land in the map.
        auto& slot = _modes[buildingKey];
        if (!slot) slot = std::make_shared<eng::rx::ReactiveProperty<FurnaceMode>>(FurnaceMode::None);
        return slot;
    }

    std::map<std::string, std::shared_ptr<eng::rx::ReactiveProperty<FurnaceMode>>, std::less<>> _modes;
};

} // namespace game
