/*
 * Turns the location entity's components into a JSON text and puts such a text back onto the live
 * entity; the handler converts the components and ProgressText the JSON. Both directions look the
 * entity up afresh on each call, so no pointer to it is kept between a save and a load.
 */
#include "game/ecs/save/LocationSaveService.h"

#include <utility>
#include <vector>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/save/ProgressText.h"
#include "game/ecs/save/SerializeHandlers.h"

namespace game {

LocationSaveService::LocationSaveService(std::shared_ptr<IEcsContext> ecsContext,
                                         std::shared_ptr<const LocationConfig> locationConfig)
    : _ecsContext(std::move(ecsContext)), _locationConfig(std::move(locationConfig)) {}

std::string LocationSaveService::Serialize() {
    std::vector<SerializedEcsComponent> records;
    // Without an entity the list stays empty but is still written, because Apply treats a blank
    // text as damaged.
    if (const LocationEntity* location = LocationContextOf(_ecsContext->Contexts()).GetLocationEntity())
        records = LocationEntitySerializeHandler().Serialize(*location);
    return ProgressText::Write(records);
}

void LocationSaveService::Apply(const std::string& data) {
    // Written as a list whenever the key is there, so a blank text or null is a damaged one.
    const std::vector<SerializedEcsComponent> records =
        ProgressText::ReadWritten<std::vector<SerializedEcsComponent>>(data);
    LocationEntitySerializeHandler handler;
    // Decoded before the entity is touched, so a failure here leaves its components as they were.
    const std::vector<ComponentInfo> decoded = handler.Deserialize(records);
    LocationEntity* location = LocationContextOf(_ecsContext->Contexts()).GetLocationEntity();
    if (!location) return;
    LocationEntitySerializeHandler::Replace(*location, decoded);
}

} // namespace game
