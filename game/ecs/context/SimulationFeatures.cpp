#include "game/ecs/context/SimulationFeatures.h"

#include <memory>
#include <utility>

#include "game/ecs/systems/energy/DecrementEnergyUsageSystem.h"
#include "game/ecs/systems/energy/EnergyFromBufferCopySystem.h"
#include "game/ecs/systems/requests/AssignColonistByBedSystem.h"
#include "game/ecs/systems/requests/AssignColonistByManufactureSystem.h"
#include "game/ecs/systems/requests/BuildingUpgradeSystem.h"
#include "game/ecs/systems/requests/CreateNewColonistByNewPlaceSystem.h"
#include "game/ecs/systems/requests/IncreaseColonistSatietySystem.h"
#include "game/ecs/systems/stars/CalculateActualLevelsCountFromLocation.h"
#include "game/ecs/systems/stars/CalculateMaxLevelsCountFromLocation.h"
#include "game/ecs/systems/stars/CalculateProgressFactorByUpgrades.h"
#include "game/ecs/systems/time/CalculateDayFactorSystem.h"
#include "game/ecs/systems/time/TickDayTimeSystem.h"
#include "game/ecs/systems/upgrades/ApplyUpgradeLevelSystem.h"
#include "game/ecs/systems/upgrades/InitializeUpgradeRequestSystem.h"
#include "game/ecs/systems/upgrades/TickUpgradeSystem.h"

namespace game {

TaskRequestFeature::TaskRequestFeature(Contexts& contexts, eng::di::Container* container,
                                       std::string name)
    : DiFeature(container, std::move(name)) {
    // Requests first: an upgrade processor made here is started and ticked in this frame.
    Add(std::make_unique<BuildingUpgradeSystem>(contexts));
    Add(std::make_unique<CreateNewColonistByNewPlaceSystem>(contexts));
    Add(std::make_unique<AssignColonistByManufactureSystem>(contexts));
    Add(std::make_unique<AssignColonistByBedSystem>(contexts));
    Add(std::make_unique<IncreaseColonistSatietySystem>(contexts));
}

UpgradeProcessingFeature::UpgradeProcessingFeature(Contexts& contexts,
                                                   eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    Add(std::make_unique<InitializeUpgradeRequestSystem>(contexts));
    Add(std::make_unique<TickUpgradeSystem>(contexts));
    Add(std::make_unique<ApplyUpgradeLevelSystem>(contexts));
}

TimeCalculationFeature::TimeCalculationFeature(Contexts& contexts,
                                               eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // Before the temperature and the lights, which read the clock and the day factor.
    Add(std::make_unique<TickDayTimeSystem>(contexts));
    Add(std::make_unique<CalculateDayFactorSystem>(contexts));
}

CalculateLocationStarsFeature::CalculateLocationStarsFeature(Contexts& contexts,
                                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {
    // Right after the upgrades, so a new level is in the sums in the same frame.
    Add(std::make_unique<CalculateMaxLevelsCountFromLocation>(contexts));
    Add(std::make_unique<CalculateActualLevelsCountFromLocation>(contexts));
    Add(std::make_unique<CalculateProgressFactorByUpgrades>(contexts));
}

TemperatureCalculationFeature::TemperatureCalculationFeature([[maybe_unused]] Contexts& contexts,
                                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

LocationLightFeature::LocationLightFeature([[maybe_unused]] Contexts& contexts, eng::di::Container* container,
                                           std::string name)
    : DiFeature(container, std::move(name)) {}

LocationEnergyFeature::LocationEnergyFeature(Contexts& contexts, eng::di::Container* container,
                                             std::string name)
    : DiFeature(container, std::move(name)) {
    // Spending first, so the energy published this frame already has it taken off.
    Add(std::make_unique<DecrementEnergyUsageSystem>(contexts));
    Add(std::make_unique<EnergyFromBufferCopySystem>(contexts));
}

BuildingFeatures::BuildingFeatures([[maybe_unused]] Contexts& contexts, eng::di::Container* container,
                                   std::string name)
    : DiFeature(container, std::move(name)) {}

HostelVisibilityFeature::HostelVisibilityFeature([[maybe_unused]] Contexts& contexts,
                                                 eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

UpgradeBuildingStateFeature::UpgradeBuildingStateFeature([[maybe_unused]] Contexts& contexts,
                                                         eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

Qwe::Qwe([[maybe_unused]] Contexts& contexts, eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

ManufactureFeatures::ManufactureFeatures([[maybe_unused]] Contexts& contexts, eng::di::Container* container,
                                         std::string name)
    : DiFeature(container, std::move(name)) {}

ManufactureViewFeature::ManufactureViewFeature([[maybe_unused]] Contexts& contexts,
                                               eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

ElementsVisibilityFeature::ElementsVisibilityFeature([[maybe_unused]] Contexts& contexts,
                                                     eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

GameResourceGenerationFeature::GameResourceGenerationFeature([[maybe_unused]] Contexts& contexts,
                                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

AgentFeatures::AgentFeatures([[maybe_unused]] Contexts& contexts, eng::di::Container* container,
                             std::string name)
    : DiFeature(container, std::move(name)) {}

ColonistFeatures::ColonistFeatures([[maybe_unused]] Contexts& contexts, eng::di::Container* container,
                                   std::string name)
    : DiFeature(container, std::move(name)) {}

ColonistStatsFeature::ColonistStatsFeature([[maybe_unused]] Contexts& contexts, eng::di::Container* container,
                                           std::string name)
    : DiFeature(container, std::move(name)) {}

ColonistAffectorFeature::ColonistAffectorFeature([[maybe_unused]] Contexts& contexts,
                                                 eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

ColonistStatusFeature::ColonistStatusFeature([[maybe_unused]] Contexts& contexts,
                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

BearFeatures::BearFeatures([[maybe_unused]] Contexts& contexts, eng::di::Container* container,
                           std::string name)
    : DiFeature(container, std::move(name)) {}

PreDestroyManufactureFeatures::PreDestroyManufactureFeatures([[maybe_unused]] Contexts& contexts,
                                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

} // namespace game
