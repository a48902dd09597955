#pragma once
// The order marks over the opened buildings: one icon per item of the building's current order,
// each switching to its done look as soon as the item is marked done on the board. The current
// order is the first open order of the building's order key (hostels share theirs); a building
// without one has an inactive mark, and a building at its maximum level that hides its orders there
// has none. Switched by the feature Orders_MainScreen. The content follows the order list; the
// passes only place the marks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/indicators/world/GroupHandler.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"

namespace eng {
class GameObject;
class Transform;
namespace ecs {
template <class E> class TypedGroup;
}
} // namespace eng

namespace game {

class BuildingEntity;
class MergeElementsList;

// One item icon of an order mark.
class ElementIndicatorRootHandler final : public eng::Component {
public:
    // The look of an element's icon on a mark.
    static constexpr float IconScale = 0.3828125f;

    // ---- scene data ---------------------------------------------------------------------------
    eng::GameObject* completedRoot = nullptr;
    eng::GameObject* notCompleted = nullptr;
    eng::GameObject* visualRoot = nullptr;

    eng::rx::ReactiveProperty<bool> IsCompleted{false};

    void Initialize();
    // Puts the element's icon (the template at assetGuid) under visualRoot.
    void Handle(const std::string& assetGuid);

protected:
    void OnDestroy() override { _disposable.Clear(); }

private:
    eng::rx::CompositeDisposable _disposable;
};

class OrderLevelIndicatorUiView final : public eng::Component, public eng::rx::IDisposable {
public:
    // ---- scene data ---------------------------------------------------------------------------
    std::shared_ptr<const MergeElementsList> elementsList;
    std::string elementPrefab; // the address of one item icon
    eng::GameObject* spawnRoot = nullptr;

    void Construct(std::shared_ptr<ITaskService> taskService) { _taskService = std::move(taskService); }
    // Shows the items of the order; an order the service does not know deactivates the mark.
    void SetOrder(const std::string& order);
    void Dispose() override;

    [[nodiscard]] const std::vector<ElementIndicatorRootHandler*>& SpawnedElements() const {
        return _spawnedElements;
    }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void DespawnElements();

    std::shared_ptr<ITaskService> _taskService;
    std::vector<ElementIndicatorRootHandler*> _spawnedElements;
    eng::rx::CompositeDisposable _disposable;
};

class LocationOrderIndicatorUIController final : public WorldIndicatorController {
public:
    using InjectMethod = eng::di::DepsWithContainer<IEcsContext, ITaskService, IAvailableFeature>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<IAvailableFeature> features, eng::di::Container& container);

    void CustomLateUpdate() override;
    // The building's mark, if it has one (for looking at it).
    [[nodiscard]] OrderLevelIndicatorUiView* MarkOf(BuildingEntity* building) const;

protected:
    void OnDestroy() override;

private:
    OrderLevelIndicatorUiView* CreateView(BuildingEntity* building);
    void DestroyView(OrderLevelIndicatorUiView* view);
    void ApplyOrder(OrderLevelIndicatorUiView& view, const std::string& orderKey);
    [[nodiscard]] static bool OrdersHidden(const BuildingEntity& building);

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITaskService> _taskService;
    const eng::ecs::TypedGroup<BuildingEntity>* _group = nullptr;
    std::unique_ptr<GroupHandler<BuildingEntity*, OrderLevelIndicatorUiView*>> _elements;
    std::unique_ptr<GroupHandler<BuildingEntity*, eng::Transform*>> _elementsWorld;
    std::map<OrderLevelIndicatorUiView*, std::unique_ptr<eng::rx::CompositeDisposable>> elements;
    std::map<BuildingEntity*, OrderLevelIndicatorUiView*> _marks;
};

} // namespace game
