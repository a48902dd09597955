// The progress data manager's typed reads of a stored value. The first byte of an input picks the
// slot the value is stored in (text, integer or float); the rest is the value.
#include <cstring>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    if (size == 0) return 0;
    const std::string_view value = game::fuzz::Text(data + 1, size - 1);
    auto storage = std::make_shared<eng::MemoryStorage>();
    constexpr const char* Key = "k";
    switch (data[0] % 3) {
    case 0:
        storage->SetString(Key, value);
        break;
    case 1: {
        int number = 0;
        std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
        storage->SetInt(Key, number);
        break;
    }
    default: {
        float number = 0;
        std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
        storage->SetFloat(Key, number);
        break;
    }
    }
    const game::DataManager manager(storage);
    (void)manager.GetBool(Key, true);
    (void)manager.GetInt(Key, 7);
    (void)manager.GetLong(Key, 7);
    (void)manager.GetFloat(Key, 7);
    (void)manager.GetString(Key, "default");
    (void)manager.GetDateTime(Key);
    (void)manager.GetObject<eng::json::Json>(Key);
    (void)manager.GetObject<std::vector<std::string>>(Key);
    (void)manager.GetObject<std::vector<int64_t>>(Key);
    return 0;
}
