#pragma once
// Scene parts that hand their views to the entity world when the location links its scene: a
// workplace's manufacture view, a bed's view, a thing's view. Each caches its view.
#include <memory>

namespace game {

class IBedView;
class IManufactureView;
class IThingView;

class IManufactureViewProvider {
public:
    virtual ~IManufactureViewProvider() = default;
    [[nodiscard]] virtual std::shared_ptr<IManufactureView> ManufactureView() = 0;
};

class IBedViewProvider {
public:
    virtual ~IBedViewProvider() = default;
    [[nodiscard]] virtual std::shared_ptr<IBedView> BedView() = 0;
};

class IThingViewProvider {
public:
    virtual ~IThingViewProvider() = default;
    [[nodiscard]] virtual std::shared_ptr<IThingView> ThingView() = 0;
};

// A shared pointer to an object owned elsewhere (a scene component): components of the entity
// world hold their views this way.
template <class T> [[nodiscard]] std::shared_ptr<T> NotOwned(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

} // namespace game
