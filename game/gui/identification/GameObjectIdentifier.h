#pragma once
// Gives a scene object a string key, so that code finds it without a direct reference:
//
//   eng::GameObject* hud = game::GameObjectIdentifier::Get("gold-hud-identifier");
//   if (!hud) return;   // not in any loaded scene
//
// An identifier with staticIdentify set enters the one global registry: with RegisterByAwake when
// it is created (leaving when destroyed), with RegisterByEnable each time it is enabled (leaving each
// time it is disabled). Entering replaces whatever was registered under the key; leaving removes the
// key whoever registered it, so with duplicate keys the last registration wins and the first
// removal empties the entry. The registry lives for the whole run, across scene loads.
#include <string>

#include "engine/rx/ReactiveDictionary.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class GameObject;
}

namespace game {

enum class RegisterType { RegisterByAwake = 0, RegisterByEnable = 1 };

class GameObjectIdentifier : public eng::Component {
public:
    using Registry = eng::rx::ReactiveDictionary<std::string, eng::ObjectRef<GameObjectIdentifier>>;

    [[nodiscard]] virtual std::string Key() const = 0;

    // The scene object registered under key; null when none is (or it was destroyed meanwhile).
    [[nodiscard]] static eng::GameObject* Get(const std::string& key);
    [[nodiscard]] static const Registry& Identifiers();

    // ---- scene data ---------------------------------------------------------------------------
    bool staticIdentify = false;
    RegisterType registerType = RegisterType::RegisterByAwake;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Sets or removes the registry entry of Key(), when staticIdentify is set.
    void Register();
    void Unregister() const;
};

} // namespace game
