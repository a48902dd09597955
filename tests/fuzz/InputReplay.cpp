// The --input file of pointer actions.
#include "engine/ui/InputReplay.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    const auto actions = eng::InputReplay::Parse(game::fuzz::Text(data, size), "fuzz");
    (void)actions;
    return 0;
}
