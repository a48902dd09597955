/*
 * Joins a location world and a popup world, so that popups made in a test get its fakes injected.
 * The popup container has the location's container as parent and adds the fakes under the
 * interfaces that popups ask for. A test keeps access to the same fake objects and can change
 * their answers while a popup is open.
 */
#pragma once
// A location entity world with the building popups over it: buildings and resource buffers made by
// hand, a delta calculator that answers what the test sets, and level handlers the test drives.
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/ui/TemperatureConvertService.h"
#include "game/location/buildings/DeltaBuildingLevelCalculator.h"
#include "game/ui/indicators/building/AllowToBuyBuildingsHandle.h"
#include "tests/game/ui/popups/PopupTestWorld.h"
#include "tests/support/LocationWorld.h"

namespace game::test {

// Gives the same delta whatever the building or levels. The level pairs are recorded in call
// order, the building key is not.
class FixedDeltaCalculator final : public IDeltaBuildingLevelCalculator {
public:
    [[nodiscard]] DeltaLevelInfo CalculateDelta(const std::string&, int fromLevel,
                                                int toLevel) const override {
        asked.push_back({fromLevel, toLevel});
        return delta;
    }
    DeltaLevelInfo delta;
    // Mutable because the calculation is a const method and still has to record its calls.
    mutable std::vector<std::pair<int, int>> asked;
};

// Starts out allowing an upgrade, at level 0 of 5. The properties are public, so a test can change
// them while a popup observes them.
class FakeLevelHandler final : public IUpgradeLevelHandler {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsAllowedToLevelUp() const override {
        return allowed;
    }
    eng::rx::ReactiveProperty<int>& Level() override { return level; }
    eng::rx::ReactiveProperty<int>& MaxLevel() override { return maxLevel; }
    // Counts the call and leaves the level as it is; a test that needs a new level sets it itself.
    void Upgrade() override { ++upgrades; }

    eng::rx::ReactiveProperty<bool> allowed{true};
    eng::rx::ReactiveProperty<int> level{0};
    eng::rx::ReactiveProperty<int> maxLevel{5};
    int upgrades = 0;
};

// Production now and after, per cycle of the given seconds.
inline ManufactureUpgradeInfo Production(float nowIncome, float nowDuration, float nextIncome,
                                         float nextDuration) {
    // Both levels use the same resource and are marked as having a value, even when the income is
    // 0.
    const auto level = [](float income, float duration) {
        ResourceUpgradeInfo info;
        info.ResourceKey = "gr_wood";
        info.Income = income;
        info.Duration = duration;
        info.HasValue = true;
        return info;
    };
    ManufactureUpgradeInfo info;
    info.CurrentLevel = level(nowIncome, nowDuration);
    info.NextLevel = level(nextIncome, nextDuration);
    return info;
}

// Degrees written as "<value> deg".
class FakeTemperatureConvert final : public ITemperatureConvertService {
public:
    // The three conversions return their input, so a formatted text shows the very number the test
    // supplied.
    [[nodiscard]] float Convert(float celsius) const override { return celsius; }
    [[nodiscard]] float C2F(float c) const override { return c; }
    [[nodiscard]] float F2C(float f) const override { return f; }
    [[nodiscard]] std::string Format(float temperature) const override {
        // The cast drops the fraction towards zero: 21.9 becomes "21 deg" and -0.5 becomes "0
        // deg".
        return std::to_string(static_cast<int>(temperature)) + " deg";
    }
};

struct BuildingPopupWorld {
    // Members are initialised before this body runs, so the fakes already exist when they are
    // bound. The bindings must be in place before a test makes its first popup.
    BuildingPopupWorld() {
        location.Initialize();
        popups.container.BindInstance(deltas).As<IDeltaBuildingLevelCalculator>();
        popups.container.BindInstance(allowed).As<IAllowToBuyBuildingsHandle>();
        popups.container.BindInstance(std::make_shared<const LocationConfig>());
    }

    ResourcesBufferEntity& Buffer(const std::string& resource, double count) {
        ResourcesBufferEntity* buffer = location.c.resourcesBuffer.CreateEntity();
        // The counter keeps keys distinct when one resource has several buffers: the first two
        // wood buffers become "gr_wood-buffer-1" and "gr_wood-buffer-2". It is shared by all
        // resources, so a food buffer made next ends in 3.
        buffer->Add<ResourcesBufferKey>(resource + "-buffer-" + std::to_string(++_buffers));
        buffer->Add<ResourceKeyComponent>(resource);
        buffer->Add<ResourcesCountComponent>(count);
        return *buffer;
    }
    // A building not built yet at the level, with its level handler.
    BuildingEntity& Building(const std::string& key, int level, std::shared_ptr<FakeLevelHandler> handler) {
        // No price and no Visible component are added: a test adds the price itself and looks for
        // Visible after a press.
        BuildingEntity* building = location.c.building.CreateEntity();
        building->Add<KeyComponent>(key);
        building->Add<UpgradeLevelComponent>(level);
        building->Add<LevelHandlerComponent>(std::move(handler));
        return *building;
    }

    LocationWorld location;
    // Must stay below location: it is built over that world's scene and container, and it is
    // destroyed before them.
    PopupTestWorld popups{location.scene, location.container};
    std::shared_ptr<FixedDeltaCalculator> deltas = std::make_shared<FixedDeltaCalculator>();
    std::shared_ptr<AllowToBuyBuildingsHandle> allowed = std::make_shared<AllowToBuyBuildingsHandle>();

private:
    int _buffers = 0;
};

} // namespace game::test
