#pragma once
// The buildings of a location: one entry per building, pointing at the configurations that give it
// its behaviour, and the order of the building carousel. The lookups are computed anew on each call
// from the entries, in list order.
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/AssetRef.h"
#include "game/foundation/contracts/BaseBuildingConfig.h"
#include "game/foundation/contracts/FurnaceStateConfig.h"
#include "game/foundation/contracts/KitchenConfig.h"
#include "game/foundation/contracts/SimpleHostelConfig.h"
#include "game/foundation/contracts/SimpleManufactureConfig.h"

namespace game {

// Configurations by building id, in the order of the building list.
template <typename Config> class BuildingConfigsById {
public:
    using Entry = std::pair<std::string, std::shared_ptr<const Config>>;

    void Add(std::string buildingId, std::shared_ptr<const Config> config) {
        _entries.emplace_back(std::move(buildingId), std::move(config));
    }
    // The building's configuration, null when it has none.
    [[nodiscard]] const Config* Find(const std::string& buildingId) const {
        for (const Entry& entry : _entries)
            if (entry.first == buildingId) return entry.second.get();
        return nullptr;
    }
    [[nodiscard]] bool Contains(const std::string& buildingId) const { return Find(buildingId) != nullptr; }
    [[nodiscard]] size_t Count() const { return _entries.size(); }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

// One building of the location.
struct BuildingsStateConfig {
    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] const std::string& BuildingId() const { return _id; }
    [[nodiscard]] const std::string& BoardId() const { return _boardId; }
    [[nodiscard]] bool OpenByDefault() const { return _openByDefault; }
    [[nodiscard]] int DefaultLevel() const { return defaultLevel; }
    [[nodiscard]] bool HideOrdersOnMaxLevel() const { return hideOrdersOnMaxLevel; }
    [[nodiscard]] int OrdersCountForBuildingByDefault() const { return ordersCountForBuildingByDefault; }
    [[nodiscard]] int OrdersUiOrder() const { return ordersUiOrder; }
    [[nodiscard]] const SimpleManufactureConfig* ManufactureConfig() const { return manufactureConfig.Get(); }
    [[nodiscard]] const game::FurnaceStateConfig* FurnaceStateConfig() const {
        return furnaceStateConfig.Get();
    }
    [[nodiscard]] const SimpleHostelConfig* HostelConfig() const { return hostelConfig.Get(); }
    [[nodiscard]] const game::KitchenConfig* KitchenConfig() const { return kitchenConfig.Get(); }

    // The level-based configurations that are set, in the order manufacture, furnace, hostel (the
    // kitchen's seats are not one of them).
    [[nodiscard]] std::vector<const BaseBuildingConfig*> BaseConfigs() const;

    int index = 0;
    std::string _id;
    std::string _boardId;
    bool _openByDefault = false;
    int defaultLevel = 0;
    bool hideOrdersOnMaxLevel = false;
    int ordersCountForBuildingByDefault = 0;
    int ordersUiOrder = 0;
    AssetRef<SimpleManufactureConfig> manufactureConfig;
    AssetRef<game::FurnaceStateConfig> furnaceStateConfig;
    AssetRef<SimpleHostelConfig> hostelConfig;
    AssetRef<game::KitchenConfig> kitchenConfig;
};

// Designer asset.
struct BuildingsConfig {
    [[nodiscard]] const std::vector<BuildingsStateConfig>& Buildings() const { return _buildings; }
    // Building keys in the order the building carousel steps through them.
    [[nodiscard]] const std::vector<std::string>& BuildingsCarousel() const { return _buildingsCarousel; }

    // The ids of the buildings with a furnace configuration.
    [[nodiscard]] std::set<std::string> Furnaces() const;
    // The ids of the buildings with a hostel configuration.
    [[nodiscard]] std::set<std::string> Hostels() const;
    [[nodiscard]] BuildingConfigsById<game::FurnaceStateConfig> FurnaceConfigs() const;
    [[nodiscard]] BuildingConfigsById<SimpleManufactureConfig> ManufactureConfigs() const;
    [[nodiscard]] BuildingConfigsById<SimpleHostelConfig> HostelConfigs() const;
    [[nodiscard]] BuildingConfigsById<game::KitchenConfig> KitchenConfigs() const;

    std::vector<BuildingsStateConfig> _buildings;
    std::vector<std::string> _buildingsCarousel;
};

} // namespace game

template <> struct eng::json::Codec<game::BuildingsStateConfig> {
    using T = game::BuildingsStateConfig;
    static constexpr auto Fields = std::make_tuple(
        Field("index", &T::index), Field("_id", &T::_id), Field("_boardId", &T::_boardId),
        Field("_openByDefault", &T::_openByDefault), Field("defaultLevel", &T::defaultLevel),
        Field("hideOrdersOnMaxLevel", &T::hideOrdersOnMaxLevel),
        Field("ordersCountForBuildingByDefault", &T::ordersCountForBuildingByDefault),
        Field("ordersUiOrder", &T::ordersUiOrder), Field("manufactureConfig", &T::manufactureConfig),
        Field("furnaceStateConfig", &T::furnaceStateConfig), Field("hostelConfig", &T::hostelConfig),
        Field("kitchenConfig", &T::kitchenConfig));
};

template <> struct eng::json::Codec<game::BuildingsConfig> {
    using T = game::BuildingsConfig;
    static constexpr auto Fields = std::make_tuple(Field("_buildings", &T::_buildings),
                                                   Field("_buildingsCarousel", &T::_buildingsCarousel));
};
