#pragma once
// Contracts of location services that their own modules implement: order permissions, colonist
// creation, manufacture events, the outdoor temperature.
#include <cstdint>
#include <string>

#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"

namespace game {

// The buildings that get no orders now (not open, fully upgraded, or already allowed their next
// upgrade), by key; a chain of hostels on one board is listed under its first building's key.
class IAllowedToHasOrdersListProvider {
public:
    virtual ~IAllowedToHasOrdersListProvider() = default;
    // No duplicates; watchers see each addition and removal.
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<std::string>& BuildingKeys() const = 0;
};

// Makes a complete colonist and answers its colonist entity id.
class IColonistsProvider {
public:
    virtual ~IColonistsProvider() = default;
    virtual int64_t CreateColonist() = 0;
    virtual int64_t CreateColonist(const std::string& guid) = 0;
};

// A manufacture that finished a cycle, and the amount it made.
struct CompleteManufactureEvent {
    std::string manufactureKey;
    float count = 0;
};

class ICompleteManufactureEventHandler {
public:
    virtual ~ICompleteManufactureEventHandler() = default;
    [[nodiscard]] virtual eng::rx::Observable<CompleteManufactureEvent> OnComplete() const = 0;
    // Publishes the event at once.
    virtual void Complete(const std::string& manufactureKey, float count) = 0;
};

// The manufacturers (by entity id) whose product waits to be processed.
class IReadyToProcessManufactures {
public:
    virtual ~IReadyToProcessManufactures() = default;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<int64_t>& ManufactureIDs() const = 0;
    // Appends the id (even when present).
    virtual void MarkAsReady(int64_t entityId) = 0;
    // Removes the first occurrence of the id.
    virtual void MarkAsNotReady(int64_t entityId) = 0;
};

// The location's temperature in whole degrees Celsius.
class ITemperatureProvider {
public:
    virtual ~ITemperatureProvider() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& Temperature() const = 0;
    virtual void SetTemperature(int value) = 0;
};

// Something that shifts the temperature.
class ITemperatureAffector {
public:
    virtual ~ITemperatureAffector() = default;
    [[nodiscard]] virtual float DeltaTemperatureValue() const = 0;
};

} // namespace game
