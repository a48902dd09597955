#include "game/board/model/ElementsConfigLoader.h"

#include <string_view>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/core/App.h"
#include "engine/json/Serializer.h"
#include "game/foundation/assets/ConfigLoader.h"

namespace game {

// The elements of the label are read here for all the loads.
template std::vector<std::shared_ptr<const BoardElementScriptable>>
ConfigLoader::LoadAllWithLabel<BoardElementScriptable>(eng::assets::AssetDatabase& assets,
                                                       std::string_view label);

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
    // Loaded: the answer at once, with no flow to wait in (a merge asks for every element it makes).
    if (_loaded.GetTask().IsCompletedSuccessfully())
        return eng::async::Task<std::shared_ptr<const BoardElementScriptable>>::FromResult(Find(elementId));
    return FindWhenLoaded(std::move(elementId));
}

eng::async::Task<std::shared_ptr<const BoardElementScriptable>>
ElementsConfigLoader::FindWhenLoaded(std::string elementId) {
    co_await _loaded.GetTask();
    co_return Find(elementId);
}

std::shared_ptr<const BoardElementScriptable> ElementsConfigLoader::Find(std::string_view elementId) const {
    // ID() without building it for every element: the prefix, then the designer's name.
    const std::string_view prefix = BoardElementScriptable::Prefix;
    if (elementId.size() < prefix.size() || elementId.compare(0, prefix.size(), prefix) != 0) return nullptr;
    const std::string_view name = elementId.substr(prefix.size());
    for (const auto& element : _elements)
        if (element->ElementId == name) return element;
    return nullptr;
}

void ElementsConfigLoader::Dispose() {
    _lifetime.Cancel();
    _loaded.TrySetCanceled();
}

} // namespace game
