#pragma once
// Every component class that carries a save key, in the order of their keys, and the components
// marked serializable without a key. Keys are unique.
#include "game/ecs/components/BeingComponents.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/ColonistComponents.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/keys/ComponentSerializeKey.h"

namespace game {

using KeyedComponents =
    ComponentTypeList<LastEatTimeComponent,               // "colonist_last_eat_time"
                      SatietyComponent,                   // "colonists_satiety"
                      CriticalStarvingStatusComponent,    // "colonists_status_critical_starving"
                      FrozenStatusComponent,              // "colonists_status_frozen"
                      ExpeditionStatusComponent,          // "colonists_status_going_exp"
                      StarvingStatusComponent,            // "colonists_status_starving"
                      FurnaceBurnModeComponent,           // "furnace_mode"
                      LinkedBedKeyComponent,              // "linked_bed_key"
                      LinkedResourceManufacturerKey,      // "linked_manufacture_key"
                      ViewIdComponent,                    // "linked_view_id"
                      CurrentTimeComponent,               // "location_time"
                      PositionComponent,                  // "position"
                      FreePowerCountComponent,            // "power_count"
                      ResourcesCountComponent,            // "resource_count"
                      RotationComponent,                  // "rotation"
                      DurationComponent,                  // "rp_duration"
                      ReadyFactorComponent,               // "rp_ready_factor"
                      ResourceCountComponent,             // "rp_resource_out_count"
                      ResourceOutComponent,               // "rp_resource_out_key"
                      TargetResourceBufferComponent,      // "rp_target_buffer_key"
                      UpgradeLevelComponent,              // "upgrade_level"
                      UpgradesToNextLevelCountComponent>; // "upgrades_to_next_level"

} // namespace game
