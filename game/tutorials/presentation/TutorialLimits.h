#pragma once
// What a tutorial takes from the settlement while it runs (the clock, the orders of every building,
// the daily tasks, the length of the quest list, the meta context) and how it gives it back when it
// ends early. The counts in force before the first limit are kept; Restore puts them back once.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng::di {
class Container;
}

namespace game {

class IDailyTasksService;
class IEcsContext;
class IQuestService;
class ITaskService;
class ITutorialContextAffector;
struct LocationConfig;

class TutorialLimits {
public:
    TutorialLimits() = default;
    TutorialLimits(eng::di::Container& container, std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<IEcsContext> ecsContext);

    // No building asks for orders and no daily task is active.
    void SilenceOrders(const LocationConfig* locationConfig);
    // The active orders per building as counts says, reset to the configured counts by Restore.
    void LimitOrders(const std::vector<std::pair<std::string, int>>& counts);
    // The location clock stands still.
    void StopClock();
    // Remembers the quest list's length before a tutorial shortens it.
    void BeforeQuestLimit();
    // The meta context's counts: quests, daily orders and the buildings that ask for orders (none:
    // no building does); Restore resets them.
    void LimitMeta(std::shared_ptr<ITutorialContextAffector> affector, int quests, int daily,
                   const std::optional<std::vector<std::string>>& orders);
    // The clock runs again when StopClock stopped it; once, so that a later stop leaves the clock of
    // the next tutorial alone.
    void GiveClockBack();
    // Every limit taken back: the meta context reset, orders as configured, daily tasks and quests as
    // they were, the clock on.
    void Restore();

    // The building's upgrade level index; throws when it has no entity or no level.
    [[nodiscard]] static int LevelOf(IEcsContext& ecsContext, const std::string& buildingKey);
    // The building has been built (its entity is visible); throws when it has no entity.
    [[nodiscard]] static bool IsBuilt(IEcsContext& ecsContext, const std::string& buildingKey);
    static void SetClockTicking(IEcsContext& ecsContext, bool ticking);

private:
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<IDailyTasksService> _dailyTasks;
    std::shared_ptr<IQuestService> _questService;
    std::shared_ptr<ITutorialContextAffector> _affector;
    std::optional<int> _dailyBefore;
    std::optional<int> _questsBefore;
    bool _ordersSilenced = false;
    bool _clockStopped = false;
};

} // namespace game
