#pragma once
// The JSON converter of element components (std::shared_ptr<IMergeElementComponent>): every entry
// of a saved element's "Components" goes through it.
//
// Reading picks the class by the entry's "_l_" key and fills it from the entry. An entry that cannot
// become a component stays in the list as an empty (null) entry, and the rest of the board reads
// normally:
//   - a key that names no component class: quietly (a component of another build, say);
//   - no "_l_", a value that is not an object (null too), a field of the wrong shape: with a warning.
// Writing puts "_l_" first, then the class's saved fields; an empty entry is written as null.
//
// The progress data manager reads saved boards with its shared settings, so this converter has to
// be among them (Install) before the first board is read.
#include <memory>

#include "engine/json/Converter.h"
#include "engine/json/SerializerSettings.h"
#include "game/board/model/IMergeElementComponent.h"

namespace game {

class IDataManager;

class MergeElementSerializationHandler final
    : public eng::json::Converter<std::shared_ptr<IMergeElementComponent>> {
public:
    void WriteValue(const std::shared_ptr<IMergeElementComponent>& value, eng::json::Json& out,
                    const eng::json::Serializer& serializer) const override;
    void ReadValue(const eng::json::Json& in, std::shared_ptr<IMergeElementComponent>& value,
                   const eng::json::Serializer& serializer) const override;

    // Adds a handler to the data manager's shared converters unless one is there; true when added.
    static bool Install(IDataManager& dataManager);
    // Settings holding only this converter: what boards are written with.
    [[nodiscard]] static const eng::json::SerializerSettings& Settings();

    static constexpr const char* SkippedWarning = "Merge element component skipped: ";
};

} // namespace game
