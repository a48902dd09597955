#pragma once
// Contracts of the location scene's objects that the location module implements: the identified
// objects, the lights, and the places colonists go to (queue places, table seats).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/rx/ReactiveCollection.h"

namespace eng {
class Light;
}

namespace game {

// A scene object registered under a key (the GUI library's identifier component).
class GameObjectIdentifier;

class ILocationLinksProvider {
public:
    virtual ~ILocationLinksProvider() = default;
    // The location's identified objects by key: buildings by building key, the cameras by theirs.
    [[nodiscard]] virtual const std::map<std::string, GameObjectIdentifier*, std::less<>>&
    GuidProviders() const = 0;
};

// A scene light that a LightConfig drives.
class ILocationLightIdentifier {
public:
    virtual ~ILocationLightIdentifier() = default;
    [[nodiscard]] virtual const std::string& ID() const = 0;
    [[nodiscard]] virtual eng::Light* Light() const = 0;
};

class ILocationLightsProvider {
public:
    virtual ~ILocationLightsProvider() = default;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<ILocationLightIdentifier*>& Elements() const = 0;
};

// A place in the world.
class IPositionHandler {
public:
    virtual ~IPositionHandler() = default;
    [[nodiscard]] virtual eng::Vector3 Position() const = 0;
    [[nodiscard]] virtual eng::Quaternion Rotation() const = 0;
};

// A place of the kitchen's queue.
class IQueuePositionHandler : public IPositionHandler {};

// A seat at a table.
class ITableSitHandler : public IPositionHandler {};

class ILocationQueueProvider {
public:
    virtual ~ILocationQueueProvider() = default;
    // The queue's places, head first.
    [[nodiscard]] virtual const std::vector<IQueuePositionHandler*>& QueueElements() const = 0;
};

} // namespace game
