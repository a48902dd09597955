/*
 * Passes each playback call to one root particle system, looked up through FindRoot; while none is
 * found, the call does nothing.
 */
#include "game/gui/particles/BaseParticleHandler.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void BaseParticleHandler::Awake() { (void)FindRoot(); }

eng::ParticleSystem* BaseParticleHandler::FindRoot() {
    // A root already set is kept, and a found one is stored, so later calls skip the search.
    if (!root) root = GetComponent<eng::ParticleSystem>();
    if (!root) root = GetComponentInChildren<eng::ParticleSystem>(true);
    return root.Get();
}

void BaseParticleHandler::Play() {
    if (eng::ParticleSystem* system = FindRoot()) system->Play(true);
}

void BaseParticleHandler::Stop() {
    if (eng::ParticleSystem* system = FindRoot()) system->Stop(true);
}

void BaseParticleHandler::Pause() {
    if (eng::ParticleSystem* system = FindRoot()) system->Pause(true);
}

void BaseParticleHandler::Clear() {
    if (eng::ParticleSystem* system = FindRoot()) system->Clear(true);
}

} // namespace game
