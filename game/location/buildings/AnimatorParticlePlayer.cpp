/*
 * Plays particle effects by key when animation events arrive. An entry plays either its own scene
 * particle or an instance made from its template, and remembers it for the next play. Instances
 * are collected and destroyed together in OnDestroy.
 */
#include "game/location/buildings/AnimatorParticlePlayer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/gui/particles/BaseParticleHandler.h"

namespace game {

void AnimatorParticlePlayer::OnPlay(const std::string& key) {
    // With duplicate keys only the first entry plays; an unknown key is ignored.
    const auto found = std::find_if(data.begin(), data.end(), [&key](const Data& d) { return d.key == key; });
    if (found == data.end()) return;
    Data& entry = *found;
    // With spawnAsNew set, a template entry makes another instance on every play instead of
    // restarting the last one.
    if (entry.spawnedElement && !entry.spawnAsNew) {
        entry.spawnedElement->Clear();
        entry.spawnedElement->Play();
    }
    if (!entry.asAssetReference) {
        entry.spawnedElement = entry.particle;
    } else {
        eng::GameObject* instance =
            eng::Instantiate(entry.reference.AssetGUID(), entry.root ? entry.root.Get() : &gameObject());
        if (!instance) return;
        // Recorded before the handler lookup, so an instance without a particle handler is
        // destroyed too.
        _spawned.emplace_back(instance);
        entry.spawnedElement = instance->GetComponentInChildren<BaseParticleHandler>(true);
    }
    if (entry.spawnedElement) {
        entry.spawnedElement->Clear();
        entry.spawnedElement->Play();
    }
}

void AnimatorParticlePlayer::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.function == "OnPlay") OnPlay(event.stringParameter);
    if (event.function == "OnStop") OnStop(event.stringParameter);
}

void AnimatorParticlePlayer::OnDestroy() {
    for (const auto& instance : _spawned)
        if (instance) eng::Destroy(instance.Get());
    _spawned.clear();
}

} // namespace game
