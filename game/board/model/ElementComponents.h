#pragma once
// The element components. Each concrete class names itself in the saved form by its Key (the "_l_"
// property); MergeComponentTypes (MergeComponentTypes.h) is the table from key to class.
//
//   class                           key                      saved fields     Order  takes away
//   IsDraggableComponent            "draggable"              -                -      -
//   IsClickableComponent            "clickable"              -                -      -
//   ReadyForOrderComponent          "order-ready"            "Orders"         -      -
//   RemoveOrdersComponent           "remove-orders"          "Orders"         -      -
//   DefaultElementComponent         "default-element"        -                0      nothing
//   BlockerElementComponent         "blocker-element"        "guid"           10     clickable, draggable
//   HiderElementComponent           "hide-element"           "guid"           20     clickable, draggable
//   RemoveHiderElementComponent     "remove-hider-element"   -                -      -
//   RemoveBlockerElementComponent   "remove-blocker-element" -                -      -
//
// A blocked element cannot be moved or given to orders; a hidden (covered) one cannot be moved,
// merged or given to orders and its view is hidden. The remove-* classes are requests to an
// element view. Order and the classes taken away are never saved.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/board/model/IMergeElementComponent.h"
#include "game/board/model/MergeComponentClass.h"

namespace game {

class MergeElementComponent : public IMergeElementComponent {
public:
    // The key of this object's class in the saved form, empty for a class that has none.
    [[nodiscard]] std::string _l_() const;

protected:
    MergeElementComponent() = default;
};

// Components that give an element a layer: the stacks of a cell sort by Order, lowest first.
class OrderElementComponent : public MergeElementComponent {
public:
    [[nodiscard]] virtual int Order() const = 0;
    // The component classes this one takes away from its element while it is there.
    [[nodiscard]] virtual const std::vector<MergeComponentClass>& ExcludeComponents() const = 0;
};

class IsDraggableComponent final : public MergeElementComponent {
public:
    static constexpr std::string_view Key = "draggable";
};

class IsClickableComponent final : public MergeElementComponent {
public:
    static constexpr std::string_view Key = "clickable";
};

// The element is reserved for these orders.
class ReadyForOrderComponent final : public MergeElementComponent {
public:
    static constexpr std::string_view Key = "order-ready";
    std::vector<std::string> Orders;
};

// A request to an element view: drop these order ids.
class RemoveOrdersComponent final : public MergeElementComponent {
public:
    static constexpr std::string_view Key = "remove-orders";
    std::vector<std::string> Orders;
};

class DefaultElementComponent final : public OrderElementComponent {
public:
    static constexpr std::string_view Key = "default-element";
    [[nodiscard]] int Order() const override { return 0; }
    [[nodiscard]] const std::vector<MergeComponentClass>& ExcludeComponents() const override {
        return _exclude;
    }

private:
    std::vector<MergeComponentClass> _exclude;
};

// The element is locked. BlockerViewGUID is the address of the lock overlay's view template.
class BlockerElementComponent final : public OrderElementComponent {
public:
    static constexpr std::string_view Key = "blocker-element";
    BlockerElementComponent();
    [[nodiscard]] int Order() const override { return 10; }
    [[nodiscard]] const std::vector<MergeComponentClass>& ExcludeComponents() const override {
        return _exclude;
    }

    std::optional<std::string> BlockerViewGUID;

private:
    std::vector<MergeComponentClass> _exclude;
};

// The element is covered. HiderViewGUID is the address of the cover overlay's view template.
class HiderElementComponent final : public OrderElementComponent {
public:
    static constexpr std::string_view Key = "hide-element";
    HiderElementComponent();
    [[nodiscard]] int Order() const override { return 20; }
    [[nodiscard]] const std::vector<MergeComponentClass>& ExcludeComponents() const override {
        return _exclude;
    }

    std::optional<std::string> HiderViewGUID;

private:
    std::vector<MergeComponentClass> _exclude;
};

// A request to an element view: uncover the element.
class RemoveHiderElementComponent final : public MergeElementComponent {
public:
    static constexpr std::string_view Key = "remove-hider-element";
};

// A request to an element view: unlock the element.
class RemoveBlockerElementComponent final : public MergeElementComponent {
public:
    static constexpr std::string_view Key = "remove-blocker-element";
};

} // namespace game

// Saved fields; "_l_" is written and read by MergeComponentTypes.
template <> struct eng::json::Codec<game::IsDraggableComponent> {
    static constexpr auto Fields = std::make_tuple();
};
template <> struct eng::json::Codec<game::IsClickableComponent> {
    static constexpr auto Fields = std::make_tuple();
};
template <> struct eng::json::Codec<game::ReadyForOrderComponent> {
    static constexpr auto Fields = std::make_tuple(Field("Orders", &game::ReadyForOrderComponent::Orders));
};
template <> struct eng::json::Codec<game::RemoveOrdersComponent> {
    static constexpr auto Fields = std::make_tuple(Field("Orders", &game::RemoveOrdersComponent::Orders));
};
template <> struct eng::json::Codec<game::DefaultElementComponent> {
    static constexpr auto Fields = std::make_tuple();
};
template <> struct eng::json::Codec<game::BlockerElementComponent> {
    static constexpr auto Fields =
        std::make_tuple(Field("guid", &game::BlockerElementComponent::BlockerViewGUID));
};
template <> struct eng::json::Codec<game::HiderElementComponent> {
    static constexpr auto Fields =
        std::make_tuple(Field("guid", &game::HiderElementComponent::HiderViewGUID));
};
template <> struct eng::json::Codec<game::RemoveHiderElementComponent> {
    static constexpr auto Fields = std::make_tuple();
};
template <> struct eng::json::Codec<game::RemoveBlockerElementComponent> {
    static constexpr auto Fields = std::make_tuple();
};
