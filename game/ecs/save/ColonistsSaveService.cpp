/*
 * Saves each keyed colonist together with its navigation agent and its stats, and restores the
 * three as a unit. Serialize follows the links held by the colonist entity. Apply decodes the
 * whole text first, then finds or creates each colonist in saved order, replaces the components of
 * all three entities and finally moves the navigation object. Failures while decoding throw,
 * whereas a colonist that cannot be created is logged and skipped, so the rest are still restored.
 */
#include "game/ecs/save/ColonistsSaveService.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ColonistsStatsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/save/LocationProgressRecords.h"
#include "game/ecs/save/ProgressText.h"
#include "game/ecs/save/SerializeHandlers.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

namespace {

// One saved colonist after decoding. The three lists stay apart because a ComponentIndex is valid
// only in the context of its own entity class, so an agent's list must not be put on a colonist.
struct DecodedColonist {
    std::vector<ComponentInfo> colonist;
    std::vector<ComponentInfo> agent;
    std::vector<ComponentInfo> stats;
};

// Moves the navigation agent to where its entity now stands.
void PlaceAgent(const AgentEntity& agent) {
    // The components and the navigation object hold the place separately, so replacing the
    // components alone would not move the agent. This has to run after the agent's components were
    // replaced, or it would send the agent to its old place.
    if (!agent.Has<AgentRefComponent>()) return;
    IAgent* navigation = agent.Get<AgentRefComponent>().Value.get();
    if (!navigation) return;
    if (agent.Has<PositionComponent>()) navigation->SetPosition(agent.Get<PositionComponent>().Value);
    if (agent.Has<RotationComponent>()) navigation->SetRotation(agent.Get<RotationComponent>().Value);
}

} // namespace

ColonistsSaveService::ColonistsSaveService(std::shared_ptr<IEcsContext> ecsContext,
                                           std::shared_ptr<const LocationConfig> locationConfig,
                                           std::shared_ptr<IColonistsProvider> colonistsProvider)
    : _ecsContext(std::move(ecsContext)), _locationConfig(std::move(locationConfig)),
      _colonistsProvider(std::move(colonistsProvider)) {}

std::string ColonistsSaveService::Serialize() {
    Contexts& contexts = _ecsContext->Contexts();
    ColonistsProgress progress;
    ColonistSerializeHandler colonistHandler;
    AgentSerializeHandler agentHandler;
    ColonistStatsSerializeHandler statsHandler;
    for (const ColonistsEntity* colonist :
         ColonistsContextOf(contexts).GetGroup(ColonistsMatcher::Key()).GetEntities()) {
        // Both link components are required, but what they lead to may be absent: the colonist is
        // then written with an empty list for that part.
        if (!colonist->Has<LinkedAgent>() || !colonist->Has<LinkedColonistStatsId>()) continue;
        const AgentEntity* agent = colonist->Get<LinkedAgent>().Value;
        const ColonistsStatsEntity* stats =
            GetEntityWithId(ColonistsStatsContextOf(contexts), colonist->Get<LinkedColonistStatsId>().Value);
        ColonistInfo info;
        info.colonistKey = colonist->Get<KeyComponent>().Value;
        info.colonistComponents = colonistHandler.Serialize(*colonist);
        // A disabled agent counts as no agent, here and in Apply.
        if (agent && agent->IsEnabled()) info.agentComponents = agentHandler.Serialize(*agent);
        if (stats) info.statsComponents = statsHandler.Serialize(*stats);
        progress.colonists.push_back(std::move(info));
    }
    return ProgressText::Write(progress);
}

void ColonistsSaveService::Apply(const std::string& data) {
    const std::optional<ColonistsProgress> progress =
        ProgressText::ReadEntry<ColonistsProgress>(data, "colonists");

    // Everything is decoded before anything changes, so an unreadable record creates and changes nothing.
    ColonistSerializeHandler colonistHandler;
    AgentSerializeHandler agentHandler;
    ColonistStatsSerializeHandler statsHandler;
    std::vector<DecodedColonist> decoded;
    decoded.reserve(progress->colonists.size());
    for (const ColonistInfo& info : progress->colonists)
        decoded.push_back(DecodedColonist{colonistHandler.Deserialize(info.colonistComponents),
                                          agentHandler.Deserialize(info.agentComponents),
                                          statsHandler.Deserialize(info.statsComponents)});

    Contexts& contexts = _ecsContext->Contexts();
    int notCreated = 0;
    for (size_t i = 0; i < decoded.size(); ++i) {
        const std::string& key = progress->colonists[i].colonistKey;
        // The lookup runs afresh for each record, so a key saved twice finds the colonist made for
        // its first record, and the second record's components replace those of the first.
        ColonistsEntity* colonist = GetEntityWithKey(ColonistsContextOf(contexts), key);
        if (!colonist && _colonistsProvider) {
            // The provider returns an id, not an entity; an id that leads to no colonist is
            // treated as a failed creation.
            colonist = GetEntityWithId(ColonistsContextOf(contexts), _colonistsProvider->CreateColonist(key));
            if (!colonist) eng::Log::Warning(NotCreatedWarning, key);
        }
        if (!colonist) {
            ++notCreated;
            continue;
        }
        AgentEntity* agent = colonist->Has<LinkedAgent>() ? colonist->Get<LinkedAgent>().Value : nullptr;
        if (agent && !agent->IsEnabled()) agent = nullptr;
        // The stats are found from their side, by the id of the colonist they are linked to, so a
        // new colonist gets the stats entity that belongs to it now.
        ColonistsStatsEntity* stats = colonist->Has<IdComponent>()
                                          ? GetEntityWithLinkedColonistId(ColonistsStatsContextOf(contexts),
                                                                          colonist->Get<IdComponent>().Value)
                                          : nullptr;

        // An empty list changes nothing, so a colonist saved without agent or stats records keeps
        // the current values there.
        ColonistSerializeHandler::Replace(*colonist, decoded[i].colonist);
        if (agent) AgentSerializeHandler::Replace(*agent, decoded[i].agent);
        if (stats) ColonistStatsSerializeHandler::Replace(*stats, decoded[i].stats);
        if (agent) PlaceAgent(*agent);
    }
    // With a provider each failure was already logged by key above; without one this single line
    // gives the count.
    if (notCreated > 0 && !_colonistsProvider) eng::Log::Warning(NoProviderWarning, notCreated);
}

} // namespace game
