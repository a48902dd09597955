/*
 * Carries out the debug console's resource actions on the running game. Register puts four named
 * actions in the console, and each calls back into this object. The wood actions look up the
 * buffer entity at every press, while gems and the outpost feature go straight to their services.
 */
#include "game/scenes/installers/ResourcesGiver.h"

#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

ResourcesGiver::ResourcesGiver(std::shared_ptr<IEcsContext> ecsContext,
                               std::shared_ptr<IAvailableFeaturesService> features,
                               std::shared_ptr<IGemService> gems)
    : _ecsContext(std::move(ecsContext)), _features(std::move(features)), _gems(std::move(gems)) {}

void ResourcesGiver::ChangeWood(bool add) {
    // Looked up at each call and not kept, so no pointer to an entity outlives the press.
    ResourcesBufferEntity* buffer =
        GetEntityWithResourcesBufferKey(ResourcesBufferContextOf(_ecsContext->Contexts()), WoodBuffer);
    if (!buffer) {
        eng::Log::Warning("No resources buffer {0} on this location", WoodBuffer);
        return;
    }
    // A buffer without a count component counts as holding 0.
    const double current =
        buffer->Has<ResourcesCountComponent>() ? buffer->Get<ResourcesCountComponent>().Value : 0;
    // With 700000 in the buffer, GiveWood leaves 500000 and Add500KWood leaves 1200000.
    buffer->Replace<ResourcesCountComponent>(add ? current + WoodAmount : WoodAmount);
}

void ResourcesGiver::GiveWood() { ChangeWood(false); }
void ResourcesGiver::Add500KWood() { ChangeWood(true); }
void ResourcesGiver::GiveGems() { _gems->AddGems(GemsAmount); }
void ResourcesGiver::MarkOutpostReady() {
    _features->AffectAvailable(FeatureType::Expedition_MainScreen, true);
}

void ResourcesGiver::Register() {
    eng::debug::OptionContainer options(Category);
    options.AddAction("GiveWood", [this] { GiveWood(); });
    options.AddAction("Add500KWood", [this] { Add500KWood(); });
    options.AddAction("GiveGems", [this] { GiveGems(); });
    options.AddAction("MarkOutpostReady", [this] { MarkOutpostReady(); });
    // The actions capture this, so the registration must end before the object does; holding the
    // connection as a member ties the two together.
    _registration = eng::debug::DebugConsole::Add(options);
}

} // namespace game
