#pragma once
// An order card: one order or daily task with the icon of its building (or the daily icon) and one
// item view per wanted element, each with the element's icon and a done mark. The orders strip and
// the completion flight share it: the flight reads the item views in the order of the order's items,
// each with its loaded picture (null while not loaded) and the anchor of its icon on the card.
//
// A tap on a card whose order is fully marked on the board: a daily card opens the quests window on
// its daily tab ("open-tasks-popup") and reports the click; an order card flies the marked elements
// into itself and then completes the order. A tap while that flight runs, or on a card not done, is
// nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/meta/flight/ICompleteOrderService.h"
#include "game/meta/orders/IOrdersSyncable.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/meta/tasks/ITaskService.h"

namespace game {

class Button;
class MergeElementsList;

// What the strip's layouter, the card animator and the tutorials need of a card.
class IOrderElementView {
public:
    virtual ~IOrderElementView() = default;
    [[nodiscard]] virtual float MaxWidth() const = 0;
    [[nodiscard]] virtual eng::rx::ReactiveProperty<float>& Width() = 0;
    [[nodiscard]] virtual eng::rx::ReactiveProperty<int>& Order() = 0;
    [[nodiscard]] virtual eng::RectTransform* Root() const = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual eng::GameObject* GameObject() = 0;
};

class WidgetOrderItemUIView final : public eng::Component {
public:
    // Shows the item's done state and loads its element's icon under iconRoot.
    void Initialize(const std::shared_ptr<const OrderItemReadOnlyUI>& model);
    void Dispose();

    [[nodiscard]] eng::Transform* CenterTransform() const { return iconRoot; }
    [[nodiscard]] eng::GameObject* InfoElementRoot() const { return infoElementRoot.Get(); }

    // ---- template data ------------------------------------------------------------------------
    std::vector<eng::ObjectRef<eng::GameObject>> completeRoot;
    std::vector<eng::ObjectRef<eng::GameObject>> nonCompleteRoot;
    eng::ObjectRef<Button> elementInfoButton; // may be empty
    eng::ObjectRef<eng::GameObject> infoElementRoot;
    eng::Transform* iconRoot = nullptr;
    std::shared_ptr<const MergeElementsList> elementsList;

    eng::GameObject* Wrapper = nullptr; // the loaded element icon

protected:
    void OnDestroy() override;

private:
    eng::rx::CompositeDisposable _disposable;
    bool _isDisposed = false;
};

class WidgetOrderUIView final : public eng::Component,
                                public IOrderElementView,
                                public eng::IPointerClickHandler {
public:
    using InjectMethod = eng::di::Deps<const LocationConfig, ITaskService, ICompleteOrderService>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<ICompleteOrderService> completeOrderService);

    void Initialize(OrderReadOnlyPtr model, eng::RectTransform* spawnAreaBoardToWidgetAnim);
    // Disposes the item views and the icon, forgets the model and destroys the card.
    void Dispose();
    void OnPointerClick(eng::PointerEventData& data) override;

    [[nodiscard]] float CalculatedWidth() const;
    [[nodiscard]] float MaxWidth() const override { return CalculatedWidth(); }
    [[nodiscard]] eng::rx::ReactiveProperty<float>& Width() override { return _width; }
    [[nodiscard]] eng::rx::ReactiveProperty<int>& Order() override { return _order; }
    [[nodiscard]] eng::RectTransform* Root() const override { return rectTransform; }
    [[nodiscard]] const std::string& Id() const override;
    [[nodiscard]] eng::GameObject* GameObject() override { return &gameObject(); }
    [[nodiscard]] const OrderReadOnlyPtr& Model() const { return _model; }
    [[nodiscard]] bool Clicked() const { return _clicked; }
    // Where a tap hands the order over and nothing else: the building icon (a tap on an item asks
    // about its element), else the card itself.
    [[nodiscard]] eng::GameObject& HandOverPoint() {
        eng::GameObject* icon = iconRoot.Get();
        return icon ? *icon : gameObject();
    }

    bool IsDaily = false; // set by the creator before Initialize

    // ---- template data ------------------------------------------------------------------------
    std::string prefab; // the item view's template
    eng::ObjectRef<eng::GameObject> elementsRoot;
    eng::ObjectRef<eng::GameObject> iconRoot; // may be empty: no building icon
    eng::RectTransform* rectTransform = nullptr;
    float leftOffset = 0;
    float rightOffset = 0;
    float spacing = 0;
    float elementWidth = 0;

    std::vector<WidgetOrderItemUIView*> SpawnedElements; // the item views, in item order

protected:
    // Torn down with its scene, the card still ends its item views itself.
    void OnDestroy() override;

private:
    static eng::async::Task<> Complete(eng::ObjectRef<WidgetOrderUIView> self);

    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<ICompleteOrderService> _completeOrderService;
    eng::rx::ReactiveProperty<float> _width{0.f};
    eng::rx::ReactiveProperty<int> _order{0};
    OrderReadOnlyPtr _model;
    std::vector<eng::ObjectRef<eng::GameObject>> _spawnedElements; // item views and the icon
    int _reciepteElements = 0;
    eng::RectTransform* _spawnArea = nullptr;
    bool _clicked = false;
};

} // namespace game
