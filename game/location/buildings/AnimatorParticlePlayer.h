#pragma once
// Plays a building's particle effects on its animations' events, by key: an effect of the scene, or
// one made from an object template under its root. Effects made from templates are released with
// the player.
#include <string>
#include <vector>

#include "engine/render/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace game {

class BaseParticleHandler;

class AnimatorParticlePlayer final : public eng::Component, public eng::AnimationEventReceiver {
public:
    struct Data {
        eng::ObjectRef<eng::GameObject> root;
        std::string key;
        eng::ObjectRef<BaseParticleHandler> particle;
        bool asAssetReference = false;
        TemplateReference reference;
        bool spawnAsNew = false;
        eng::ObjectRef<BaseParticleHandler> spawnedElement; // the effect last played
    };

    std::vector<Data> data;

    // Animation events.
    void OnPlay(const std::string& key);
    void OnStop(const std::string&) {}
    // "OnPlay" and "OnStop" with the effect's key as the event's text.
    void OnAnimationEvent(const eng::AnimationEvent& event) override;

    [[nodiscard]] size_t SpawnedCount() const { return _spawned.size(); }

protected:
    void OnDestroy() override;

private:
    std::vector<eng::ObjectRef<eng::GameObject>> _spawned;
};

} // namespace game
