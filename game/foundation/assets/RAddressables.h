#pragma once
// The game's one entry point for creating scene objects from templates stored under an asset
// address. InstantiateAsync starts the load and returns at once a handle that the caller keeps:
// await it for the instance, dispose it to give the instance back (at once, or as soon as it
// arrives).
//
//   auto icon = _addressables->InstantiateAsync(config.icon, &slot, Disposables());
//   eng::GameObject* view = co_await *icon;    // OperationCanceled when the view went away first
//   ...
//   icon->Dispose();                           // the instance goes back to the asset database
//
// Cancellation comes from a token, a cancellation source, or a disposable group (a new source is
// added to the group, so disposing the group cancels). It does not stop the load: an instance that
// arrives after it was requested is given back at once, and the handle's waiters end when it is
// requested. The handle itself stays undisposed. A missing address or a failed load is an error
// line and a handle that never gets an instance.
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/assets/AddressableGameObjectWrapper.h"
#include "game/foundation/assets/GameObjectWrapper.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace eng {
class GameObject;
}
namespace eng::assets {
class AssetDatabase;
}

namespace game {

class RAddressables {
public:
    using Inject = eng::di::Deps<eng::assets::AssetDatabase>;
    using AddressableGameObjectWrapper = game::AddressableGameObjectWrapper;

    explicit RAddressables(std::shared_ptr<eng::assets::AssetDatabase> assets);

    // The template is an asset reference (its asset GUID is the address) or an address; root is
    // the parent of the new instance (null: a root of the active scene).
    [[nodiscard]] std::shared_ptr<AddressableGameObjectWrapper>
    InstantiateAsync(const TemplateReference& reference, eng::GameObject* root = nullptr) const;
    [[nodiscard]] std::shared_ptr<AddressableGameObjectWrapper>
    InstantiateAsync(const TemplateReference& reference, eng::GameObject* root,
                     eng::async::CancellationToken token) const;
    [[nodiscard]] std::shared_ptr<AddressableGameObjectWrapper>
    InstantiateAsync(const TemplateReference& reference, eng::GameObject* root,
                     const eng::async::CancellationTokenSource& cancellation) const;
    [[nodiscard]] std::shared_ptr<AddressableGameObjectWrapper>
    InstantiateAsync(const TemplateReference& reference, eng::GameObject* root,
                     eng::rx::CompositeDisposable& group) const;

    [[nodiscard]] std::shared_ptr<GameObjectWrapper> InstantiateAsync(std::string key,
                                                                      eng::GameObject* root = nullptr) const;
    [[nodiscard]] std::shared_ptr<AddressableGameObjectWrapper>
    InstantiateAsync(std::string key, eng::GameObject* root, eng::async::CancellationToken token) const;
    [[nodiscard]] std::shared_ptr<AddressableGameObjectWrapper>
    InstantiateAsync(std::string key, eng::GameObject* root,
                     const eng::async::CancellationTokenSource& cancellation) const;
    [[nodiscard]] std::shared_ptr<AddressableGameObjectWrapper>
    InstantiateAsync(std::string key, eng::GameObject* root, eng::rx::CompositeDisposable& group) const;

private:
    [[nodiscard]] std::shared_ptr<AddressableGameObjectWrapper>
    Start(std::string key, eng::GameObject* root, eng::async::CancellationToken token) const;
    // The background load: its outcome goes to the wrapper.
    static eng::async::Task<> Load(std::shared_ptr<eng::assets::AssetDatabase> assets,
                                   std::shared_ptr<AddressableGameObjectWrapper> wrapper, std::string key,
                                   eng::GameObject* root, eng::async::CancellationToken token);

    std::shared_ptr<eng::assets::AssetDatabase> _assets;
};

} // namespace game
