#pragma once
// Components that several settlement contexts share: the same class, fields and meaning in each.
// Every component is a plain struct named by its class name (read from the type); a struct without
// fields is a flag. Add and Replace take the fields in declaration order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/ecs/components/ContractForwards.h"

namespace game {

// The location-wide id handed out when the entity is created; never saved. Primary index "Id".
struct IdComponent {
    int64_t Value = 0;
};

// The entity is to be destroyed by the destroy system at the end of the frame.
struct DestroyComponent {};

// The entity's stable key (location id, building id, manufacturer id, bed id, thing id, colonist
// key, and on a processor its manufacturer's key); never saved. Index "Key".
struct KeyComponent {
    std::string Value;
};

// The building, thing, manufacture or bed is built or shown.
struct Visible {};

// Key of the building that a manufacturer, bed or thing belongs to. Index "BuildReference".
struct BuildReferenceComponent {
    std::string Key;
};

// The furnace burn mode in force: on the furnace building, copied to the location.
struct ActualBurnModeComponent {
    FurnaceMode Value{};
};

// The scene handler that tells when the manufacture of a building works.
struct ManufactureScheduleHandlerComponent {
    std::shared_ptr<ILocationManufactureScheduleHandler> Value;
};

// The manufacturer is staffed and working; on a processor, a copy of its manufacturer's flag.
struct WorkComponent {};

// A production cycle has finished.
struct FinishedComponent {};

// Waiting for the next production cycle to start.
struct WaitStartComponent {};

} // namespace game
