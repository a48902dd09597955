#pragma once
// The location's link from completed orders to building power. Completed orders give their building
// power through the task service itself, so this service follows nothing yet: starting it clears its
// (empty) subscriptions and disposing it disposes them.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"

namespace game {

class IEcsContext;
class ITaskService;

class GivePowerByOrderHandler final : public eng::di::IInitializable, public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<ITaskService, IEcsContext>;
    GivePowerByOrderHandler(std::shared_ptr<ITaskService> taskService,
                            std::shared_ptr<IEcsContext> ecsContext)
        : _taskService(std::move(taskService)), _ecsContext(std::move(ecsContext)) {}

    void Initialize() override { _disposable.Clear(); }
    void Dispose() override { _disposable.Dispose(); }

private:
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
