#pragma once
// Beds and things shown and hidden by their Visible flag: when their view is linked, and when the
// flag is switched on or off (hidden with their animation).
#include "game/ecs/contexts/BedContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ThingContext.h"
#include "game/ecs/systems/elementsvisibility/ViewVisibilitySystem.h"

namespace game {

class AffectThingVisibilityOnHandlerAdd final : public ViewVisibilitySystem<ThingEntity, ThingViewComponent> {
public:
    explicit AffectThingVisibilityOnHandlerAdd(Contexts& contexts)
        : ViewVisibilitySystem(ThingContextOf(contexts), ViewVisibilityTrigger::ViewAdded, false) {}
};

class AffectBedVisibilityOnHandlerAdd final : public ViewVisibilitySystem<BedEntity, BedViewComponent> {
public:
    explicit AffectBedVisibilityOnHandlerAdd(Contexts& contexts)
        : ViewVisibilitySystem(BedContextOf(contexts), ViewVisibilityTrigger::ViewAdded, false) {}
};

class AffectThingVisibilityOnVisibilityChange final
    : public ViewVisibilitySystem<ThingEntity, ThingViewComponent> {
public:
    explicit AffectThingVisibilityOnVisibilityChange(Contexts& contexts)
        : ViewVisibilitySystem(ThingContextOf(contexts), ViewVisibilityTrigger::VisibilityChanged, false) {}
};

class AffectBedVisibilityOnVisibilityChange final : public ViewVisibilitySystem<BedEntity, BedViewComponent> {
public:
    explicit AffectBedVisibilityOnVisibilityChange(Contexts& contexts)
        : ViewVisibilitySystem(BedContextOf(contexts), ViewVisibilityTrigger::VisibilityChanged, false) {}
};

} // namespace game
