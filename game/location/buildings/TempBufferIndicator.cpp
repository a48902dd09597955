/*
 * Looks the buffer up by its key on every frame and writes the result to the label, so a buffer
 * that appears, changes or goes away shows without a subscription.
 */
#include "game/location/buildings/TempBufferIndicator.h"

#include <cstdio>

#include "engine/ui/Text.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

void TempBufferIndicator::Construct(std::shared_ptr<IEcsContext> ecsContext) {
    _ecsContext = std::move(ecsContext);
}

std::string TempBufferIndicator::LabelText() const {
    if (!_ecsContext) return MissingText;
    const ResourcesBufferEntity* buffer =
        GetEntityWithResourcesBufferKey(ResourcesBufferContextOf(_ecsContext->Contexts()), bufferKey);
    if (!buffer) return MissingText;
    // A buffer without these components still gets a text: with neither, the label reads ":0.0".
    const std::string resource =
        buffer->Has<ResourceKeyComponent>() ? buffer->Get<ResourceKeyComponent>().ResourceId : std::string();
    const double count =
        buffer->Has<ResourcesCountComponent>() ? buffer->Get<ResourcesCountComponent>().Value : 0;
    char value[64];
    // Rounds to one decimal, so 12.46 shows as 12.5; a text too long for the array is cut.
    std::snprintf(value, sizeof value, "%.1f", count);
    return resource + ":" + value;
}

void TempBufferIndicator::Update() {
    if (eng::Text* text = label.Get()) text->SetText(LabelText());
}

} // namespace game
