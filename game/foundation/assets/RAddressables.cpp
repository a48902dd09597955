/*
 * Starts template instantiations in the background and reports each outcome through a wrapper
 * handle. The overloads reduce their arguments to a key and a cancellation token for Start, which
 * creates the wrapper, links it to the token and launches Load. Load then either hands the new
 * instance to the wrapper, gives it back because nobody wants it any more, or ends the wrapper
 * without one.
 */
#include "game/foundation/assets/RAddressables.h"

#include <exception>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace game {

RAddressables::RAddressables(std::shared_ptr<eng::assets::AssetDatabase> assets)
    : _assets(std::move(assets)) {}

std::shared_ptr<AddressableGameObjectWrapper>
RAddressables::InstantiateAsync(const TemplateReference& reference, eng::GameObject* root) const {
    return Start(reference.AssetGUID(), root, {});
}

std::shared_ptr<AddressableGameObjectWrapper>
RAddressables::InstantiateAsync(const TemplateReference& reference, eng::GameObject* root,
                                eng::async::CancellationToken token) const {
    return Start(reference.AssetGUID(), root, std::move(token));
}

std::shared_ptr<AddressableGameObjectWrapper>
RAddressables::InstantiateAsync(const TemplateReference& reference, eng::GameObject* root,
                                const eng::async::CancellationTokenSource& cancellation) const {
    return Start(reference.AssetGUID(), root, cancellation.Token());
}

std::shared_ptr<AddressableGameObjectWrapper>
RAddressables::InstantiateAsync(const TemplateReference& reference, eng::GameObject* root,
                                eng::rx::CompositeDisposable& group) const {
    return InstantiateAsync(reference.AssetGUID(), root, group);
}

std::shared_ptr<GameObjectWrapper> RAddressables::InstantiateAsync(std::string key,
                                                                   eng::GameObject* root) const {
    return Start(std::move(key), root, {});
}

std::shared_ptr<AddressableGameObjectWrapper>
RAddressables::InstantiateAsync(std::string key, eng::GameObject* root,
                                eng::async::CancellationToken token) const {
    return Start(std::move(key), root, std::move(token));
}

std::shared_ptr<AddressableGameObjectWrapper>
RAddressables::InstantiateAsync(std::string key, eng::GameObject* root,
                                const eng::async::CancellationTokenSource& cancellation) const {
    return Start(std::move(key), root, cancellation.Token());
}

std::shared_ptr<AddressableGameObjectWrapper>
RAddressables::InstantiateAsync(std::string key, eng::GameObject* root,
                                eng::rx::CompositeDisposable& group) const {
    // The source joins the group before the load starts, so disposing the group at any later point
    // cancels this request through the token passed on.
    eng::async::CancellationTokenSource cancellation;
    cancellation.AddTo(group);
    return Start(std::move(key), root, cancellation.Token());
}

std::shared_ptr<AddressableGameObjectWrapper>
RAddressables::Start(std::string key, eng::GameObject* root, eng::async::CancellationToken token) const {
    auto wrapper = std::make_shared<AddressableGameObjectWrapper>(_assets);
    if (!_assets) {
        eng::Log::Error("Cannot instantiate '{0}': no asset database", key);
        // Callers get a usable handle on this path too, so they need no null check on the returned
        // pointer.
        wrapper->EndWithoutInstance();
        return wrapper;
    }
    // This has to precede the next statement, which moves the token away. Linking the wrapper
    // directly lets its waiters end on cancellation instead of when the load finishes.
    wrapper->EndOnCancel(token);
    eng::async::Forget(Load(_assets, wrapper, std::move(key), root, std::move(token)));
    return wrapper;
}

// Static, with its parameters taken by value: the coroutine holds its own shares of the database
// and the wrapper, so it can outlast the RAddressables object and the caller's handle. The root is
// a plain pointer and is not kept alive by this.
eng::async::Task<> RAddressables::Load(std::shared_ptr<eng::assets::AssetDatabase> assets,
                                       std::shared_ptr<AddressableGameObjectWrapper> wrapper, std::string key,
                                       eng::GameObject* root, eng::async::CancellationToken token) {
    eng::GameObject* instance = nullptr;
    try {
        // The load runs to its end whatever the token says: the token only decides what happens
        // to the instance that arrives.
        auto load = assets->InstantiateAsync(key, root);
        instance = co_await load;
    } catch (...) {
        // The exception stops here because Start forgot the task, so nobody awaits it; the log
        // line carries the key to tell which request failed.
        eng::Log::Exception(std::current_exception(), eng::Format("Instantiating '{0}'", key));
        wrapper->EndWithoutInstance();
        co_return;
    }
    if (!instance) {
        wrapper->Dispose();
        co_return;
    }
    // Both conditions can change while the load is awaited, so they are tested after it. A wrapper
    // disposed early had no instance to give back at that time; without this Release the late
    // instance would stay with no owner.
    if (token.IsCancellationRequested() || wrapper->IsDisposed()) {
        wrapper->Release(instance);
        wrapper->EndWithoutInstance();
        co_return;
    }
    wrapper->SetInstance(instance);
}

} // namespace game
