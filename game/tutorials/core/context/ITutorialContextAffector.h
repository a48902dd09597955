#pragma once
// The limits a running tutorial puts on the meta game of its location: which buildings ask for
// orders, how many daily tasks are active and how many quests the quest list shows. Nothing undoes
// them when a tutorial ends; a tutorial that wants the full meta game back calls the resets.
#include <optional>
#include <string>
#include <vector>

namespace game {

class ITutorialContextAffector {
public:
    virtual ~ITutorialContextAffector() = default;
    // One active order for each listed building, none for every other building of the location
    // (none or an empty list: no building has orders). Ids that are no building are ignored.
    virtual void SetOrdersForBuildings(const std::optional<std::vector<std::string>>& buildings) = 0;
    virtual void SetOrdersForBuildings(const std::string& building) = 0;
    // Every building's orders back to its configured count.
    virtual void ResetOrdersForBuildings() = 0;
    // How many daily tasks are active (a negative count is ignored).
    virtual void SetDailyOrdersCount(int count) = 0;
    // Back to the count in force before the first limit, when one was set.
    virtual void ResetDailyOrdersCount() = 0;
    // How many quests the quest list shows at once.
    virtual void SetQuestsCount(int count) = 0;
    // The quest list back to its default length.
    virtual void ResetOrdersCount() = 0;
};

} // namespace game
