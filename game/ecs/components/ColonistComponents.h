#pragma once
// Components of a colonist, which is four entities joined by the colonist's Id: the colonist
// itself, its stats (needs), its statuses and its affectors (speed multipliers). The being
// components they share with the bear and agents are in BeingComponents.h.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/DateTime.h"
#include "engine/json/Codec.h"
#include "game/ecs/components/ContractForwards.h"

namespace game {

// ---- colonist ----------------------------------------------------------------------------------

// The colonist's scene object, added when its view is linked.
struct ColonistComponent {
    std::shared_ptr<IColonist> Value;
};

// Drives the colonist's sleeping, walking and working states and its work id.
struct ColonistStateControllerComponent {
    std::shared_ptr<IColonistStateController> Value;
};

// The colonist moves with its navigation agent; cleared while it lies in its bed.
struct FollowByAgentComponent {};

// The location clock's time of the colonist's last meal. Saved as "colonist_last_eat_time".
struct LastEatTimeComponent {
    static constexpr std::string_view SerializeKey = "colonist_last_eat_time";
    static constexpr bool Serializable = true;
    eng::DateTime Value;
};

// Key of the colonist's bed. Saved as "linked_bed_key"; index "LinkedBedKey".
struct LinkedBedKeyComponent {
    static constexpr std::string_view SerializeKey = "linked_bed_key";
    static constexpr bool Serializable = true;
    std::string Value;
};

// Id of the colonist's stats entity.
struct LinkedColonistStatsId {
    int64_t Value = 0;
};

// Key of the manufacturer where the colonist works. Saved as "linked_manufacture_key"; index
// "LinkedResourceManufacturerKey".
struct LinkedResourceManufacturerKey {
    static constexpr std::string_view SerializeKey = "linked_manufacture_key";
    static constexpr bool Serializable = true;
    std::string Value;
};

// ---- stats (also Destroy, Id, LinkedColonistId) -------------------------------------------------

// How fed the colonist is, 0 to 1. Saved as "colonists_satiety", under the field name "Value".
struct SatietyComponent {
    static constexpr std::string_view SerializeKey = "colonists_satiety";
    static constexpr bool Serializable = true;
    float Value = 0;
};

// The colonist's body temperature, taken over from the location.
struct TemperatureComponent {
    float Value = 0;
};

// ---- statuses (also LinkedColonistId); flags, none of them written by the save -------------------

// Satiety at or below the critical threshold.
struct CriticalStarvingStatusComponent {
    static constexpr std::string_view SerializeKey = "colonists_status_critical_starving";
    static constexpr bool Serializable = true;
};

// The colonist is eating (serializable, but without a key).
struct EatingStatusComponent {
    static constexpr bool Serializable = true;
};

// The colonist is going on an expedition.
struct ExpeditionStatusComponent {
    static constexpr std::string_view SerializeKey = "colonists_status_going_exp";
    static constexpr bool Serializable = true;
};

// The colonist is frozen.
struct FrozenStatusComponent {
    static constexpr std::string_view SerializeKey = "colonists_status_frozen";
    static constexpr bool Serializable = true;
};

// The colonist is asleep (serializable, but without a key).
struct SleepingStatusComponent {
    static constexpr bool Serializable = true;
};

// Satiety at or below the starving threshold.
struct StarvingStatusComponent {
    static constexpr std::string_view SerializeKey = "colonists_status_starving";
    static constexpr bool Serializable = true;
};

// ---- affectors (also LinkedColonistId) ----------------------------------------------------------
// The dictionaries are changed in place by the status systems (an entry per status configuration
// name), so no component event follows those changes.

// Production multipliers; the colonist's workplace gets their product as its count multiplier.
struct ColonistManufactureAffectorComponent {
    std::map<std::string, float> Affectors;
};

// Movement-speed multipliers; the colonist's agent gets its default speed times their product.
struct ColonistMovementSpeedAffectorComponent {
    std::map<std::string, float> Affectors;
};

} // namespace game

template <> struct eng::json::Codec<game::LastEatTimeComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::LastEatTimeComponent::Value));
};
template <> struct eng::json::Codec<game::LinkedBedKeyComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::LinkedBedKeyComponent::Value));
};
template <> struct eng::json::Codec<game::LinkedResourceManufacturerKey> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::LinkedResourceManufacturerKey::Value));
};
template <> struct eng::json::Codec<game::SatietyComponent> {
    static constexpr auto Fields = std::make_tuple(eng::json::Field("Value", &game::SatietyComponent::Value));
};
// A status flag is written as an empty object.
template <> struct eng::json::Codec<game::CriticalStarvingStatusComponent> {
    static constexpr auto Fields = std::make_tuple();
};
template <> struct eng::json::Codec<game::EatingStatusComponent> {
    static constexpr auto Fields = std::make_tuple();
};
template <> struct eng::json::Codec<game::ExpeditionStatusComponent> {
    static constexpr auto Fields = std::make_tuple();
};
template <> struct eng::json::Codec<game::FrozenStatusComponent> {
    static constexpr auto Fields = std::make_tuple();
};
template <> struct eng::json::Codec<game::SleepingStatusComponent> {
    static constexpr auto Fields = std::make_tuple();
};
template <> struct eng::json::Codec<game::StarvingStatusComponent> {
    static constexpr auto Fields = std::make_tuple();
};
