/*
 * Turns a manufacturer's linked processors into lists of saved records, and such lists back into
 * component infos, with one inner list per processor both ways. Serialize checks the links in full
 * before it makes the first record, so a partly saved set cannot come out.
 */
#include "game/ecs/save/ManufactureProcessorsSerializeHandler.h"

namespace game {

std::vector<std::vector<SerializedEcsComponent>>
ManufactureProcessorsSerializeHandler::Serialize(const ResourceManufacturerEntity& manufacturer) {
    if (!manufacturer.Has<ResourceProcessorLinkComponent>()) return {};
    const std::vector<ResourceProcessorEntity*>& processors =
        manufacturer.Get<ResourceProcessorLinkComponent>().Value;
    // One null, disabled or idle link is enough: with three links of which the second is not
    // processing, the first and third are not saved either.
    for (const ResourceProcessorEntity* processor : processors)
        if (!processor || !processor->IsEnabled() || !processor->Is<ProcessingComponent>()) return {};

    ProcessorSerializeHandler handler;
    std::vector<std::vector<SerializedEcsComponent>> saved;
    saved.reserve(processors.size());
    for (const ResourceProcessorEntity* processor : processors)
        saved.push_back(handler.Serialize(*processor));
    return saved;
}

std::vector<std::vector<ComponentInfo>> ManufactureProcessorsSerializeHandler::Deserialize(
    const std::vector<std::vector<SerializedEcsComponent>>& processors) {
    ProcessorSerializeHandler handler;
    std::vector<std::vector<ComponentInfo>> decoded;
    decoded.reserve(processors.size());
    for (const std::vector<SerializedEcsComponent>& records : processors)
        decoded.push_back(handler.Deserialize(records));
    return decoded;
}

} // namespace game
