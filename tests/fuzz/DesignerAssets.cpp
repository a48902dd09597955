// The designer data loaders: an input is one content file, placed in a copy of the game's content
// (so that its references to other files resolve) and loaded as every designer type in turn,
// references and checks included.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "game/board/generators/GeneratorConfig.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/ElementsChain.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/contracts/KitchenConfig.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/ManufactureScheduleConfig.h"
#include "game/foundation/contracts/ResourcesContainer.h"
#include "game/foundation/contracts/StatusesContainer.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Loader = std::function<void(eng::assets::AssetDatabase&, const std::string&)>;

// Hides the type behind one call signature, so that loaders of unrelated designer types can share
// a vector. What Load returns is dropped: an input that does not load is an ordinary outcome here.
template <typename T> Loader LoaderOf() {
    return [](eng::assets::AssetDatabase& assets, const std::string& address) {
        (void)game::ConfigLoader::Load<T>(assets, address);
    };
}

const std::vector<Loader>& Loaders() {
    using namespace game;
    // Built on the first call and kept for the process. The list is written by hand, so a new
    // designer type is not exercised until it has an entry here.
    static const std::vector<Loader> loaders{
        LoaderOf<LocationConfig>(),          LoaderOf<ResourcesBufferContainer>(),
        LoaderOf<LocationTimeConfigSO>(),    LoaderOf<BuildingsConfig>(),
        LoaderOf<LocationUiConfig>(),        LoaderOf<MainScheduleConfigSO>(),
        LoaderOf<FurnaceStateConfig>(),      LoaderOf<SimpleHostelConfig>(),
        LoaderOf<SimpleManufactureConfig>(), LoaderOf<KitchenConfig>(),
        LoaderOf<TemperatureConfigSO>(),     LoaderOf<SimpleManufactureScheduleConfigSO>(),
        LoaderOf<ResourcesContainer>(),      LoaderOf<RewardIconsProvider>(),
        LoaderOf<StatusesContainer>(),       LoaderOf<StatusConfig>(),
        LoaderOf<LocationSceneSettings>(),   LoaderOf<BoardConfigScriptable>(),
        LoaderOf<BoardElementScriptable>(),  LoaderOf<ElementsChain>(),
        LoaderOf<ChainElementsList>(),       LoaderOf<GeneratorConfigScriptable>(),
        LoaderOf<GeneratorsList>(),          LoaderOf<MergeElementsList>(),
    };
    return loaders;
}

// A copy of the content folder in the temporary folder, removed when the program ends.
struct ContentCopy {
    // The process id in the folder name keeps fuzz processes that run at the same time from
    // overwriting each other's input file.
    ContentCopy()
        : root(std::filesystem::temp_directory_path() / ("thaw-fuzz-content-" + std::to_string(::getpid()))) {
        // A crashed run never reaches the destructor, and process ids come round again. The copy
        // below has no overwrite option, so it would throw on files left by such a run.
        std::filesystem::remove_all(root);
        std::filesystem::copy(eng::assets::AssetDatabase::DefaultContentRoot(), root,
                              std::filesystem::copy_options::recursive);
        // std::ofstream creates no folders; without this one the input file would not open and no
        // input would reach the loaders.
        std::filesystem::create_directories(root / "fuzz");
    }
    ~ContentCopy() {
        // The error_code form is used because an exception leaving a destructor ends the program.
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    std::filesystem::path root;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    // The content is copied once, on the first input; later inputs only replace Input.json.
    static const ContentCopy content;
    {
        // The inner block closes the file, and so flushes it, before a loader opens it. Truncation
        // drops the tail of a longer input that came before.
        std::ofstream file(content.root / "fuzz" / "Input.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::assets::AssetDatabase assets(content.root);
    for (const Loader& load : Loaders())
        load(assets, "fuzz/Input");
    return 0;
}
