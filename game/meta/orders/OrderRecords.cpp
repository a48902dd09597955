/*
 * Converts orders from form to form, copying the texts at each step but passing the done flags on
 * by shared pointer. Item flags drive the order's flag through subscriptions made when the live
 * order is built and ended when it is disposed or destroyed.
 */
#include "game/meta/orders/OrderRecords.h"

namespace game {
namespace {

const char* Word(bool value) { return value ? "True" : "False"; }

} // namespace

RewardType RewardSerializable::StringToType(const std::string& type) {
    return type == "resource" ? RewardType::Resource : RewardType::None;
}

// The arguments follow the constructor's order, which differs from the order of the members. Four
// of them are plain strings, so the compiler would not notice a swap. CustomBuildingView becomes
// the ViewGUID of the run-time form.
std::shared_ptr<const OrderModelDto> OrderModelSerializable::ToDto() const {
    std::vector<OrderItemDto> items;
    items.reserve(Items.size());
    for (const OrderItemSerializable& item : Items)
        items.push_back(item.ToDto());
    std::vector<RewardDto> rewards;
    rewards.reserve(Rewards.size());
    for (const RewardSerializable& reward : Rewards)
        rewards.push_back(reward.ToDto());
    return std::make_shared<const OrderModelDto>(Id, Description, CustomBuildingView, BuildingId,
                                                 std::move(items), std::move(rewards));
}

// Each call makes new items with their flags at false, so progress is not shared between two live
// forms of one order. Rewards are not carried over.
std::shared_ptr<OrderModelUI> OrderModelDto::ToUI() const {
    std::vector<std::shared_ptr<OrderItemUI>> items;
    items.reserve(Items.size());
    for (const OrderItemDto& item : Items)
        items.push_back(std::make_shared<OrderItemUI>(item.ElementId, item.ViewGUID));
    return std::make_shared<OrderModelUI>(TaskId, BuildingId, Description, ViewGUID, std::move(items));
}

std::string OrderItemReadOnlyUI::ToString() const {
    return std::string("Item is collected: ") + Word(_isDone->Value());
}

OrderModelReadOnlyUI::OrderModelReadOnlyUI(std::string taskId, std::string buildingId,
                                           std::string description, std::string customView,
                                           std::shared_ptr<ReadOnlyBoolProperty> isDone,
                                           std::vector<std::shared_ptr<const OrderItemReadOnlyUI>> items)
    : TaskUIBase(std::move(taskId), std::move(description), std::move(customView)),
      _buildingId(std::move(buildingId)), _items(std::move(items)) {
    // Replaces the constant false flag that the base class starts with by the live order's own
    // property.
    SetIsDone(std::move(isDone));
}

std::string OrderModelReadOnlyUI::ToString() const {
    std::string text = "Order #" + TaskId() + "\n" + "IsCompleted #" + Word(IsDone().Value()) + "\n";
    for (const auto& item : _items)
        text += item->ToString() + "\n";
    return text;
}

OrderModelUI::OrderModelUI(std::string taskId, std::string buildingId, std::string description,
                           std::string viewGUID, std::vector<std::shared_ptr<OrderItemUI>> items)
    : TaskId(std::move(taskId)), BuildingId(std::move(buildingId)), ViewGUID(std::move(viewGUID)),
      Description(std::move(description)), Items(std::move(items)) {
    // Each subscription delivers the item's flag at once, so the order's flag is set here already.
    for (const auto& item : Items)
        item->IsDone->Subscribe([this](const bool&) { RecalculateOrderStatus(); })
            .AddTo(_compositeDisposables);
}

// Reads all items again on each change, so a flag going back to false also clears the order's:
// true and true give true, then true and false give false.
void OrderModelUI::RecalculateOrderStatus() {
    bool done = true;
    for (const auto& item : Items)
        done = done && item->IsDone->Value();
    IsDone->SetValue(done);
}

std::shared_ptr<const OrderModelReadOnlyUI> OrderModelUI::ToReadOnly() const {
    std::vector<std::shared_ptr<const OrderItemReadOnlyUI>> items;
    items.reserve(Items.size());
    for (const auto& item : Items)
        items.push_back(item->ToReadOnly());
    return std::make_shared<OrderModelReadOnlyUI>(TaskId, BuildingId, Description, ViewGUID, IsDone,
                                                  std::move(items));
}

// The subscriptions end first, so nothing that happens to the item flags during the rest of the
// disposal can reach RecalculateOrderStatus and its already disposed IsDone.
void OrderModelUI::Dispose() {
    _compositeDisposables.Dispose();
    IsDone->Dispose();
    for (const auto& item : Items)
        item->Dispose();
}

} // namespace game
