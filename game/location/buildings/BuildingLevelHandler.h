#pragma once
// A building's level handler: the level and maximum level the simulation writes, whether the
// building can be upgraded now (checked once a second against the resources in the buffers), and
// the upgrade that the upgrade popup asks for, which becomes a building-upgrade task request.
//
// The building's key is the identifier on the handler's object or above it.
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/BuildingViewContracts.h"

namespace game {

class BaseBuildingLevelHandler : public eng::Component, public IUpgradeLevelHandler, public IOpenedHandler {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsAllowedToLevelUp() const override {
        return _isAllowedToLevelUp;
    }
    [[nodiscard]] eng::rx::ReactiveProperty<int>& Level() override { return _level; }
    [[nodiscard]] eng::rx::ReactiveProperty<int>& MaxLevel() override { return _maxLevel; }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsAllowedToOpen() const override {
        return _isAllowedToOpen;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsOpened() const override {
        return _isOpened;
    }
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsAllowedToOpenWritable() { return _isAllowedToOpen; }
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsOpenedWritable() { return _isOpened; }

    virtual void Open() = 0;
    void Upgrade() override = 0;

    // The key of the building's identifier; nothing when the object has none.
    [[nodiscard]] std::optional<std::string> BuildingKey() const;

protected:
    eng::rx::ReactiveProperty<bool> _isAllowedToLevelUp{true};
    eng::rx::ReactiveProperty<bool> _isOpened{true};
    eng::rx::ReactiveProperty<bool> _isAllowedToOpen{true};
    eng::rx::ReactiveProperty<int> _level{0};
    eng::rx::ReactiveProperty<int> _maxLevel{0};
};

class BuildingLevelHandler final : public BaseBuildingLevelHandler {
public:
    static constexpr double CheckPeriodSeconds = 1.0;

    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext);

    // Panels open only through the building open handlers; this one does nothing.
    void Open() override {}
    // A +1 level request when the upgrade is allowed now; otherwise nothing.
    void Upgrade() override;
    void LevelUp();
    // Always a -1 level request (scene controls and debugging).
    void LevelDown();
    // Whether the buffers hold the building's upgrade price (true without a price); false when the
    // building is missing or the check fails.
    [[nodiscard]] bool Check() const;

private:
    void Request(int deltaLevel) const;

    std::shared_ptr<IEcsContext> _ecsContext;
    eng::rx::Subscription _timer;
};

} // namespace game
