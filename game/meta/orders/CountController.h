#pragma once
// How many orders each building of the location keeps active. A building starts from the value
// stored under its id + "_CountController" when there is one, else from its configured default.
// Counts set while the game runs live in memory only: they last until the location is left, and
// the next start begins from the defaults again. A negative count (designer or stored) is taken as 0,
// a negative designer count with an error line naming the building.
#include <map>
#include <memory>
#include <string>

#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

class CountController {
public:
    static constexpr const char* Suffix = "_CountController";

    CountController(std::shared_ptr<const LocationConfig> locationConfig,
                    std::shared_ptr<IDataManager> dataManager);

    // 0 for an id that is not a building entry.
    [[nodiscard]] int GetOrdersCountForBuilding(const std::string& id) const;
    // Only for a building entry; a negative count is taken as 0.
    void SetCountForBuilding(const std::string& id, int count);
    void ResetToDefaults();

private:
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IDataManager> _dataManager;
    std::map<std::string, int> _count;
};

} // namespace game
