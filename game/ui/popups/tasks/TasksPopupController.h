#pragma once
// The tasks popup: what the location asks of the player now. The first daily task on top and every
// active building order below it, each as an order row, under a bar of star segments that shows how
// far the buildings have come towards the next star. The rows are made anew whenever an order or
// daily task is completed (and the daily row when the calendar day changes); a completed order's
// building is announced with "orders" on the bus "notifications". No opener of the game asks for
// it; its template is there for the tutorials that show it.
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include "game/meta/tasks/ITaskService.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/gui/popups/BasePopup.h"

namespace eng {
class GameObject;
class Slider;
class Text;
} // namespace eng

namespace game {

class BaseTaskElementUI;
class ProgressStar;
class Button;

class TasksPopupController final : public BasePopup {
public:
    static constexpr const char* NotificationsBus = "notifications";
    static constexpr const char* OrdersKey = "orders";
    static constexpr const char* OpenBuildingForce = "open-building-force";
    // The order rows sit from this sibling index on, below the daily row and the list's own children.
    static constexpr size_t OrdersSiblingIndex = 10;

    struct Data {
        eng::Slider* slider = nullptr;
        ProgressStar* progressStar = nullptr;
    };

    using InjectMethod =
        eng::di::DepsWithContainer<const LocationConfig, ITaskService, ILocationStarsCalculateHandler,
                                   IEventBusesProvider, const eng::Clock>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<ILocationStarsCalculateHandler> stars,
                   std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                   std::shared_ptr<const eng::Clock> clock, eng::di::Container& container);

    [[nodiscard]] eng::GameObject* ElementsRoot() const { return elementsRoot; }
    void LoadDailyOrder();
    void LoadAllOrders();
    [[nodiscard]] const std::vector<BaseTaskElementUI*>& DailyRows() const { return _spawnedDailyElements; }
    [[nodiscard]] const std::vector<BaseTaskElementUI*>& OrderRows() const { return _spawnedElements; }

    // Set on the template.
    std::vector<Data> progressData;
    eng::Text* titleLabel = nullptr;
    eng::GameObject* elementsRoot = nullptr;
    std::string dailyTemplate;
    std::string orderTemplate;

protected:
    void OnShowing(bool isImmediately) override;
    void OnShown(bool isImmediately) override;
    void OnHidden(bool isImmediately) override;

private:
    [[nodiscard]] BaseTaskElementUI* Spawn(const std::string& address);
    void FillStars();
    void CheckDay();

    std::shared_ptr<const LocationConfig> _locationConfig;
    eng::di::Container* _container = nullptr;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<ILocationStarsCalculateHandler> _locationStarsCalculateHandler;
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<const eng::Clock> _clock;
    std::vector<BaseTaskElementUI*> _spawnedDailyElements;
    std::vector<BaseTaskElementUI*> _spawnedElements;
    eng::DateTime _lastDayCheck;
};

} // namespace game
