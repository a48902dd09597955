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
struct AddNewColonistComponent {};

// Request: give the colonist with this Id a bed.
struct AssignColonistByBed {
    int64_t ColonistId = 0;
};

// Request: give the colonist a workplace.
struct AssignColonistByManufacture {
    struct Data {
        int64_t ColonistId = 0;
    };
    Data Value;
};

// Report: the colonist has eaten; SatietyDelta is its new satiety level (1 after a full meal).
struct ColonistHaveEaten {
    int64_t ColonistId = 0;
    float SatietyDelta = 0;
};

// Request: change the building's level by deltaLevel, at once when isImmediately. Index
// "RequestBuildingUpgrade", keyed by BuildingKey.
struct RequestBuildingUpgradeComponent {
    struct Data {
        bool isImmediately = false;
        int deltaLevel = 0;
    };
    std::string BuildingKey;
    Data Config;
};

// ---- upgrade processor -------------------------------------------------------------------------

// The change lowers the building's level.
struct DowngradeActionComponent {};

// The change completes without waiting.
struct Immediately {};

// Key of the building whose level changes. Index "TargetBuildingKey".
struct TargetBuildingKey {
    std::string Value;
};

// The change raises the building's level.
struct UpgradeActionComponent {};

// Progress of the change, 0 to 1.
struct UpgradeFactor {
    float Value = 0;
};

// What starting the change took from its building, given back when the change is refused: the free
// power spent on it, and the power requirement taken off while it runs (when there was one).
struct UpgradeSpendingComponent {
    int SpentPower = 0;
    bool HadRequirement = false;
    int Requirement = 0;
};

} // namespace game
