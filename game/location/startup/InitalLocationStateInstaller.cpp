#include "game/location/startup/InitalLocationStateInstaller.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/save/BufferProgressSaveService.h"
#include "game/foundation/data/DataManager.h"

namespace game {

InitalLocationStateInstaller::InitalLocationStateInstaller(std::shared_ptr<const LocationConfig> config,
                                                           std::shared_ptr<IEcsContext> ecs,
                                                           std::shared_ptr<eng::KeyValueStorage> storage)
    : _config(std::move(config)), _ecs(std::move(ecs)), _storage(std::move(storage)) {}

std::string InitalLocationStateInstaller::FilledKey() const {
    return FilledKeyPrefix + _config->LocationId();
}

std::string InitalLocationStateInstaller::SavedBufferKey() const {
    return std::string(SavedBufferKeyPrefix) + SavedBufferKeySeparator + _config->LocationId();
}

bool InitalLocationStateInstaller::IsFilled() const {
    // Read as the data manager reads an int: a marker in another slot is one line and a copy.
    return DataManager(_storage).GetInt(FilledKey(), 0) == 1;
}

void InitalLocationStateInstaller::SetIsFilled(bool value) {
    _storage->SetInt(FilledKey(), value ? 1 : 0);
    _storage->Save();
}

bool InitalLocationStateInstaller::HasSavedBuffers() const {
    // A damaged text (set aside by the progress load) does not stand for the initial counts.
    return BufferProgressSaveService::HoldsProgress(_storage->GetString(SavedBufferKey(), ""));
}

void InitalLocationStateInstaller::Fill() {
    // Saved progress, applied after the start-up, overwrites the buffers; without it the initial
    // counts must stand, marker or not.
    if (IsFilled() && HasSavedBuffers()) return;
    const ResourcesBufferContext& buffers = ResourcesBufferContextOf(_ecs->Contexts());
    for (const BufferConfig& initial : _config->InitialResourcesCount()) {
        ResourcesBufferEntity* buffer = GetEntityWithResourcesBufferKey(buffers, initial.bufferKey);
        if (!buffer) {
            eng::Log::Error(MissingBufferError, initial.bufferKey);
            continue;
        }
        buffer->Replace<ResourcesCountComponent>(static_cast<double>(initial.count));
    }
    SetIsFilled(true);
}

} // namespace game
