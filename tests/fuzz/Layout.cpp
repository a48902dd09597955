// Interface layout files (content/ui/...), parsed as the layout templates read them.
#include "game/gui/layout/Layout.h"
#include "engine/json/Serializer.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    auto json = eng::json::Deserialize<eng::json::Json>(game::fuzz::Text(data, size));
    if (!json) return 0;
    try {
        (void)game::Layout::Parse(json.Value(), "fuzz.json");
    } catch (const game::LayoutError&) {
        // a faulty layout: the expected answer to most inputs
    }
    return 0;
}
