/*
 * Keeps the global map from key to identifier and drives it from the component's lifecycle
 * callbacks. The callbacks work in pairs, Awake with OnDestroy and OnEnable with OnDisable, and
 * registerType decides which pair acts.
 */
#include "game/gui/identification/GameObjectIdentifier.h"

#include "engine/scene/GameObject.h"

namespace game {

namespace {

GameObjectIdentifier::Registry& WritableIdentifiers() {
    // Built on first use, so it exists for whichever identifier registers first.
    static GameObjectIdentifier::Registry identifiers;
    return identifiers;
}

} // namespace

eng::GameObject* GameObjectIdentifier::Get(const std::string& key) {
    const eng::ObjectRef<GameObjectIdentifier>* found = WritableIdentifiers().Find(key);
    if (!found) return nullptr;
    GameObjectIdentifier* identifier = found->Get();
    return identifier ? &identifier->gameObject() : nullptr;
}

const GameObjectIdentifier::Registry& GameObjectIdentifier::Identifiers() { return WritableIdentifiers(); }

void GameObjectIdentifier::Awake() {
    if (registerType == RegisterType::RegisterByAwake) Register();
}

void GameObjectIdentifier::OnEnable() {
    if (registerType == RegisterType::RegisterByEnable) Register();
}

void GameObjectIdentifier::OnDisable() {
    if (registerType == RegisterType::RegisterByEnable) Unregister();
}

void GameObjectIdentifier::OnDestroy() {
    if (registerType == RegisterType::RegisterByAwake) Unregister();
}

void GameObjectIdentifier::Register() {
    if (!staticIdentify) return;
    WritableIdentifiers().Set(Key(), eng::ObjectRef<GameObjectIdentifier>(this));
}

void GameObjectIdentifier::Unregister() const {
    if (!staticIdentify) return;
    // The key is computed afresh here, so it must still equal the one given at Register: otherwise
    // the old entry stays in the map.
    WritableIdentifiers().Remove(Key());
}

} // namespace game
