#include "game/board/model/ElementsConfigLoader.h"

#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/core/App.h"
#include "game/foundation/contracts/ConfigLoader.h"

namespace game {

ElementsConfigLoader::ElementsConfigLoader(std::shared_ptr<eng::assets::AssetDatabase> assets)
    : _assets(std::move(assets)) {
    const int frames = _assets->LatencyFrames();
    if (frames <= 0 || !eng::App::HasCurrent())
        LoadNow();
    else
        eng::async::Forget(LoadAfter(frames, _lifetime.Token()));
}

ElementsConfigLoader::~ElementsConfigLoader() { Dispose(); }

eng::async::Task<> ElementsConfigLoader::LoadAfter(int frames, eng::async::CancellationToken token) {
    // Cancelled by Dispose: the wait throws and this object is not touched again.
    co_await eng::async::Frames(frames, token);
    LoadNow();
}

void ElementsConfigLoader::LoadNow() {
    _elements = ConfigLoader::LoadAllWithLabel<BoardElementScriptable>(*_assets, Label);
    _loaded.TrySetResult();
}

eng::async::Task<std::shared_ptr<const BoardElementScriptable>>
ElementsConfigLoader::GetElementConfig(std::string elementId) {
    co_await _loaded.GetTask();
    for (const auto& element : _elements)
        if (element->ID() == elementId) co_return element;
    co_return nullptr;
}

void ElementsConfigLoader::Dispose() {
    _lifetime.Cancel();
    _loaded.TrySetCanceled();
}

} // namespace game
