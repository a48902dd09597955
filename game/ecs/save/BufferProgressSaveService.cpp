/*
 * Writes the location's resource buffers as one text and puts such a text back on the live
 * entities. Serialize walks the configured buffers, while Apply walks the saved list, so a saved
 * key is looked up even if the configuration does not name it. Both leave the component records to
 * BufferSerializeHandler and find entities by key in the resources buffer context.
 */
#include "game/ecs/save/BufferProgressSaveService.h"

#include <utility>
#include <vector>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/save/LocationProgressRecords.h"
#include "game/ecs/save/ProgressText.h"
#include "game/ecs/save/SerializeHandlers.h"

namespace game {

BufferProgressSaveService::BufferProgressSaveService(std::shared_ptr<IEcsContext> ecsContext,
                                                     std::shared_ptr<const LocationConfig> locationConfig)
    : _ecsContext(std::move(ecsContext)), _locationConfig(std::move(locationConfig)) {}

std::string BufferProgressSaveService::Serialize() {
    BufferProgress progress;
    const ResourcesBufferContainer* buffers = _locationConfig->ResourcesBufferContainer();
    // Without configured buffers the result is still a written record, just with an empty list.
    if (buffers) {
        const ResourcesBufferContext& context = ResourcesBufferContextOf(_ecsContext->Contexts());
        BufferSerializeHandler handler;
        for (const BufferResourceInfo& item : buffers->items) {
            const ResourcesBufferEntity* buffer = GetEntityWithResourcesBufferKey(context, item.key);
            if (!buffer) continue;
            progress.bufferInfos.push_back(BufferInfo{item.key, handler.Serialize(*buffer)});
        }
    }
    return ProgressText::Write(progress);
}

bool BufferProgressSaveService::HoldsProgress(std::string_view text) {
    return ProgressText::HoldsRecord<BufferProgress>(text);
}

void BufferProgressSaveService::Apply(const std::string& data) {
    const std::optional<BufferProgress> progress =
        ProgressText::ReadEntry<BufferProgress>(data, "bufferInfos");

    // Everything is decoded before anything changes, so an unreadable record changes nothing.
    BufferSerializeHandler handler;
    std::vector<std::vector<ComponentInfo>> decoded;
    decoded.reserve(progress->bufferInfos.size());
    for (const BufferInfo& info : progress->bufferInfos)
        decoded.push_back(handler.Deserialize(info.bufferComponents));

    const ResourcesBufferContext& context = ResourcesBufferContextOf(_ecsContext->Contexts());
    // decoded[i] belongs to bufferInfos[i]: the loop above pushes one list per record, an empty
    // one included, so the indices stay in step.
    for (size_t i = 0; i < decoded.size(); ++i) {
        ResourcesBufferEntity* buffer =
            GetEntityWithResourcesBufferKey(context, progress->bufferInfos[i].bufferKey);
        if (!buffer) continue;
        // Only the components named in the record are touched; the buffer keeps its others.
        BufferSerializeHandler::Replace(*buffer, decoded[i]);
    }
}

} // namespace game
