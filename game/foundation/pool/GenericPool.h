#pragma once
// A scene component that keeps, per key, a queue of inactive ready-made instances of one template,
// so that views which come and go often are taken from it and given back instead of being built
// and destroyed each time.
//
//   TID             the key (any type with ==)
//   TPoolComponent  the pooling component added to every instance (an AbstractPoolingComponent<TID>)
//   TComponent      what Pop hands out: eng::GameObject, or a component the template carries
//
//   auto& pool = root.AddComponent<GameObjectPool>();           // GameObjectPool.h
//   pool.AddResources("snow_burst", "fx/SnowBurst", 2, 4, 2);   // two made a frame later
//   eng::GameObject* fx = co_await pool.Pop("snow_burst", &canvas, token);
//   ...
//   DestroyOrReturnToPool(fx);                                  // back in the queue (PoolExtensions.h)
//
// Pop: an empty queue is refilled with deltaAdd instances (clamped to 1..50) before one is taken,
// first in first out. Push: an instance is kept while its key's queue holds fewer than maxCount,
// otherwise (or for an unknown key, or a foreign object) it is destroyed. A Pop whose token is
// already cancelled does nothing and gives null.
//
// Templates are loaded once per key and held while the pool lives; destroying the pool lets them
// go. Faults (no template, a template without the component Pop hands out) are error lines and a
// null instance.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/async/Task.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/pool/IPool.h"
#include "game/foundation/pool/PoolSettings.h"
#include "game/foundation/pool/PoolingComponent.h"
#include "game/foundation/pool/PrefabTemplate.h"

namespace game {

template <typename TID, typename TPoolComponent, typename TComponent>
class GenericPool : public eng::Component, public IPool, public IGenericPool<TID, TComponent> {
    static_assert(std::is_base_of_v<AbstractPoolingComponent<TID>, TPoolComponent>,
                  "the pooling component must be an AbstractPoolingComponent of the pool's key");

public:
    // Most instances one refill adds.
    static constexpr int MaxDeltaAdd = 50;

    struct Data {
        TID key{};
        PoolSettings<TComponent> settings;
    };

    // Designer-set entries; registrations at run time are appended.
    std::vector<Data> settings;
    InitializeType initializeType = InitializeType::OnAwake;

    // Once: PreInitialize, then a fill of minCount for every entry with fillOnInit (not awaited).
    virtual void Initialize();

    eng::async::Task<TComponent*> Pop(TID key, eng::GameObject* root,
                                      eng::async::CancellationToken token = {}) override;
    void AddResources(TID key, std::string path, int initalCount = 1, int maxCount = 1,
                      int deltaAdd = 1) override;
    void AddAddressable(TID key, std::string guid, int initalCount = 1, int maxCount = 1,
                        int deltaAdd = 1) override;
    void AddLink(TID key, PrefabTemplate prefab, int initalCount = 1, int maxCount = 1,
                 int deltaAdd = 1) override;
    void Push(BasePoolingComponent* component) override;

    // The pool has a queue for the key.
    [[nodiscard]] bool HasInfo(const TID& key);
    // Adds an empty queue for the key unless it has one.
    void CreatePool(const TID& key);
    // The first entry whose key equals, null when none.
    [[nodiscard]] const PoolSettings<TComponent>* TryGetConfig(const TID& key) const;
    // Makes count instances into the key's queue; false when the key has no settings or queue, or
    // its template cannot be had.
    eng::async::Task<bool> PrepareElements(TID key, int count);
    [[nodiscard]] static Data CreateElement(TID key, int initalCount, int maxCount, int deltaAdd);

    [[nodiscard]] bool IsInitialized() const { return _isInitalized; }

protected:
    void Awake() override {
        if (initializeType == InitializeType::OnAwake) Initialize();
    }
    void Start() override {
        if (initializeType == InitializeType::OnStart) Initialize();
    }
    void OnDestroy() override { _templates.clear(); }

    // Called once at the start of Initialize.
    virtual void PreInitialize() {}
    // Called after each instance is made, before it is handed its key.
    virtual void OnAfterInstantiate(eng::GameObject& instance) { (void)instance; }

    // The template of a source, loaded on a later frame for the kinds that are loaded; null when
    // it cannot be had or the pool goes away meanwhile.
    eng::async::Task<std::shared_ptr<const PrefabTemplate>> GetPrefab(Source<TComponent> source,
                                                                      int depth = 0);

private:
    struct KeyQueue {
        TID key;
        std::deque<eng::ObjectRef<AbstractPoolingComponent<TID>>> items;
    };
    struct LoadedTemplate {
        TID key;
        std::shared_ptr<const PrefabTemplate> prefab;
    };

    // Builds the table from the entries on first use.
    void EnsureTable();
    [[nodiscard]] KeyQueue* FindQueue(const TID& key);
    // Drops instances that were destroyed while queued (their scene went away, someone destroyed
    // them).
    static void DropDestroyed(KeyQueue& queue);
    [[nodiscard]] eng::GameObject* IdleRoot(const Source<TComponent>& source);
    static void ResetLocalPose(eng::GameObject& object);
    void Register(Data data);
    eng::async::Task<std::shared_ptr<const PrefabTemplate>> LoadTemplate(TID key);
    static std::string KeyText(const TID& key);

    bool _isInitalized = false;
    bool _tableBuilt = false;
    std::vector<KeyQueue> _pool;
    std::vector<LoadedTemplate> _templates;
};

// ---- implementation --------------------------------------------------------------------------

template <typename TID, typename TPC, typename TC> void GenericPool<TID, TPC, TC>::Initialize() {
    if (_isInitalized) return;
    _isInitalized = true;
    PreInitialize();
    std::vector<std::pair<TID, int>> fills;
    for (const Data& entry : settings)
        if (entry.settings.fillOnInit) fills.emplace_back(entry.key, entry.settings.minCount);
    for (auto& [key, count] : fills)
        eng::async::Forget(PrepareElements(key, count));
}

template <typename TID, typename TPC, typename TC> void GenericPool<TID, TPC, TC>::EnsureTable() {
    if (_tableBuilt) return;
    _tableBuilt = true;
    for (const Data& entry : settings)
        if (!FindQueue(entry.key)) _pool.push_back(KeyQueue{entry.key, {}});
}

template <typename TID, typename TPC, typename TC>
typename GenericPool<TID, TPC, TC>::KeyQueue* GenericPool<TID, TPC, TC>::FindQueue(const TID& key) {
    for (KeyQueue& queue : _pool)
        if (queue.key == key) return &queue;
    return nullptr;
}

template <typename TID, typename TPC, typename TC> bool GenericPool<TID, TPC, TC>::HasInfo(const TID& key) {
    EnsureTable();
    return FindQueue(key) != nullptr;
}

template <typename TID, typename TPC, typename TC>
void GenericPool<TID, TPC, TC>::CreatePool(const TID& key) {
    if (!HasInfo(key)) _pool.push_back(KeyQueue{key, {}});
}

template <typename TID, typename TPC, typename TC>
const PoolSettings<TC>* GenericPool<TID, TPC, TC>::TryGetConfig(const TID& key) const {
    for (const Data& entry : settings)
        if (entry.key == key) return &entry.settings;
    return nullptr;
}

template <typename TID, typename TPC, typename TC>
void GenericPool<TID, TPC, TC>::DropDestroyed(KeyQueue& queue) {
    std::erase_if(queue.items, [](const auto& item) { return item == nullptr; });
}

template <typename TID, typename TPC, typename TC>
typename GenericPool<TID, TPC, TC>::Data
GenericPool<TID, TPC, TC>::CreateElement(TID key, int initalCount, int maxCount, int deltaAdd) {
    Data data;
    data.key = std::move(key);
    data.settings.maxCount = maxCount;
    data.settings.minCount = initalCount;
    data.settings.deltaAdd = deltaAdd;
    data.settings.fillOnInit = true;
    return data;
}

template <typename TID, typename TPC, typename TC> void GenericPool<TID, TPC, TC>::Register(Data data) {
    if (HasInfo(data.key)) return;
    const TID key = data.key;
    const int count = data.settings.minCount;
    settings.push_back(std::move(data));
    CreatePool(key);
    eng::async::Forget(PrepareElements(key, count));
}

template <typename TID, typename TPC, typename TC>
void GenericPool<TID, TPC, TC>::AddResources(TID key, std::string path, int initalCount, int maxCount,
                                             int deltaAdd) {
    Data data = CreateElement(std::move(key), initalCount, maxCount, deltaAdd);
    data.settings.source.source = SourceType::Resources;
    data.settings.source.resourcePath.path = std::move(path);
    Register(std::move(data));
}

template <typename TID, typename TPC, typename TC>
void GenericPool<TID, TPC, TC>::AddAddressable(TID key, std::string guid, int initalCount, int maxCount,
                                               int deltaAdd) {
    Data data = CreateElement(std::move(key), initalCount, maxCount, deltaAdd);
    data.settings.source.source = SourceType::Addressables;
    data.settings.source.assetReference.Reference = TemplateReference(std::move(guid));
    Register(std::move(data));
}

template <typename TID, typename TPC, typename TC>
void GenericPool<TID, TPC, TC>::AddLink(TID key, PrefabTemplate prefab, int initalCount, int maxCount,
                                        int deltaAdd) {
    Data data = CreateElement(std::move(key), initalCount, maxCount, deltaAdd);
    data.settings.source.source = SourceType::GameObject;
    data.settings.source.gameObject.reference = std::move(prefab);
    Register(std::move(data));
}

template <typename TID, typename TPC, typename TC>
eng::async::Task<std::shared_ptr<const PrefabTemplate>>
GenericPool<TID, TPC, TC>::GetPrefab(Source<TC> source, int depth) {
    switch (source.source) {
    case SourceType::GameObject: {
        const PrefabTemplate* prefab = source.gameObject.Object();
        co_return prefab ? std::make_shared<const PrefabTemplate>(*prefab) : nullptr;
    }
    case SourceType::Resources:
    case SourceType::Addressables: {
        const std::string address =
            source.IsResources() ? source.resourcePath.path : source.assetReference.Key();
        // A load completes on a later frame; the pool's end stops the wait.
        auto wait = eng::async::SuppressCancel(eng::async::NextFrame(DestroyToken()));
        if (!co_await wait) co_return nullptr;
        auto prefab = PrefabTemplate::FromRegistry(address);
        if (!prefab) eng::Log::Error("Pool: no template at '{0}'", address);
        co_return prefab;
    }
    case SourceType::Reference: {
        SinglePoolReference<TC>* target = source.reference.reference.Get();
        if (!target) co_return nullptr;
        if (depth >= MaxPoolReferenceDepth) {
            eng::Log::Error("Pool: the pool references of '{0}' go round in a loop", gameObject().Name());
            co_return nullptr;
        }
        auto load = GetPrefab(target->GetSource(), depth + 1);
        std::shared_ptr<const PrefabTemplate> prefab = co_await load;
        co_return prefab;
    }
    }
    co_return nullptr;
}

template <typename TID, typename TPC, typename TC>
eng::async::Task<std::shared_ptr<const PrefabTemplate>> GenericPool<TID, TPC, TC>::LoadTemplate(TID key) {
    for (const LoadedTemplate& loaded : _templates)
        if (loaded.key == key) co_return loaded.prefab;
    const PoolSettings<TC>* config = TryGetConfig(key);
    if (!config) co_return nullptr;
    const eng::async::CancellationToken destroyed = DestroyToken();
    auto load = GetPrefab(config->source);
    std::shared_ptr<const PrefabTemplate> prefab = co_await load;
    if (!prefab || destroyed.IsCancellationRequested()) co_return nullptr;
    // Two fills of one key may load at once: the first template to arrive is the one kept.
    for (const LoadedTemplate& loaded : _templates)
        if (loaded.key == key) co_return loaded.prefab;
    _templates.push_back(LoadedTemplate{key, prefab});
    co_return prefab;
}

template <typename TID, typename TPC, typename TC>
eng::async::Task<bool> GenericPool<TID, TPC, TC>::PrepareElements(TID key, int count) {
    if (!TryGetConfig(key) || !HasInfo(key)) co_return false;
    const eng::async::CancellationToken destroyed = DestroyToken();
    auto load = LoadTemplate(key);
    const std::shared_ptr<const PrefabTemplate> prefab = co_await load;
    if (destroyed.IsCancellationRequested()) co_return false;
    if (!prefab) {
        eng::Log::Error("Pool: no template for key {0} on '{1}'", KeyText(key), gameObject().Name());
        co_return false;
    }
    const PoolSettings<TC>* config = TryGetConfig(key);
    if (!config) co_return false;
    eng::GameObject* parent = IdleRoot(config->source);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* instance = InstantiateTemplate(*prefab, parent);
        if (!instance) co_return false;
        TPC& pooling = instance->AddComponent<TPC>();
        OnAfterInstantiate(*instance);
        pooling.Initialize(key, *this);
        pooling.DeactivateAction();
        KeyQueue* queue = FindQueue(key);
        if (!queue) co_return false;
        queue->items.emplace_back(&pooling);
    }
    co_return true;
}

template <typename TID, typename TPC, typename TC>
eng::async::Task<TC*> GenericPool<TID, TPC, TC>::Pop(TID key, eng::GameObject* root,
                                                     eng::async::CancellationToken token) {
    // A caller that has already given up gets nothing, and nothing is made for it.
    if (token.IsCancellationRequested()) co_return nullptr;
    if (!HasInfo(key)) co_return nullptr;
    const eng::async::CancellationToken destroyed = DestroyToken();
    const eng::ObjectRef<eng::GameObject> rootRef = root;

    DropDestroyed(*FindQueue(key));
    if (FindQueue(key)->items.empty()) {
        const PoolSettings<TC>* config = TryGetConfig(key);
        if (!config) co_return nullptr;
        const int count = std::clamp(config->deltaAdd, 1, MaxDeltaAdd);
        auto fill = PrepareElements(key, count);
        co_await fill;
        if (destroyed.IsCancellationRequested()) co_return nullptr;
    }
    if (token.IsCancellationRequested()) co_return nullptr;
    // The parent went away while the queue was refilled: the instances stay queued.
    if (root && rootRef == nullptr) co_return nullptr;

    KeyQueue* queue = FindQueue(key);
    DropDestroyed(*queue);
    if (queue->items.empty()) co_return nullptr;
    AbstractPoolingComponent<TID>* pooling = queue->items.front().Get();
    queue->items.pop_front();

    eng::GameObject& instance = pooling->gameObject();
    instance.SetParent(root, false);
    ResetLocalPose(instance);
    pooling->ActivateAction();
    if constexpr (std::is_same_v<TC, eng::GameObject>) {
        co_return &instance;
    } else {
        TC* component = instance.GetComponent<TC>();
        if (!component) {
            eng::Log::Error("Pool: the template of key {0} on '{1}' lacks the component the pool hands out",
                            KeyText(key), gameObject().Name());
            Push(pooling);
        }
        co_return component;
    }
}

template <typename TID, typename TPC, typename TC>
void GenericPool<TID, TPC, TC>::Push(BasePoolingComponent* component) {
    if (!component) return;
    auto* pooling = dynamic_cast<AbstractPoolingComponent<TID>*>(component);
    KeyQueue* queue = pooling && HasInfo(pooling->Key()) ? FindQueue(pooling->Key()) : nullptr;
    const PoolSettings<TC>* config = pooling ? TryGetConfig(pooling->Key()) : nullptr;
    if (queue) DropDestroyed(*queue);
    if (!queue || !config || static_cast<int>(queue->items.size()) >= config->maxCount) {
        eng::Destroy(&component->gameObject());
        return;
    }
    pooling->DeactivateAction();
    eng::GameObject& instance = pooling->gameObject();
    instance.SetParent(IdleRoot(config->source), false);
    ResetLocalPose(instance);
    queue->items.emplace_back(pooling);
}

template <typename TID, typename TPC, typename TC>
eng::GameObject* GenericPool<TID, TPC, TC>::IdleRoot(const Source<TC>& source) {
    eng::GameObject* root = source.Root();
    return root ? root : &gameObject();
}

template <typename TID, typename TPC, typename TC>
void GenericPool<TID, TPC, TC>::ResetLocalPose(eng::GameObject& object) {
    eng::Transform& transform = object.transform();
    transform.SetLocalPosition(eng::Vector3::Zero());
    transform.SetLocalRotation(eng::Quaternion::Identity());
    transform.SetLocalScale(eng::Vector3::One());
}

template <typename TID, typename TPC, typename TC>
std::string GenericPool<TID, TPC, TC>::KeyText(const TID& key) {
    if constexpr (std::is_constructible_v<eng::FormatArg, const TID&>)
        return eng::FormatArg(key).ToString();
    else
        return "(key)";
}

} // namespace game
