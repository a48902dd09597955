#pragma once
// Developer components of debug builds: TestDailyTasks logs every active daily task each frame
// ("Daily: " and the task's text form), TestOrder every active order; both can complete a task by
// id, and TestDailyTasks sets how many daily tasks are active. The location keeps them on an
// inactive object that a developer switches on; release builds leave them out.
#ifndef NDEBUG
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/scene/Component.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/meta/tasks/ITaskService.h"

namespace game {

class TestDailyTasks final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<ITaskService>;
    void Construct(std::shared_ptr<ITaskService> taskService);

    void RemoveOrder(const std::string& id);
    void SetOrdersCount(int count);

protected:
    void Update() override;

private:
    std::shared_ptr<ITaskService> _taskService;
    const eng::rx::ReactiveCollection<std::shared_ptr<const OrderModelReadOnlyUI>>* _items = nullptr;
};

class TestOrder final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<ITaskService>;
    void Construct(std::shared_ptr<ITaskService> taskService);

    void RemoveOrder(const std::string& id);

protected:
    void Update() override;

private:
    std::shared_ptr<ITaskService> _taskService;
    const eng::rx::ReactiveCollection<std::shared_ptr<const OrderModelReadOnlyUI>>* _items = nullptr;
};

} // namespace game
#endif
