#pragma once
// Components of the task requests (one-shot requests to the simulation, flagged Destroy by the
// system that handles them) and of the upgrade processors (a building level change in progress).
// Both contexts also hold Destroy.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// ---- task request ------------------------------------------------------------------------------

// Request: create a new colonist for a free bed.
struct AddNewColonistComponent {
    static constexpr std::string_view Name = "AddNewColonistComponent";
};

// Request: give the colonist with this Id a bed.
struct AssignColonistByBed {
    static constexpr std::string_view Name = "AssignColonistByBed";
    int64_t ColonistId = 0;
};

// Request: give the colonist a workplace.
struct AssignColonistByManufacture {
    static constexpr std::string_view Name = "AssignColonistByManufacture";
    struct Data {
        int64_t ColonistId = 0;
    };
    Data Value;
};

// Report: the colonist has eaten; SatietyDelta is its new satiety level (1 after a full meal).
struct ColonistHaveEaten {
    static constexpr std::string_view Name = "ColonistHaveEaten";
    int64_t ColonistId = 0;
    float SatietyDelta = 0;
};

// Request: change the building's level by deltaLevel, at once when isImmediately. Index
// "RequestBuildingUpgrade", keyed by BuildingKey.
struct RequestBuildingUpgradeComponent {
    static constexpr std::string_view Name = "RequestBuildingUpgradeComponent";
    struct Data {
        bool isImmediately = false;
        int deltaLevel = 0;
    };
    std::string BuildingKey;
    Data Config;
};

// ---- upgrade processor -------------------------------------------------------------------------

// The change lowers the building's level.
struct DowngradeActionComponent {
    static constexpr std::string_view Name = "DowngradeActionComponent";
};

// The change completes without waiting.
struct Immediately {
    static constexpr std::string_view Name = "Immediately";
};

// Key of the building whose level changes. Index "TargetBuildingKey".
struct TargetBuildingKey {
    static constexpr std::string_view Name = "TargetBuildingKey";
    std::string Value;
};

// The change raises the building's level.
struct UpgradeActionComponent {
    static constexpr std::string_view Name = "UpgradeActionComponent";
};

// Progress of the change, 0 to 1.
struct UpgradeFactor {
    static constexpr std::string_view Name = "UpgradeFactor";
    float Value = 0;
};

// What starting the change took from its building, given back when the change is refused: the free
// power spent on it, and the power requirement taken off while it runs (when there was one).
struct UpgradeSpendingComponent {
    static constexpr std::string_view Name = "UpgradeSpendingComponent";
    int SpentPower = 0;
    bool HadRequirement = false;
    int Requirement = 0;
};

} // namespace game
