#pragma once
// The saved processors of a whole manufacturer: one list of records per processor, in the order of
// the manufacturer's processor links, when every one of them is running; an empty list otherwise
// (and for a manufacturer without processors). No processor component is marked serializable, so a
// running processor's list is empty: what the save keeps is that all of them were running.
#include <vector>

#include "game/ecs/entities/ResourceManufacturerEntity.h"
#include "game/ecs/entities/ResourceProcessorEntity.h"
#include "game/ecs/save/ComponentInfo.h"
#include "game/ecs/save/Handler.h"
#include "game/ecs/save/SerializedEcsComponent.h"

namespace game {

class ManufactureProcessorsSerializeHandler {
public:
    class ProcessorSerializeHandler final : public BaseComponentsSerializer<ResourceProcessorEntity> {};

    [[nodiscard]] std::vector<std::vector<SerializedEcsComponent>>
    Serialize(const ResourceManufacturerEntity& manufacturer);
    // Throws LocationProgressError for a record that cannot be read.
    [[nodiscard]] std::vector<std::vector<ComponentInfo>>
    Deserialize(const std::vector<std::vector<SerializedEcsComponent>>& processors);
};

} // namespace game
