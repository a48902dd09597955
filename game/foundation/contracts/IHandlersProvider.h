#pragma once
// A building's handlers by type: the building view serves the handlers it has (the level handler,
// the direction handler of the camera switch...), and callers ask for one by its type.
#include <functional>
#include <typeinfo>

namespace game {

class IHandlersProvider {
public:
    virtual ~IHandlersProvider() = default;

    // The handler of type T, or null when the building has none.
    template <typename T> [[nodiscard]] T* GetHandler() const {
        return static_cast<T*>(FindHandler(typeid(T)));
    }

protected:
    // The handler served under exactly this type (an object of that type), or null.
    [[nodiscard]] virtual void* FindHandler(const std::type_info& type) const = 0;
};

struct HandlersProviderExtensions {
    // Calls action with the provider's handler of type T when there are both an action and such a
    // handler; otherwise nothing.
    template <typename T>
    static void Handle(const IHandlersProvider* provider, const std::function<void(T&)>& action) {
        if (!provider || !action) return;
        if (T* handler = provider->template GetHandler<T>()) action(*handler);
    }
};

} // namespace game
