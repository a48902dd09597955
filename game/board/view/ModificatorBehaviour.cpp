/*
 * Finds the overlay's sprites afresh on each call, on its own object and its direct children, so
 * sizing, hiding and showing reach the same set. Hiding switches off the renderers and leaves the
 * object active. The destroy effect is created outside the overlay and does not depend on its
 * sprites.
 */
#include "game/board/view/ModificatorBehaviour.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace game {

std::vector<eng::SpriteRenderer*> ModificatorBehaviour::Sprites() const {
    std::vector<eng::SpriteRenderer*> sprites;
    if (auto* own = GetComponent<eng::SpriteRenderer>()) sprites.push_back(own);
    for (eng::GameObject* child : gameObject().Children())
        if (auto* sprite = child->GetComponent<eng::SpriteRenderer>()) sprites.push_back(sprite);
    return sprites;
}

void ModificatorBehaviour::Initialize(int sortingOrder, eng::Vector2 size) {
    if (auto* own = GetComponent<eng::SpriteRenderer>()) own->SetSortingOrder(sortingOrder);
    // Children draw one below the own sprite: with sortingOrder 5 it is at 5 and they are at 4.
    // Deeper descendants are not reached.
    for (eng::GameObject* child : gameObject().Children())
        if (auto* sprite = child->GetComponent<eng::SpriteRenderer>())
            sprite->SetSortingOrder(sortingOrder - 1);
    for (eng::SpriteRenderer* sprite : Sprites())
        sprite->SetSize(size);
}

void ModificatorBehaviour::Hide() {
    for (eng::SpriteRenderer* sprite : Sprites())
        sprite->SetEnabled(false);
}

void ModificatorBehaviour::Show() {
    for (eng::SpriteRenderer* sprite : Sprites())
        sprite->SetEnabled(true);
}

void ModificatorBehaviour::PlayDestroyAnimation() {
    if (_destroyParticleHandler.empty()) return;
    eng::GameObject* parent = gameObject().Parent();
    eng::GameObject* grandparent = parent ? parent->Parent() : nullptr;
    // Made under the grandparent, so the effect is not destroyed along with the overlay or its
    // parent. Without a grandparent the parent passed is null.
    eng::GameObject* effect = eng::Instantiate(_destroyParticleHandler, grandparent);
    if (!effect) return;
    effect->transform().SetPosition(transform().Position());
    if (auto* particles = effect->GetComponent<eng::ParticleSystem>()) particles->Play();
}

} // namespace game
