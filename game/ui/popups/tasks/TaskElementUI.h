#pragma once
// The rows that list one order or daily task in a popup: the order's card, "take", which completes
// the order once all its elements are ready on the boards, and "go", which while it is not ready
// sends the player to the building that makes the first missing element ("open-building-force").
// The daily row also shows the task's first reward, the order row the icon of the building that
// asked for it. A row is made by its list, initialised once and destroyed by Dispose.
//
// One completion per order: a take while the row's completion is still running is nothing, and
// once the completion went through the row never completes again (a failed one may be retried).
#include "engine/assets/AssetDatabase.h"
#include "game/board/model/IBoardService.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/meta/tasks/ITaskService.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/meta/orders/IOrdersSyncable.h"
#include "game/meta/orders/OrderRecords.h"

namespace eng {
class GameObject;
class Text;
class Transform;
} // namespace eng

namespace game {

class Button;
class MergeElementsList;
class WidgetOrderUIView;

using TaskPtr = std::shared_ptr<const TaskUIBase>;

class BaseTaskElementUI : public eng::Component, public eng::rx::IDisposable {
public:
    static constexpr const char* OpenBuildingForce = "open-building-force";

    // PreDestroy, then the row's object is destroyed.
    void Dispose() override;
    [[nodiscard]] virtual std::string TaskId() const = 0;
    [[nodiscard]] virtual eng::GameObject* ButtonRoot() const = 0;
    virtual void Initialize(TaskPtr model) { (void)model; }
    virtual void PreDestroy() {}
    virtual void TryClaim() {}

protected:
    // The go and take buttons of an order: shown by its done state, and their clicks.
    void ListenOrder(const std::shared_ptr<const OrderModelReadOnlyUI>& order, Button* goButton,
                     Button* takeButton, eng::rx::CompositeDisposable& group);
    void Go(const OrderModelReadOnlyUI& order) const;
    void Take(const std::shared_ptr<const OrderModelReadOnlyUI>& order);
    [[nodiscard]] virtual const MergeElementsList* Elements() const = 0;

    // Set by the rows' injection.
    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<IBoardService> _boards;
    std::shared_ptr<ITaskService> _tasks;

private:
    static eng::async::Task<> Complete(eng::ObjectRef<BaseTaskElementUI> self,
                                       std::shared_ptr<ITaskService> tasks, std::string taskId);

    bool _completing = false;
    bool _completed = false;
};

class DailyTaskElementUI final : public BaseTaskElementUI {
public:
    using InjectMethod = eng::di::Deps<IBoardService, IEcsContext, ITaskService, IRewardGiveHandler,
                                       const RewardIconsProvider, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<IBoardService> boardService, std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<IRewardGiveHandler> rewardGiveHandler,
                   std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    [[nodiscard]] std::string TaskId() const override;
    // The take button's parent.
    [[nodiscard]] eng::GameObject* ButtonRoot() const override;
    [[nodiscard]] eng::Transform* GoButtonRoot() const;
    void Initialize(TaskPtr model) override;
    void PreDestroy() override;
    // A click on take by code, through the button's own click handling.
    void TryClaim() override;
    [[nodiscard]] const TaskPtr& Model() const { return _model; }

    // Set on the template.
    Button* goButton = nullptr;
    Button* takeButton = nullptr;
    WidgetOrderUIView* orderView = nullptr;
    eng::Text* rewardText = nullptr;
    eng::GameObject* iconResourceRoot = nullptr;
    std::shared_ptr<const MergeElementsList> _mergeElementsList;

protected:
    void OnDestroy() override;
    [[nodiscard]] const MergeElementsList* Elements() const override { return _mergeElementsList.get(); }

private:
    void ReleaseIcons();

    std::shared_ptr<IRewardGiveHandler> _rewardGiveHandler;
    std::shared_ptr<const RewardIconsProvider> _rewardIconsProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    eng::rx::CompositeDisposable _disposable;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _gameObjectWrappers;
    TaskPtr _model;
};

class SimpleTaskElementUI final : public BaseTaskElementUI {
public:
    using InjectMethod = eng::di::Deps<IEcsContext, const LocationConfig, ITaskService, IBoardService,
                                       eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<ITaskService> taskService, std::shared_ptr<IBoardService> boardService,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    [[nodiscard]] std::string TaskId() const override;
    // The go button's parent.
    [[nodiscard]] eng::GameObject* ButtonRoot() const override;
    void Initialize(TaskPtr model) override;
    void PreDestroy() override;
    [[nodiscard]] const TaskPtr& Model() const { return _model; }

    // Set on the template.
    Button* goButton = nullptr;
    Button* takeButton = nullptr;
    eng::GameObject* iconRoot = nullptr; // may be unset
    WidgetOrderUIView* orderView = nullptr;
    std::shared_ptr<const MergeElementsList> _mergeElementsList;

protected:
    void OnDestroy() override;
    [[nodiscard]] const MergeElementsList* Elements() const override { return _mergeElementsList.get(); }

private:
    void ReleaseIcons();

    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _spawnedElements;
    eng::rx::CompositeDisposable _disposable;
    TaskPtr _model;
};

} // namespace game
