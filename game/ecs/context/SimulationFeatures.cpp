/*
 * Fills the features of the location world with their systems, which fixes the order of work
 * inside one simulation frame. Each constructor passes the container and the name to DiFeature,
 * then adds systems built over the same Contexts, and they run in the order of the Add calls. No
 * system is handed another one here: what one writes into the contexts is met by those after it in
 * the same frame and by those before it in the next. Moving a line therefore still compiles, but
 * can make an effect a frame late.
 */
#include "game/ecs/context/SimulationFeatures.h"

#include <memory>
#include <utility>

#include "game/ecs/systems/agents/AgentSystems.h"
#include "game/ecs/systems/buildings/ApplyActualFurnaceConfigByModeChange.h"
#include "game/ecs/systems/buildings/ApplyActualManufactureConfigByLevel.h"
#include "game/ecs/systems/buildings/CalculateActualBurnModeSystem.h"
#include "game/ecs/systems/buildings/MarkVisibleBuildingManufacturesSystem.h"
#include "game/ecs/systems/buildings/SetBuildingUpgradeCostSystem.h"
#include "game/ecs/systems/colonists/ColonistNeedsSystems.h"
#include "game/ecs/systems/elementsvisibility/AffectElementVisibilitySystems.h"
#include "game/ecs/systems/energy/DecrementEnergyUsageSystem.h"
#include "game/ecs/systems/energy/EnergyFromBufferCopySystem.h"
#include "game/ecs/systems/generation/ResourceGenerationSystems.h"
#include "game/ecs/systems/hostelvisibility/MarkVisibleBedSystem.h"
#include "game/ecs/systems/levelviews/LevelViewSystems.h"
#include "game/ecs/systems/lights/ApplyLightConfigsSystem.h"
#include "game/ecs/systems/manufacture/ManufactureCycleSystems.h"
#include "game/ecs/systems/manufacture/ManufactureProcessorSystems.h"
#include "game/ecs/systems/manufacture/ResourceProductionCalculationSystem.h"
#include "game/ecs/systems/manufactureview/ManufactureViewSystems.h"
#include "game/ecs/systems/movement/ColonistMovementSystems.h"
#include "game/ecs/systems/requests/AssignColonistByBedSystem.h"
#include "game/ecs/systems/requests/AssignColonistByManufactureSystem.h"
#include "game/ecs/systems/requests/BuildingUpgradeSystem.h"
#include "game/ecs/systems/requests/CreateNewColonistByNewPlaceSystem.h"
#include "game/ecs/systems/requests/IncreaseColonistSatietySystem.h"
#include "game/ecs/systems/stars/CalculateActualLevelsCountFromLocation.h"
#include "game/ecs/systems/stars/CalculateMaxLevelsCountFromLocation.h"
#include "game/ecs/systems/stars/CalculateProgressFactorByUpgrades.h"
#include "game/ecs/systems/temperature/TemperatureSystems.h"
#include "game/ecs/systems/time/CalculateDayFactorSystem.h"
#include "game/ecs/systems/time/TickDayTimeSystem.h"
#include "game/ecs/systems/upgrades/ApplyUpgradeLevelSystem.h"
#include "game/ecs/systems/upgrades/InitializeUpgradeRequestSystem.h"
#include "game/ecs/systems/upgrades/TickUpgradeSystem.h"
#include "game/ecs/systems/upgradestate/BuildingViewSystems.h"
#include "game/ecs/systems/upgradestate/ProcessRecalculatePowerBetweenSameClassBuildings.h"
#include "game/ecs/systems/upgradestate/UpgradeFlagSystems.h"

namespace game {

// The name is moved into the base class, so the body must not read it afterwards; the same goes
// for the constructors below.
TaskRequestFeature::TaskRequestFeature(Contexts& contexts, eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // Requests first: an upgrade processor made here is started and ticked in this frame.
    Add(std::make_unique<BuildingUpgradeSystem>(contexts));
    // Stands before both assigning systems, so a colonist made for a new place already exists when
    // they run in this frame.
    Add(std::make_unique<CreateNewColonistByNewPlaceSystem>(contexts));
    Add(std::make_unique<AssignColonistByManufactureSystem>(contexts));
    Add(std::make_unique<AssignColonistByBedSystem>(contexts));
    Add(std::make_unique<IncreaseColonistSatietySystem>(contexts));
}

UpgradeProcessingFeature::UpgradeProcessingFeature(Contexts& contexts, eng::di::Container* container,
                                                   std::string name)
    : DiFeature(container, std::move(name)) {
    // A processor requested in frame 10 is started here and gets its first tick from the next
    // system, still in frame 10. With the two swapped, that first tick would wait until frame 11.
    Add(std::make_unique<InitializeUpgradeRequestSystem>(contexts));
    Add(std::make_unique<TickUpgradeSystem>(contexts));
    // Last of the three, so an upgrade whose time runs out in this frame's tick can have its level
    // applied at once; the star sums and the building features further on then meet the new level.
    Add(std::make_unique<ApplyUpgradeLevelSystem>(contexts));
}

TimeCalculationFeature::TimeCalculationFeature(Contexts& contexts, eng::di::Container* container,
                                               std::string name)
    : DiFeature(container, std::move(name)) {
    // Before the temperature and the lights, which read the clock and the day factor.
    Add(std::make_unique<TickDayTimeSystem>(contexts));
    // Stays behind the clock's tick: put before it, the factor would belong to the time of the
    // previous frame while the temperature already used the new one.
    Add(std::make_unique<CalculateDayFactorSystem>(contexts));
}

CalculateLocationStarsFeature::CalculateLocationStarsFeature(Contexts& contexts,
                                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // Right after the upgrades, so a new level is in the sums in the same frame.
    Add(std::make_unique<CalculateMaxLevelsCountFromLocation>(contexts));
    Add(std::make_unique<CalculateActualLevelsCountFromLocation>(contexts));
    // Follows both counts, so that a factor drawn from them never mixes a new level count with an
    // old maximum.
    Add(std::make_unique<CalculateProgressFactorByUpgrades>(contexts));
}

TemperatureCalculationFeature::TemperatureCalculationFeature(Contexts& contexts,
                                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // After the clock: the temperature of this frame's minute, then its whole degrees to the provider.
    Add(std::make_unique<TemperatureCalculateSystem>(contexts));
    // Has to follow the calculation, or the provider would be given the degrees of the frame
    // before.
    Add(std::make_unique<TemperatureApplySystem>(contexts));
}

LocationLightFeature::LocationLightFeature(Contexts& contexts, eng::di::Container* container,
                                           std::string name)
    : DiFeature(container, std::move(name)) {
    // Needs the day factor of this frame, so this feature has to run after TimeCalculationFeature.
    Add(std::make_unique<ApplyLightConfigsSystem>(contexts));
}

LocationEnergyFeature::LocationEnergyFeature(Contexts& contexts, eng::di::Container* container,
                                             std::string name)
    : DiFeature(container, std::move(name)) {
    // Spending first, so the energy published this frame already has it taken off.
    Add(std::make_unique<DecrementEnergyUsageSystem>(contexts));
    // With 100 in the buffer and 3 spent this frame, this publishes 97. Placed before the spending
    // it would publish 100, and what the rest of the game sees would trail by a frame.
    Add(std::make_unique<EnergyFromBufferCopySystem>(contexts));
}

BuildingFeatures::BuildingFeatures(Contexts& contexts, eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // Before the manufacture features: a new level's recipes become processors in the same frame.
    Add(std::make_unique<ApplyActualManufactureConfigByLevel>(contexts));
    Add(std::make_unique<MarkVisibleBuildingManufacturesSystem>(contexts));
    Add(std::make_unique<ApplyActualFurnaceConfigByModeChange>(contexts));
    // Runs after the system for a mode change, so when the mode and the level change in the same
    // frame, the level's pass comes second. No include above is named after this class.
    Add(std::make_unique<ApplyActualFurnaceConfigByLevelChange>(contexts));
    // Kept behind both furnace configuration systems, so the burn mode is worked out once they
    // have dealt with this frame's changes.
    Add(std::make_unique<CalculateActualBurnModeSystem>(contexts));
    Add(std::make_unique<SetFurnaceBuildingUpgradeCostSystem>(contexts));
    Add(std::make_unique<SetHostelBuildingUpgradeCostSystem>(contexts));
    Add(std::make_unique<SetManufactureBuildingUpgradeCostSystem>(contexts));
}

// Only marks are set at this point; ElementsVisibilityFeature, later in the frame, carries them
// over to beds and things. If it ran first, a bed marked now would change on screen one frame
// later.
HostelVisibilityFeature::HostelVisibilityFeature(Contexts& contexts, eng::di::Container* container,
                                                 std::string name)
    : DiFeature(container, std::move(name)) {
    Add(std::make_unique<MarkVisibleBedSystem>(contexts));
    Add(std::make_unique<MarkVisibleThingsHostelSystem>(contexts));
    Add(std::make_unique<MarkVisibleThingsBuildingManufactureSystem>(contexts));
}

// The chain goes from conditions to marks, then to checks, and ends with animations. A system
// moved ahead of one whose flag it reads would work with that flag as the previous frame left it.
UpgradeBuildingStateFeature::UpgradeBuildingStateFeature(Contexts& contexts, eng::di::Container* container,
                                                         std::string name)
    : DiFeature(container, std::move(name)) {
    // Each reads the flags the ones before it wrote in this frame.
    Add(std::make_unique<SetLevelUpBuildingConditionSystem>(contexts));
    Add(std::make_unique<MarkBuildFullyUpgradeSystem>(contexts));
    Add(std::make_unique<MarkBuildReadyForUpgradeSystem>(contexts));
    Add(std::make_unique<CheckSimpleManufactureCanBeUpgradeByPowerSystem>(contexts));
    Add(std::make_unique<CheckSimpleManufactureCanBeUpgradeSystemByLevel>(contexts));
    // Paired with the next system: this one answers a change of visibility, the other a view
    // handler that is added when the visibility may already be settled. Dropping either leaves one
    // order of these two events without its animation.
    Add(std::make_unique<ProcessBuildAnimationOnChangeVisibilitySystem>(contexts));
    Add(std::make_unique<ProcessBuildAnimationOnAddViewHandlerSystem>(contexts));
    // Placed between the checks and the last two animation systems. Whatever it changes is met by
    // those two in this frame, but by the checks by power and by level above only in the next.
    Add(std::make_unique<ProcessRecalculatePowerBetweenSameClassBuildings>(contexts));
    Add(std::make_unique<ProcessReadyToUpgradeAnimationSystem>(contexts));
    Add(std::make_unique<ProcessUpgradeAnimationSystem>(contexts));
}

Qwe::Qwe(Contexts& contexts, eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    Add(std::make_unique<ApplyLevelFeature>(contexts));
    Add(std::make_unique<ApplyMaxLevelFeature>(contexts));
}

ManufactureFeatures::ManufactureFeatures(Contexts& contexts, eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // The processors follow the work configuration first, then a finished cycle delivers and the
    // next one starts, and the rates are worked out over the state the frame left.
    Add(std::make_unique<ApplyWorkConfigSystem>(contexts));
    // A processor made here is already present for the remaining systems, so it can be marked and
    // started in the frame in which it is created.
    Add(std::make_unique<CreateManufactureProcessorSystem>(contexts));
    Add(std::make_unique<UpdateWorldIdManufactureProcessorSystem>(contexts));
    Add(std::make_unique<MarkProcessorsAsWorked>(contexts));
    Add(std::make_unique<MarkManufactureAsReadySystem>(contexts));
    // Delivery comes before the start below, so the output of the finished cycle is out before the
    // next cycle begins. A manufacture found ready in frame 10 can deliver and start again within
    // frame 10.
    Add(std::make_unique<PutResourcesToBufferFromManufactureExecuteSystem>(contexts));
    Add(std::make_unique<MarkManufactureReadyToProcessSystem>(contexts));
    Add(std::make_unique<StartProcessManufactureSystem>(contexts));
    Add(std::make_unique<ResourceProductionCalculationSystem>(contexts));
}

ManufactureViewFeature::ManufactureViewFeature(Contexts& contexts, eng::di::Container* container,
                                               std::string name)
    : DiFeature(container, std::move(name)) {
    Add(std::make_unique<SendVisibleManufactureEventSystem>(contexts));
    Add(std::make_unique<AffectViewVisibleSystem>(contexts));
}

ElementsVisibilityFeature::ElementsVisibilityFeature(Contexts& contexts, eng::di::Container* container,
                                                     std::string name)
    : DiFeature(container, std::move(name)) {
    // The two systems for added handlers run before the two for changed visibility. Both kinds are
    // needed, since a handler can arrive after the last change and would otherwise not hear of it.
    Add(std::make_unique<AffectThingVisibilityOnHandlerAdd>(contexts));
    Add(std::make_unique<AffectBedVisibilityOnHandlerAdd>(contexts));
    Add(std::make_unique<AffectThingVisibilityOnVisibilityChange>(contexts));
    Add(std::make_unique<AffectBedVisibilityOnVisibilityChange>(contexts));
}

// Time gained here comes after this frame's check for finished cycles. A cycle that fills up in
// frame 10 is thus found ready by ManufactureFeatures in frame 11.
GameResourceGenerationFeature::GameResourceGenerationFeature(Contexts& contexts,
                                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // After the manufacture features: a cycle started this frame already gains this frame's time.
    Add(std::make_unique<StartIterationResourceProcessing>(contexts));
    Add(std::make_unique<CalculateResourceProcessingFactorSystem>(contexts));
    Add(std::make_unique<IncrementResourceCountSystem>(contexts));
}

AgentFeatures::AgentFeatures(Contexts& contexts, eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // Speed and destination changes first, then the agents' real places are read back; a removed
    // destination ends with the agent sent to the place just read, so it rests where it stands.
    Add(std::make_unique<AgentApplyMaxSpeedSystem>(contexts));
    Add(std::make_unique<RemoveDestinationSystem>(contexts));
    Add(std::make_unique<StartAgentMotionToDestinationSystem>(contexts));
    // The colonist and bear features follow the places read here, so they must run later in the
    // frame. Each pass over AgentMotion replaces its Read() and SpeedChanged() lists; a follower
    // that skips a frame misses the moves listed in it.
    Add(std::make_unique<AgentFollowNavMeshSystem>(contexts));
    // Relies on the place just read. If an agent walked from 4.0 to 4.1 this frame, it is told to
    // rest at 4.1; run before the reading, this would send it back to 4.0.
    Add(std::make_unique<RemoveNavMeshDestinationSystem>(contexts));
}

ColonistFeatures::ColonistFeatures(Contexts& contexts, eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // Takes over the agent's place first, so that the position and rotation systems at the end
    // show this frame's place and not the last one.
    Add(std::make_unique<ColonistFollowAgentSystem>(contexts));
    Add(std::make_unique<AgentVelocityApplyByNavigationSystem>(contexts));
    Add(std::make_unique<PositionApplySystem>(contexts));
    Add(std::make_unique<RotationApplySystem>(contexts));
}

ColonistStatsFeature::ColonistStatsFeature(Contexts& contexts, eng::di::Container* container,
                                           std::string name)
    : DiFeature(container, std::move(name)) {
    Add(std::make_unique<ColonistTemperatureSystem>(contexts));
}

ColonistAffectorFeature::ColonistAffectorFeature(Contexts& contexts, eng::di::Container* container,
                                                 std::string name)
    : DiFeature(container, std::move(name)) {
    // The status flags set by the status feature of the frame before become table entries, and the
    // tables speed and output, in this frame.
    Add(std::make_unique<CheckColonistFrozenSystem>(contexts));
    Add(std::make_unique<CheckColonistStarvingSystem>(contexts));
    Add(std::make_unique<CheckColonistCriticalStarvingSystem>(contexts));
    // Stands below all three checks: above any of them, the speed would miss that check's table
    // entry for a frame. AgentFeatures has already run by now, so AgentApplyMaxSpeedSystem can
    // pass a new speed on in the next frame at the earliest.
    Add(std::make_unique<ColonistAffectMovementSystem>(contexts));
    Add(std::make_unique<ColonistAffectManufactureSystem>(contexts));
}

ColonistStatusFeature::ColonistStatusFeature(Contexts& contexts, eng::di::Container* container,
                                             std::string name)
    : DiFeature(container, std::move(name)) {
    // A flag set here in frame 10 is turned into a table entry by ColonistAffectorFeature in frame
    // 11, because that feature has already run in this frame.
    Add(std::make_unique<ColonistFrozenAffectorSystem>(contexts));
    Add(std::make_unique<ColonistStarvingAffectorSystem>(contexts));
}

BearFeatures::BearFeatures(Contexts& contexts, eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // Same pattern as the colonists: the agent's place is taken over before the position and the
    // rotation are applied.
    Add(std::make_unique<BearFollowAgentSystem>(contexts));
    Add(std::make_unique<BearPositionApplySystem>(contexts));
    Add(std::make_unique<BearRotationApplySystem>(contexts));
}

PreDestroyManufactureFeatures::PreDestroyManufactureFeatures(Contexts& contexts,
                                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // Just before the destroy system: a manufacturer's processors go in the same frame as it.
    Add(std::make_unique<DestroyManufactureProcessorSystem>(contexts));
}

} // namespace game
