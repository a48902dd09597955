#include "game/ecs/context/SimulationFeatures.h"

#include <memory>
#include <utility>

#include "game/ecs/systems/energy/DecrementEnergyUsageSystem.h"
#include "game/ecs/systems/energy/EnergyFromBufferCopySystem.h"

namespace game {

TaskRequestFeature::TaskRequestFeature([[maybe_unused]] Contexts& contexts, eng::di::Container* container,
                                       std::string name)
    : DiFeature(container, std::move(name)) {}

UpgradeProcessingFeature::UpgradeProcessingFeature([[maybe_unused]] Contexts& contexts,
                                                   eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

TimeCalculationFeature::TimeCalculationFeature([[maybe_unused]] Contexts& contexts,
                                               eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

CalculateLocationStarsFeature::CalculateLocationStarsFeature([[maybe_unused]] Contexts& contexts,
                                                             eng::di::Container* container, std::string name)
    : DiFeature(container, std::move(name)) {}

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
