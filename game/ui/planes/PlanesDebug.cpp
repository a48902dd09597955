/*
 * Each action looks its entity up at the moment it runs and replaces a count component with a
 * value one higher; the console registrations are kept so that they can be disconnected together.
 */
#include "game/ui/planes/PlanesDebug.h"

#include "engine/debug/DebugConsole.h"
#include "engine/debug/OptionContainer.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game::Planes_Debug {

void GivePowerHandler::GiveFreePower() {
    if (!_ecs) return;
    BuildingEntity* building = GetEntityWithKey(BuildingContextOf(_ecs->Contexts()), _buildingIdentifier);
    if (!building) return;
    // Get needs the component to be there, so a building without one starts at 0 and has 1 after
    // the first use.
    if (!building->Has<FreePowerCountComponent>()) building->Replace<FreePowerCountComponent>(0);
    building->Replace<FreePowerCountComponent>(building->Get<FreePowerCountComponent>().Value + 1);
}

void GivePowerHandler::AddToConsole() {
    // A second call first takes the earlier actions out, so none is listed twice.
    RemoveFromConsole();
    eng::debug::OptionContainer options(BuildingCategory);
    options.AddAction("GiveFreePower", [this] { GiveFreePower(); });
    _registrations.push_back(eng::debug::DebugConsole::Add(options));
}

void GivePowerHandler::RemoveFromConsole() {
    for (eng::Connection& registration : _registrations)
        registration.Disconnect();
    _registrations.clear();
}

void GiveEnergyHandler::GiveFreeEnergy() {
    if (!_ecs) return;
    ResourcesBufferEntity* buffer =
        GetEntityWithResourcesBufferKey(ResourcesBufferContextOf(_ecs->Contexts()), EnergyBuffer);
    if (!buffer) return;
    const double count =
        buffer->Has<ResourcesCountComponent>() ? buffer->Get<ResourcesCountComponent>().Value : 0;
    buffer->Replace<ResourcesCountComponent>(count + 1);
}

void GiveEnergyHandler::AddToConsole() {
    // The base call has to come first: it begins by removing every registration, and would take
    // the energy action out again if that were added before it.
    GivePowerHandler::AddToConsole();
    eng::debug::OptionContainer options(EnergyCategory);
    options.AddAction("GiveFreeEnergy", [this] { GiveFreeEnergy(); });
    _registrations.push_back(eng::debug::DebugConsole::Add(options));
}

} // namespace game::Planes_Debug
