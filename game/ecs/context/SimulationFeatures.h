/*
 * Names the stages of one simulation frame as separate types, so that the root feature can build
 * and order them. Each class is a constructor over DiFeature with no fields or methods of its own,
 * so the list of systems in that constructor is all that sets it apart. The stages work on one
 * shared Contexts object, through which a later stage sees what an earlier one wrote. Changing the
 * order of the stages thus changes which frame a result belongs to, even when no system is
 * touched.
 */
#pragma once
// The simulation features of the location world, in the order in which the root feature runs them
// (the destroy system follows the last one). Each is built with the world's contexts and the
// location container and adds its systems in its constructor (a feature whose systems are not
// built yet holds none).
#include <string>

#include "engine/di/Container.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/extensions/DiFeature.h"

namespace game {

class TaskRequestFeature final : public DiFeature {
public:
    // The container is a plain pointer handed on to DiFeature, while the systems are built from
    // the contexts alone. The default name is ordinary text: renaming the class does not change
    // it.
    TaskRequestFeature(Contexts& contexts, eng::di::Container* container,
                       std::string name = "TaskRequestFeature");
};

class UpgradeProcessingFeature final : public DiFeature {
public:
    UpgradeProcessingFeature(Contexts& contexts, eng::di::Container* container,
                             std::string name = "UpgradeProcessingFeature");
};

// Must come before every stage that reads the clock or the day factor, such as the temperature and
// the lights.
class TimeCalculationFeature final : public DiFeature {
public:
    TimeCalculationFeature(Contexts& contexts, eng::di::Container* container,
                           std::string name = "TimeCalculationFeature");
};

class CalculateLocationStarsFeature final : public DiFeature {
public:
    CalculateLocationStarsFeature(Contexts& contexts, eng::di::Container* container,
                                  std::string name = "CalculateLocationStarsFeature");
};

class TemperatureCalculationFeature final : public DiFeature {
public:
    TemperatureCalculationFeature(Contexts& contexts, eng::di::Container* container,
                                  std::string name = "TemperatureCalculationFeature");
};

class LocationLightFeature final : public DiFeature {
public:
    LocationLightFeature(Contexts& contexts, eng::di::Container* container,
                         std::string name = "LocationLightFeature");
};

class LocationEnergyFeature final : public DiFeature {
public:
    LocationEnergyFeature(Contexts& contexts, eng::di::Container* container,
                          std::string name = "LocationEnergyFeature");
};

// Has to precede ManufactureFeatures, which turns the configuration chosen here into processors.
class BuildingFeatures final : public DiFeature {
public:
    BuildingFeatures(Contexts& contexts, eng::di::Container* container,
                     std::string name = "BuildingFeatures");
};

class HostelVisibilityFeature final : public DiFeature {
public:
    HostelVisibilityFeature(Contexts& contexts, eng::di::Container* container,
                            std::string name = "HostelVisibilityFeature");
};

class UpgradeBuildingStateFeature final : public DiFeature {
public:
    UpgradeBuildingStateFeature(Contexts& contexts, eng::di::Container* container,
                                std::string name = "UpgradeBuildingStateFeature");
};

// Groups ApplyLevelFeature and ApplyMaxLevelFeature, in that order.
class Qwe final : public DiFeature {
public:
    Qwe(Contexts& contexts, eng::di::Container* container, std::string name = "Qwe");
};

class ManufactureFeatures final : public DiFeature {
public:
    ManufactureFeatures(Contexts& contexts, eng::di::Container* container,
                        std::string name = "ManufactureFeatures");
};

class ManufactureViewFeature final : public DiFeature {
public:
    ManufactureViewFeature(Contexts& contexts, eng::di::Container* container,
                           std::string name = "ManufactureViewFeature");
};

// Depends on the marks of HostelVisibilityFeature, so it belongs after it.
class ElementsVisibilityFeature final : public DiFeature {
public:
    ElementsVisibilityFeature(Contexts& contexts, eng::di::Container* container,
                              std::string name = "ElementsVisibilityFeature");
};

class GameResourceGenerationFeature final : public DiFeature {
public:
    GameResourceGenerationFeature(Contexts& contexts, eng::di::Container* container,
                                  std::string name = "GameResourceGenerationFeature");
};

// Has to run before ColonistFeatures and BearFeatures, which follow the agents' places read in
// this stage.
class AgentFeatures final : public DiFeature {
public:
    AgentFeatures(Contexts& contexts, eng::di::Container* container, std::string name = "AgentFeatures");
};

class ColonistFeatures final : public DiFeature {
public:
    ColonistFeatures(Contexts& contexts, eng::di::Container* container,
                     std::string name = "ColonistFeatures");
};

class ColonistStatsFeature final : public DiFeature {
public:
    ColonistStatsFeature(Contexts& contexts, eng::di::Container* container,
                         std::string name = "ColonistStatsFeature");
};

// Runs ahead of ColonistStatusFeature on purpose of the data flow: it consumes the flags of the
// previous frame, so a status always takes effect one frame after it is set.
class ColonistAffectorFeature final : public DiFeature {
public:
    ColonistAffectorFeature(Contexts& contexts, eng::di::Container* container,
                            std::string name = "ColonistAffectorFeature");
};

class ColonistStatusFeature final : public DiFeature {
public:
    ColonistStatusFeature(Contexts& contexts, eng::di::Container* container,
                          std::string name = "ColonistStatusFeature");
};

class BearFeatures final : public DiFeature {
public:
    BearFeatures(Contexts& contexts, eng::di::Container* container, std::string name = "BearFeatures");
};

// Belongs directly before the destroy system. Run after it, this stage could no longer remove a
// manufacturer's processors together with the manufacturer.
class PreDestroyManufactureFeatures final : public DiFeature {
public:
    PreDestroyManufactureFeatures(Contexts& contexts, eng::di::Container* container,
                                  std::string name = "PreDestroyManufactureFeatures");
};

} // namespace game
