#pragma once
// The designer-set settings of one pool key: where its template comes from, how many instances are
// made up front, the most kept and how many are added when the queue runs dry.
//
// Template sources:
//   GameObject    a template handed over by scene data or code (PrefabTemplate)
//   Resources     a template of the built-in resources, by path
//   Addressables  a template by asset address
//   Reference     the source of a SinglePoolReference component elsewhere in the scene
// The built-in resources and the asset addresses both name templates of the engine's template
// registry; either is loaded on a later frame, as on a device.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/TemplateReference.h"
#include "game/foundation/pool/PrefabTemplate.h"

namespace game {

enum class SourceType { GameObject = 0, Resources = 1, Addressables = 2, Reference = 3 };

enum class InitializeType { OnAwake = 0, OnStart = 1, HandMode = 2 };

template <typename T> class SinglePoolReference;

struct GameObjectDrawer {
    PrefabTemplate reference;
    // The template, null when none is set.
    [[nodiscard]] const PrefabTemplate* Object() const { return reference.IsSet() ? &reference : nullptr; }
};

struct ResourcePathDrawer {
    std::string resourceGUID; // kept for the designer; only the path is used
    std::string path;
};

struct AddressablePathDrawer {
    TemplateReference Reference;
    // The run-time key of the reference, empty when there is none.
    [[nodiscard]] const std::string& Key() const { return Reference.AssetGUID(); }
};

template <typename T> struct ReferenceDrawer { eng::ObjectRef<SinglePoolReference<T>> reference; };

template <typename T> struct Source {
    SourceType source = SourceType::GameObject;
    GameObjectDrawer gameObject;
    ResourcePathDrawer resourcePath;
    AddressablePathDrawer assetReference;
    ReferenceDrawer<T> reference;
    // Where idle instances are kept; null for the pool's own object.
    eng::ObjectRef<eng::GameObject> _transform;

    [[nodiscard]] bool IsGameObject() const { return source == SourceType::GameObject; }
    [[nodiscard]] bool IsResources() const { return source == SourceType::Resources; }
    [[nodiscard]] bool IsAddressables() const { return source == SourceType::Addressables; }
    [[nodiscard]] bool IsReference() const { return source == SourceType::Reference; }

    // A Reference source keeps its instances where the referenced source does.
    [[nodiscard]] eng::GameObject* Root(int depth = 0) const;
};

template <typename T> struct PoolSettings {
    Source<T> source;
    bool fillOnInit = false;
    int maxCount = 0; // most instances kept in the queue
    int minCount = 0; // instances made up front
    int deltaAdd = 1; // instances added when the queue is empty
};

// A pool source that lives on its own object elsewhere in the scene; instances of it are kept
// under that object.
template <typename T> class SinglePoolReference : public eng::Component {
public:
    Source<T> source;

    // The source, its root set to this component's object.
    [[nodiscard]] const Source<T>& GetSource() {
        source._transform = &gameObject();
        return source;
    }
};

// Reference chains deeper than this are taken as a loop in the scene data.
inline constexpr int MaxPoolReferenceDepth = 8;

template <typename T> eng::GameObject* Source<T>::Root(int depth) const {
    if (source != SourceType::Reference) return _transform.Get();
    SinglePoolReference<T>* target = reference.reference.Get();
    if (!target || depth >= MaxPoolReferenceDepth) return nullptr;
    return target->GetSource().Root(depth + 1);
}

} // namespace game
