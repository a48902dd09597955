// The five saved texts of the location's settlement (location, buffers, buildings, manufacture,
// colonists), applied by their save services to an entity world of the first location. The first
// byte of an input picks the service; the rest is the stored text.
#include <exception>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/storage/MemoryStorage.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/save/BufferProgressSaveService.h"
#include "game/ecs/save/BuildingsProgressService.h"
#include "game/ecs/save/ColonistsSaveService.h"
#include "game/ecs/save/LocationProgressError.h"
#include "game/ecs/save/LocationSaveService.h"
#include "game/ecs/save/ManufactureProcessSaveService.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

struct World {
    World() {
        eng::assets::AssetDatabase assets(eng::assets::AssetDatabase::DefaultContentRoot());
        config = game::ConfigLoader::Load<game::LocationConfig>(assets, "location-1/LocationConfig");
        if (!config) config = std::make_shared<game::LocationConfig>();
        ecs = std::make_shared<game::EcsContext>(std::make_shared<eng::MemoryStorage>(), nullptr);
        services.push_back(std::make_unique<game::LocationSaveService>(ecs, config));
        services.push_back(std::make_unique<game::BufferProgressSaveService>(ecs, config));
        services.push_back(std::make_unique<game::BuildingsProgressService>(ecs, config));
        services.push_back(std::make_unique<game::ManufactureProcessSaveService>(ecs, config));
        colonists = std::make_unique<game::ColonistsSaveService>(ecs, config, nullptr);
    }
    std::shared_ptr<const game::LocationConfig> config;
    std::shared_ptr<game::EcsContext> ecs;
    std::vector<std::unique_ptr<game::ILocationProgressSerializeService>> services;
    std::unique_ptr<game::ColonistsSaveService> colonists;
};

template <class Service> void Apply(Service& service, std::string text) {
    try {
        service.Apply(text);
        (void)service.Serialize();
    } catch (const game::LocationProgressError&) {
        // a text the service does not take: the expected answer to most inputs
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    static World world;
    if (size == 0) return 0;
    const std::string text(game::fuzz::Text(data + 1, size - 1));
    const size_t which = data[0] % (world.services.size() + 1);
    if (which < world.services.size())
        Apply(*world.services[which], text);
    else
        Apply(*world.colonists, text);
    return 0;
}
