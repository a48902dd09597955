/*
 * Injection fetches the group of colonists matched by LinkedBedKey and subscribes Apply to every
 * update, and Apply copies the group's size into the buffer.
 */
#include "game/location/startup/MaxBufferCountByColonistsCountInstaller.h"

#include <utility>

#include "engine/rx/Sources.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

void MaxBufferCountByColonistsCountInstaller::Construct(std::shared_ptr<IEcsContext> ecsContext) {
    // The old subscription ends first, so a second injection never leaves two updates running.
    _everyFrame.Dispose();
    _ecsContext = std::move(ecsContext);
    _colonistsWithBed =
        &ColonistsContextOf(_ecsContext->Contexts()).GetGroup(ColonistsMatcher::LinkedBedKey());
    _everyFrame = eng::rx::EveryUpdate().Subscribe([this](int64_t) { Apply(); });
}

void MaxBufferCountByColonistsCountInstaller::Apply() {
    // Looked up again on each update, so a buffer that appears after injection is still found.
    ResourcesBufferEntity* buffer =
        GetEntityWithResourcesBufferKey(ResourcesBufferContextOf(_ecsContext->Contexts()), bufferKey);
    if (!buffer) return;
    const double colonists = _colonistsWithBed->Count();
    buffer->Replace<MaxResourcesCountComponent>(colonists);
    buffer->Replace<TooMaxResourcesCountComponent>(colonists);
}

} // namespace game
