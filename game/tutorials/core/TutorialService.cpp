/*
 * Turns a tutorial key into a running handler and tracks it until it ends. A start looks up the
 * template, builds it inside a build scope, injects and configures it, and only then records it,
 * so a failed start leaves no trace in the running set. Two routes lead out of that set, the
 * handler's finish signal and the destruction of its object, and both end in Finish. The records
 * live in a shared state that the callbacks reach through weak pointers.
 */
#include "game/tutorials/core/TutorialService.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace game {

TutorialService::TutorialService(std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                                 std::shared_ptr<const TutorialsProvider> tutorialsProvider,
                                 eng::di::Container* projectContainer)
    : _tutorialsProvider(std::move(tutorialsProvider)), _projectContainer(projectContainer) {
    if (!eventBusesProvider) return;
    // The callback captures this, so the subscription must not outlive the service; the destructor
    // ends it through Dispose.
    _applicationLoaded =
        eventBusesProvider->Default().OnTriggered().Subscribe([this](const EventBusData& message) {
            if (message.Key == ApplicationLoadedKey) _onTrigger.OnNext(ApplicationLoadedTrigger);
        });
}

TutorialService::~TutorialService() { Dispose(); }

const eng::rx::ReactiveCollection<ITutorialHandler*>& TutorialService::ActiveTutorials() const {
    return _state->started;
}

ITutorialHandler* TutorialService::StartTutorial(const std::string& key, eng::di::Container* container,
                                                 std::any data) {
    if (!_tutorialsProvider) {
        eng::Log::Error(TutorialsProvider::NullProviderError);
        return nullptr;
    }
    const auto prefab = _tutorialsProvider->GetHandlerPrefab(key);
    if (!prefab) return nullptr;
    if (!container) container = _projectContainer;
    if (!container || !eng::SceneManager::HasCurrent()) {
        eng::Log::Error("The tutorial '{0}' cannot start: no container or scene to make it in", key);
        return nullptr;
    }

    ITutorialHandler* handler = nullptr;
    eng::GameObject* root = nullptr;
    {
        // Injected and configured before anything of it wakes up, so its flow starts configured.
        const eng::SceneManager::BuildScope scope(eng::SceneManager::Current());
        root = InstantiateTemplate(*prefab, nullptr);
        if (!root) return nullptr;
        handler = root->GetComponent<ITutorialHandler>();
        if (!handler) {
            eng::Log::Error(TutorialsProvider::NotHandlerError);
            eng::SceneManager::Current().GetLifecycle().DestroyNow(*root);
            return nullptr;
        }
        try {
            container->InjectGameObject(*root);
            // Configuring is optional: a handler without this interface starts all the same and
            // its data is ignored.
            if (auto* configurable = dynamic_cast<IConfigurableTutorial*>(handler))
                configurable->Configure(data);
        } catch (...) {
            // A missing service or a bad datum: that tutorial does not start, and whoever asked
            // (a mark's observers, the console) goes on.
            eng::Log::Exception(std::current_exception(), eng::Format("Starting the tutorial '{0}'", key));
            eng::SceneManager::Current().GetLifecycle().DestroyNow(*root);
            return nullptr;
        }
    }

    // A local owner keeps the collection alive during Add, even if an observer of it ends the
    // service.
    const auto state = _state;
    auto entry = std::make_shared<Started>();
    entry->handler = handler;
    state->entries[handler] = entry;
    state->started.Add(handler);
    const std::weak_ptr<State> weakState = state;
    // Weak, because the entry owns the subscription and the subscription owns the callback; a
    // strong pointer would close a cycle.
    const std::weak_ptr<Started> weakEntry = entry;
    entry->subscriptions.Add(
        handler->OnTutorialFinished().Subscribe([weakState, weakEntry](ITutorialHandler*) {
            const auto s = weakState.lock();
            const auto e = weakEntry.lock();
            if (s && e) Finish(s, e);
        }));
    // A handler whose object goes without publishing leaves the running set too.
    eng::rx::Disposable::Create([weakState, weakEntry] {
        const auto s = weakState.lock();
        const auto e = weakEntry.lock();
        if (s && e) Finish(s, e);
    }).AddTo(root->Disposables());
    return handler;
}

// Normally reached twice for a handler that finishes and is then destroyed: the first call removes
// the entry, the second finds none and returns. Comparing the entry as well as the pointer matters
// when a later handler is allocated at the same address, since the old callback must not remove
// the new handler's record.
void TutorialService::Finish(const std::shared_ptr<State>& state, const std::shared_ptr<Started>& entry) {
    const auto found = state->entries.find(entry->handler);
    if (found == state->entries.end() || found->second != entry) return;
    // Erased before Remove, so a nested Finish set off by an observer of the collection returns
    // early.
    state->entries.erase(found);
    state->started.Remove(entry->handler);
    entry->subscriptions.Dispose();
}

void TutorialService::Dispose() {
    _applicationLoaded.Dispose();
    for (auto& [handler, entry] : _state->entries)
        entry->subscriptions.Dispose();
    // With the entries gone, a destroy hook that fires later finds nothing to finish.
    _state->entries.clear();
}

} // namespace game
