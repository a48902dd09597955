#pragma once
// The buy-permission table of a location and the permission components that write it: each one,
// on a building's object, writes false for its building at once, then every second the result of
// its rule, and false again when it is destroyed.
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "game/foundation/contracts/IAllowToBuyBuildingsHandle.h"

namespace game {

class AllowToBuyBuildingsHandle final : public IAllowToBuyBuildingsHandle {
public:
    [[nodiscard]] const eng::rx::ReactiveDictionary<std::string, bool>&
    AllowedToByBuildings() const override {
        return _allowedToBuyBuildings;
    }
    void SetAvailability(const std::string& key, bool value) override {
        _allowedToBuyBuildings.Set(key, value);
    }

private:
    eng::rx::ReactiveDictionary<std::string, bool> _allowedToBuyBuildings;
};

class CanBuyBuildHandler : public eng::Component {
public:
    static constexpr double CheckPeriodSeconds = 1.0;

    using InjectMethod = eng::di::Deps<IAllowToBuyBuildingsHandle>;
    void Construct(std::shared_ptr<IAllowToBuyBuildingsHandle> allowToBuyBuildingsHandle);

    // Set on the scene object.
    std::string buildingId;

protected:
    [[nodiscard]] virtual bool CheckAvailable() = 0;
    void OnDestroy() override;

private:
    std::shared_ptr<IAllowToBuyBuildingsHandle> _allowToBuyBuildingsHandle;
    eng::rx::Subscription _timer;
};

// A building that may always be bought.
class AlwaysAllowToBuyBuildingHandler final : public CanBuyBuildHandler {
protected:
    [[nodiscard]] bool CheckAvailable() override { return true; }
};

} // namespace game
