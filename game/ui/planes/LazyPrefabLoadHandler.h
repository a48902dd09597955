#pragma once
// A panel view loader that loads on the first GetInstance instead of at construction. A call
// cancelled (or a loader disposed) while its load runs gives the object back and leaves the loader
// idle, so a later call loads again; calls made while a load runs wait for it and get its view.
#include <memory>
#include <string>

#include "game/ui/planes/PanelBases.h"

namespace game {

template <typename TView> class LazyPrefabLoadHandler final : public PrefabLoadHandler<TView> {
public:
    using State = PrefabLoadState<TView>;
    using RootProvider = typename State::RootProvider;
    using InjectAction = typename State::InjectAction;

    LazyPrefabLoadHandler(std::shared_ptr<eng::assets::AssetDatabase> assets, std::string guid,
                          RootProvider rootProvider, InjectAction injectAction)
        : _state(std::make_shared<State>()), _rootProvider(std::move(rootProvider)) {
        _state->assets = std::move(assets);
        _state->guid = std::move(guid);
        _state->injectAction = std::move(injectAction);
    }
    ~LazyPrefabLoadHandler() override { Dispose(); }

    [[nodiscard]] LoadOperationStatus Status() const { return _state->status; }

    eng::async::Task<TView*> GetInstance(eng::async::CancellationToken ct) override {
        if (_state->status != LoadOperationStatus::None || _state->disposed || ct.IsCancellationRequested())
            return State::Wait(_state, ct);
        return Load(_state, _rootProvider ? _rootProvider() : nullptr, ct);
    }

    void Dispose() override { _state->Dispose(); }

private:
    static eng::async::Task<TView*> Load(std::shared_ptr<State> state, eng::GameObject* root,
                                         eng::async::CancellationToken ct) {
        state->status = LoadOperationStatus::Processing;
        if (!state->assets) {
            state->status = LoadOperationStatus::Failed;
            co_return nullptr;
        }
        auto load = state->assets->InstantiateAsync(state->guid, root);
        eng::GameObject* object = co_await load;
        co_return state->Finish(object, ct.IsCancellationRequested());
    }

    std::shared_ptr<State> _state;
    RootProvider _rootProvider;
};

} // namespace game
