/*
 * Converts single components between JSON and objects through the MergeComponentTypes registry,
 * turning a failed read into a null entry instead of an error. Install puts the converter into the
 * data manager's shared list for reading, while Settings offers it alone.
 */
#include "game/board/model/MergeElementSerializationHandler.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "game/board/model/MergeComponentTypes.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

using Status = eng::json::TypeRegistry<IMergeElementComponent>::ReadStatus;

void MergeElementSerializationHandler::WriteValue(const std::shared_ptr<IMergeElementComponent>& value,
                                                  eng::json::Json& out,
                                                  const eng::json::Serializer& serializer) const {
    if (!value) {
        out = nullptr;
        return;
    }
    MergeComponentTypes::Registry().Write(*value, out, serializer);
}

void MergeElementSerializationHandler::ReadValue(const eng::json::Json& in,
                                                 std::shared_ptr<IMergeElementComponent>& value,
                                                 const eng::json::Serializer& serializer) const {
    auto result = MergeComponentTypes::Registry().Read(in, serializer);
    // An unknown key is the one failure passed over in silence; the others leave a warning with
    // the registry's reason.
    if (result.status != Status::Ok && result.status != Status::UnknownKey)
        eng::Log::Warning(SkippedWarning + result.error);
    // Assigned after a failure too, so the caller's earlier component does not survive a bad
    // entry.
    value = std::move(result.value);
}

bool MergeElementSerializationHandler::Install(IDataManager& dataManager) {
    auto& converters = dataManager.Converters();
    // Matched by type, so repeated installs into one data manager leave a single handler.
    for (const auto& converter : converters)
        if (dynamic_cast<const MergeElementSerializationHandler*>(converter.get())) return false;
    converters.push_back(std::make_shared<MergeElementSerializationHandler>());
    return true;
}

const eng::json::SerializerSettings& MergeElementSerializationHandler::Settings() {
    static const eng::json::SerializerSettings settings(
        {std::make_shared<MergeElementSerializationHandler>()});
    return settings;
}

} // namespace game
