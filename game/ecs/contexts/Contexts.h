#pragma once
// The registry of a location world's sixteen entity contexts, and the place where the world's
// thirty-four entity indices are created, under the names of ContextIndexNames.h (their typed
// lookups are in indices/ContextsExtensions.h).
// One instance per location; the contexts are read through the members named after them.
//
// A colonist is four entities joined by the colonist's Id (its own, and its stats, status and
// affector entities); destroying the colonist destroys the other three with it, whichever code
// destroys it.
#include <array>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ecs/Context.h"
#include "game/ecs/contexts/AgentContext.h"
#include "game/ecs/contexts/AgentViewContext.h"
#include "game/ecs/contexts/BearContext.h"
#include "game/ecs/contexts/BedContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ColonistsAffectorsContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ColonistsStatsContext.h"
#include "game/ecs/contexts/ColonistsStatusContext.h"
#include "game/ecs/contexts/ContextIndexNames.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourceProcessorContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/contexts/ThingContext.h"
#include "game/ecs/contexts/UpgradeProcessorContext.h"

namespace game {

class Contexts : public ContextIndexNames {
public:
    static constexpr int ContextCount = 16;

    // Creates the contexts in the order below, then their entity indices.
    Contexts();
    ~Contexts();
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    AgentContext agent;
    AgentViewContext agentView;
    BearContext bear;
    BedContext bed;
    BuildingContext building;
    ColonistsContext colonists;
    ColonistsAffectorsContext colonistsAffectors;
    ColonistsStatsContext colonistsStats;
    ColonistsStatusContext colonistsStatus;
    LocationContext location;
    ResourceManufacturerContext resourceManufacturer;
    ResourceProcessorContext resourceProcessor;
    ResourcesBufferContext resourcesBuffer;
    TaskRequestContext taskRequest;
    ThingContext thing;
    UpgradeProcessorContext upgradeProcessor;

    // The sixteen contexts, in the order above.
    const std::array<eng::ecs::Context*, ContextCount> allContexts;

    // Resets each context of allContexts in that order: every entity destroyed, creation indices
    // from 0 again. The game itself never calls it (each location makes its own Contexts).
    void Reset();

private:
    void InitializeEntityIndices();
    void DestroyCompanionsOf(const ColonistsEntity& colonist);

    eng::Connection _colonistDestroyed;
};

} // namespace game
