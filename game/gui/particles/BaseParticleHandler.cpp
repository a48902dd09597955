#include "game/gui/particles/BaseParticleHandler.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void BaseParticleHandler::Play() {
    if (auto* particles = gameObject().GetComponentInChildren<eng::ParticleSystem>(true)) particles->Play();
}

void BaseParticleHandler::Stop() {
    if (auto* particles = gameObject().GetComponentInChildren<eng::ParticleSystem>(true)) particles->Stop();
}

void BaseParticleHandler::Clear() {
    if (auto* particles = gameObject().GetComponentInChildren<eng::ParticleSystem>(true)) particles->Clear();
}

} // namespace game
