#pragma once
// IElementsConfigProvider over the asset database. The load starts when the loader is made and
// finishes after the database's load latency (at once with none, or with no App running); every
// GetElementConfig waits for it. Disposing the loader before the load has finished cancels the
// load and the waits.
//
// Element view templates are builders registered in code, so there is nothing to preload or
// release for them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "game/board/model/IElementsConfigProvider.h"
#include "game/foundation/assets/ConfigLoader.h"

namespace game {

class ElementsConfigLoader final : public IElementsConfigProvider, public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<eng::assets::AssetDatabase>;
    explicit ElementsConfigLoader(std::shared_ptr<eng::assets::AssetDatabase> assets);
    ~ElementsConfigLoader() override;
    ElementsConfigLoader(const ElementsConfigLoader&) = delete;
    ElementsConfigLoader& operator=(const ElementsConfigLoader&) = delete;

    eng::async::Task<std::shared_ptr<const BoardElementScriptable>>
    GetElementConfig(std::string elementId) override;
    void Dispose() override;

    [[nodiscard]] bool IsLoaded() const {
        return _loaded.IsCompleted() && !_lifetime.IsCancellationRequested();
    }
    // The loaded element assets, in load order (empty until loaded).
    [[nodiscard]] const std::vector<std::shared_ptr<const BoardElementScriptable>>& Elements() const {
        return _elements;
    }

    static constexpr const char* Label = "config_elements";

private:
    eng::async::Task<> LoadAfter(int frames, eng::async::CancellationToken token);
    eng::async::Task<std::shared_ptr<const BoardElementScriptable>> FindWhenLoaded(std::string elementId);
    // The loaded element of that id, null when there is none.
    [[nodiscard]] std::shared_ptr<const BoardElementScriptable> Find(std::string_view elementId) const;
    void LoadNow();

    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::vector<std::shared_ptr<const BoardElementScriptable>> _elements;
    eng::async::TaskCompletionSource<> _loaded;
    eng::async::CancellationTokenSource _lifetime;
};

// Made in ElementsConfigLoader.cpp.
extern template std::vector<std::shared_ptr<const BoardElementScriptable>>
ConfigLoader::LoadAllWithLabel<BoardElementScriptable>(eng::assets::AssetDatabase& assets,
                                                       std::string_view label);

} // namespace game
