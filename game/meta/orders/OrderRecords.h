#pragma once
// The four forms of an order (and of a daily task, which uses the same records):
//
//   configured  OrderModelSerializable, OrderItemSerializable, RewardSerializable   read from the task
//               configuration, fresh on every look-up
//   run-time    OrderModelDto, OrderItemDto          immutable; what the order services keep active
//               and the board marks are matched against
//   live        OrderModelUI, OrderItemUI            per-item done flags (set by the board marks);
//               the order's flag is the AND of its items' flags
//   read-only   OrderModelReadOnlyUI, OrderItemReadOnlyUI   handed to the interface; they share the
//               live form's flag properties, so they always show the live value
//
// Each form is made from the one before (ToDto, ToUI, ToReadOnly); nothing converts back. An order
// with no items never subscribes to anything, so its flag stays false.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/meta/orders/RewardDto.h"

namespace game {

using BoolProperty = eng::rx::ReactiveProperty<bool>;
using ReadOnlyBoolProperty = eng::rx::IReadOnlyReactiveProperty<bool>;

// ---- run-time form -------------------------------------------------------------------------------

class OrderItemDto {
public:
    OrderItemDto(std::string elementId, std::string viewGUID)
        : ElementId(std::move(elementId)), ViewGUID(std::move(viewGUID)) {}

    std::string ElementId;
    std::string ViewGUID;

    // Items are the same request when they ask for the same element id.
    [[nodiscard]] static bool Equals(const OrderItemDto& x, const OrderItemDto& y) {
        return x.ElementId == y.ElementId;
    }
};

class OrderModelUI;

class OrderModelDto {
public:
    OrderModelDto(std::string taskId, std::string description, std::string viewGUID, std::string buildingId,
                  std::vector<OrderItemDto> items, std::vector<RewardDto> rewards)
        : TaskId(std::move(taskId)), ViewGUID(std::move(viewGUID)), BuildingId(std::move(buildingId)),
          Description(std::move(description)), Items(std::move(items)), Rewards(std::move(rewards)) {}

    [[nodiscard]] std::shared_ptr<OrderModelUI> ToUI() const;

    const std::string TaskId;
    const std::string ViewGUID;
    const std::string BuildingId;
    const std::string Description;
    const std::vector<OrderItemDto> Items;
    const std::vector<RewardDto> Rewards;
};

// ---- configured form -----------------------------------------------------------------------------

struct OrderItemSerializable {
    std::string ElementId;
    std::string ViewGUID;

    [[nodiscard]] OrderItemDto ToDto() const { return {ElementId, ViewGUID}; }
};

struct RewardSerializable {
    std::string Name;
    std::string Type;
    std::string ViewGUID;
    std::string TotalCount;

    // Type "resource" (exactly) is a resource; any other text, the empty one included, is None.
    [[nodiscard]] static RewardType StringToType(const std::string& type);
    [[nodiscard]] RewardDto ToDto() const { return {Name, StringToType(Type), ViewGUID, TotalCount}; }
};

struct OrderModelSerializable {
    std::string Id;
    std::string Description;
    std::string BuildingId;
    std::string CustomBuildingView;
    std::vector<OrderItemSerializable> Items;
    std::vector<RewardSerializable> Rewards;

    [[nodiscard]] std::shared_ptr<const OrderModelDto> ToDto() const;
};

// ---- read-only form ------------------------------------------------------------------------------

class TaskUIBase {
public:
    virtual ~TaskUIBase() = default;

    [[nodiscard]] const std::string& TaskId() const { return _taskId; }
    [[nodiscard]] const std::string& Description() const { return _description; }
    [[nodiscard]] const std::string& ViewRuntimeKey() const { return _viewRuntimeKey; }
    [[nodiscard]] const ReadOnlyBoolProperty& IsDone() const { return *_isDone; }

protected:
    TaskUIBase(std::string taskId, std::string description)
        : _taskId(std::move(taskId)), _description(std::move(description)) {}
    TaskUIBase(std::string taskId, std::string description, std::string customView)
        : _taskId(std::move(taskId)), _description(std::move(description)),
          _viewRuntimeKey(std::move(customView)) {}
    void SetIsDone(std::shared_ptr<ReadOnlyBoolProperty> isDone) { _isDone = std::move(isDone); }

private:
    std::string _taskId;
    std::string _description;
    std::string _viewRuntimeKey;
    std::shared_ptr<ReadOnlyBoolProperty> _isDone = std::make_shared<BoolProperty>(false);
};

class OrderItemReadOnlyUI {
public:
    OrderItemReadOnlyUI(std::string elementId, std::shared_ptr<ReadOnlyBoolProperty> isDone,
                        std::string viewGUID)
        : _elementId(std::move(elementId)), _viewGUID(std::move(viewGUID)), _isDone(std::move(isDone)) {}

    [[nodiscard]] const std::string& ElementId() const { return _elementId; }
    [[nodiscard]] const std::string& ViewGUID() const { return _viewGUID; }
    [[nodiscard]] const ReadOnlyBoolProperty& IsDone() const { return *_isDone; }
    // "Item is collected: True" or "... False".
    [[nodiscard]] std::string ToString() const;

private:
    std::string _elementId;
    std::string _viewGUID;
    std::shared_ptr<ReadOnlyBoolProperty> _isDone;
};

class OrderModelReadOnlyUI final : public TaskUIBase {
public:
    OrderModelReadOnlyUI(std::string taskId, std::string buildingId, std::string description,
                         std::string customView, std::shared_ptr<ReadOnlyBoolProperty> isDone,
                         std::vector<std::shared_ptr<const OrderItemReadOnlyUI>> items);

    [[nodiscard]] const std::string& BuildingId() const { return _buildingId; }
    [[nodiscard]] const std::vector<std::shared_ptr<const OrderItemReadOnlyUI>>& Items() const {
        return _items;
    }
    // "Order #<id>\nIsCompleted #<flag>\n" followed by one line per item.
    [[nodiscard]] std::string ToString() const;

private:
    std::string _buildingId;
    std::vector<std::shared_ptr<const OrderItemReadOnlyUI>> _items;
};

// ---- live form -----------------------------------------------------------------------------------

class OrderItemUI final : public eng::rx::IDisposable {
public:
    OrderItemUI(std::string elementId, std::string viewGUID)
        : ElementId(std::move(elementId)), ViewGUID(std::move(viewGUID)) {}

    [[nodiscard]] std::shared_ptr<const OrderItemReadOnlyUI> ToReadOnly() const {
        return std::make_shared<OrderItemReadOnlyUI>(ElementId, IsDone, ViewGUID);
    }
    void Dispose() override { IsDone->Dispose(); }

    const std::string ElementId;
    const std::shared_ptr<BoolProperty> IsDone = std::make_shared<BoolProperty>(false);
    const std::string ViewGUID;
};

class OrderModelUI final : public eng::rx::IDisposable {
public:
    OrderModelUI(std::string taskId, std::string buildingId, std::string description, std::string viewGUID,
                 std::vector<std::shared_ptr<OrderItemUI>> items);
    OrderModelUI(const OrderModelUI&) = delete;
    OrderModelUI& operator=(const OrderModelUI&) = delete;
    ~OrderModelUI() override { _compositeDisposables.Dispose(); }

    [[nodiscard]] std::shared_ptr<const OrderModelReadOnlyUI> ToReadOnly() const;
    // IsDone = every item done (true for no items, though nothing calls it then).
    void RecalculateOrderStatus();
    void Dispose() override;

    const std::string TaskId;
    const std::string BuildingId;
    const std::string ViewGUID;
    const std::string Description;
    const std::shared_ptr<BoolProperty> IsDone = std::make_shared<BoolProperty>(false);
    const std::vector<std::shared_ptr<OrderItemUI>> Items;

private:
    eng::rx::CompositeDisposable _compositeDisposables;
};

} // namespace game

template <> struct eng::json::Codec<game::OrderItemSerializable> {
    using T = game::OrderItemSerializable;
    static constexpr auto Fields =
        std::make_tuple(Field("ElementId", &T::ElementId), Field("ViewGUID", &T::ViewGUID));
};
template <> struct eng::json::Codec<game::RewardSerializable> {
    using T = game::RewardSerializable;
    static constexpr auto Fields =
        std::make_tuple(Field("Name", &T::Name), Field("Type", &T::Type), Field("ViewGUID", &T::ViewGUID),
                        Field("TotalCount", &T::TotalCount));
};
