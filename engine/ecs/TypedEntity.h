#pragma once
// The typed entity: one class per context, holding its component slots inline and reading and
// writing components by type. The game's accessor names map as
//   hasN -> Has<N>()   n -> Get<N>()   AddN(f...) -> Add<N>(f...)   ReplaceN(f...) -> Replace<N>(f...)
//   RemoveN() -> Remove<N>()   isN -> Is<N>() / Set<N>(bool)
// Get hands out the held object: writing a field in place raises no event. Add and Replace take an
// object from the context's pool for the index (or make one) and set every field from the
// arguments; Replace adds when the component is absent. Flags (components without fields) use
// Is/Set: setting the current value does nothing, true takes a pooled object or the entity class's
// one shared instance. See ComponentList.h for how components and lists are declared.
#include <array>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/ComponentList.h"
#include "engine/ecs/Context.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {

namespace detail {

// Converts to anything; only named in unevaluated checks.
struct AnyField {
    template <class U> operator U() const;
};

// True when T can take one more field after the given arguments.
template <class T, class... A> inline constexpr bool LeavesFieldOut = requires {
    T(std::declval<A>()..., AnyField{});
};

// A component from its fields. Clang before 16 has no aggregate initialisation from parentheses
// (the fuzz build uses clang): there the fields go in braces.
template <class T, class... A> T MakeComponent(A&&... fields) {
#if defined(__clang__) && __clang_major__ < 16
    if constexpr (std::is_aggregate_v<T> && sizeof...(A) > 0)
        return T{std::forward<A>(fields)...};
    else
#endif
        return T(std::forward<A>(fields)...);
}

} // namespace detail

template <class Self, class List> class TypedEntity : public Entity {
public:
    using Components = List;
    template <class T> static constexpr int IndexOf = List::template IndexOf<T>;
    static constexpr int TotalComponents = List::Size;

    template <class T> [[nodiscard]] bool Has() const { return SlotOf<T>() != nullptr; }

    template <class T> [[nodiscard]] T& Get() { return *static_cast<T*>(HeldData<T>()); }
    template <class T> [[nodiscard]] const T& Get() const { return *static_cast<const T*>(HeldData<T>()); }

    template <class T, class... A> void Add(A&&... fields) {
        CheckFields<T, A...>();
        CheckEnabled("add", IndexOf<T>);
        CheckAbsent(IndexOf<T>);
        AddUnchecked(IndexOf<T>, &Make<T>(std::forward<A>(fields)...));
    }

    template <class T, class... A> void Replace(A&&... fields) {
        CheckFields<T, A...>();
        CheckEnabled("replace", IndexOf<T>);
        T& component = Make<T>(std::forward<A>(fields)...);
        if (SlotOf<T>())
            ReplaceUnchecked(IndexOf<T>, &component);
        else
            AddUnchecked(IndexOf<T>, &component);
    }

    template <class T> void Remove() {
        CheckEnabled("remove", IndexOf<T>);
        if (!SlotOf<T>()) RefuseMissing("remove", IndexOf<T>);
        ReplaceUnchecked(IndexOf<T>, nullptr);
    }

    template <class T> [[nodiscard]] bool Is() const {
        static_assert(IsFlag<T>, "Is/Set are for flag components (no fields); use Has/Get");
        return SlotOf<T>() != nullptr;
    }

    template <class T> void Set(bool value) {
        if (value == Is<T>()) return;
        if (!value) {
            Remove<T>();
            return;
        }
        CheckEnabled("add", IndexOf<T>);
        AddUnchecked(IndexOf<T>, &CreateComponent<T>());
    }

    // A pooled object for T's index, or a new one; for a flag with an empty pool, the shared instance.
    template <class T> [[nodiscard]] T& CreateComponent() {
        std::vector<void*>& pool = GetContext().ComponentPool(IndexOf<T>);
        if (!pool.empty()) {
            T* pooled = static_cast<T*>(pool.back());
            pool.pop_back();
            return *pooled;
        }
        if constexpr (IsFlag<T>)
            return SharedFlag<T>();
        else
            return MakeNew<T>();
    }

    // The entity class's one instance of a flag, held by any number of its entities.
    template <class T> [[nodiscard]] static T& SharedFlag() {
        static_assert(IsFlag<T>, "only flag components have a shared instance");
        static_assert(List::template Contains<T>, "the component is not in this entity's component list");
        static T instance;
        return instance;
    }

protected:
    TypedEntity() {
        static_assert(List::Size <= 32767, "a context holds at most 32767 components");
        BindSlots(_slots.data(), List::Size);
    }

private:
    template <class T> [[nodiscard]] void* SlotOf() const {
        static_assert(List::template Contains<T>, "the component is not in this entity's component list");
        return _slots[static_cast<size_t>(IndexOf<T>)];
    }

    template <class T> [[nodiscard]] void* HeldData() const {
        static_assert(!IsFlag<T>, "a flag component has no value; use Is/Set");
        void* component = SlotOf<T>();
        if (!component) [[unlikely]]
            RefuseMissing("get", IndexOf<T>);
        return component;
    }

    template <class T, class... A> static constexpr void CheckFields() {
        static_assert(!IsFlag<T>, "a flag component is switched with Set<T>(bool)");
        static_assert(!detail::LeavesFieldOut<T, A...>,
                      "Add and Replace take every field of the component, in declaration order");
    }

    template <class T, class... A> [[nodiscard]] T& Make(A&&... fields) {
        std::vector<void*>& pool = GetContext().ComponentPool(IndexOf<T>);
        if (!pool.empty()) {
            T* pooled = static_cast<T*>(pool.back());
            pool.pop_back();
            *pooled = detail::MakeComponent<T>(std::forward<A>(fields)...);
            return *pooled;
        }
        return MakeNew<T>(std::forward<A>(fields)...);
    }

    template <class T, class... A> [[nodiscard]] T& MakeNew(A&&... fields) {
        Context& context = GetContext();
        T* made = new (context.ReserveComponent(IndexOf<T>))
            T(detail::MakeComponent<T>(std::forward<A>(fields)...));
        context.CommitComponent(IndexOf<T>, made);
        return *made;
    }

    std::array<void*, static_cast<size_t>(List::Size)> _slots{};
};

} // namespace eng::ecs
