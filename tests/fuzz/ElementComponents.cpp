// Element components by their "_l_" type key: a saved element (through the components' converter,
// as boards are read) and a designer list of components, from the same input.
#include "engine/json/Serializer.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/MergeComponentTypes.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "tests/fuzz/ElementConverter.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    game::fuzz::InstallElementConverter();
    const std::string_view text = game::fuzz::Text(data, size);
    auto element = eng::json::Deserialize<game::BoardElementSerializable>(text);
    if (element) {
        const auto dto = element.Value().ToDto();
        (void)eng::json::Serialize(*dto->ToSerializable(),
                                   game::MergeElementSerializationHandler::Settings());
    }
    auto json = eng::json::Deserialize<eng::json::Json>(text);
    if (!json) return 0;
    try {
        const eng::json::Serializer serializer;
        (void)game::MergeComponentTypes::ReadDesignerList(json.Value(), serializer);
    } catch (const std::exception&) {
        // the designer list's read failure (Serializer::Fail), as the asset loader takes it
    }
    return 0;
}
