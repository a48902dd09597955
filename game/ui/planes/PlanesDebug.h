#pragma once
// The debug console's actions for the building of a shown panel.
//
//   GivePowerHandler   "Building" / "GiveFreePower": one more free power point for the building
//   GiveEnergyHandler  the same, and "Energy" / "GiveFreeEnergy": one more unit of energy
//
// A building key without an entity, or a location without the energy buffer: nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ui/planes/PanelBases.h"

namespace game::Planes_Debug {

class GivePowerHandler : public IDebugger {
public:
    static constexpr const char* BuildingCategory = "Building";
    static constexpr const char* EnergyCategory = "Energy";
    static constexpr const char* EnergyBuffer = "energy-buffer";

    GivePowerHandler(std::shared_ptr<IEcsContext> ecs, std::string buildingIdentifier)
        : _ecs(std::move(ecs)), _buildingIdentifier(std::move(buildingIdentifier)) {}
    ~GivePowerHandler() override { RemoveFromConsole(); }

    void GiveFreePower();
    // Puts the holder's actions in the debug console until RemoveFromConsole.
    void AddToConsole() override;
    void RemoveFromConsole() override;

protected:
    std::shared_ptr<IEcsContext> _ecs;
    std::string _buildingIdentifier;
    std::vector<eng::Connection> _registrations;
};

class GiveEnergyHandler final : public GivePowerHandler {
public:
    using GivePowerHandler::GivePowerHandler;
    void GiveFreeEnergy();
    void AddToConsole() override;
};

} // namespace game::Planes_Debug
