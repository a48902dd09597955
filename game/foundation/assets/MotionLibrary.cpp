/*
 * Loads animator controllers and particle effects by name from one database shared by all callers,
 * creating a default one on first use if none was supplied.
 */
#include "game/foundation/assets/MotionLibrary.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "engine/render/RenderCodecs.h"

namespace game {
namespace {

std::shared_ptr<eng::assets::AssetDatabase>& Used() {
    static std::shared_ptr<eng::assets::AssetDatabase> resources;
    return resources;
}

} // namespace

void MotionLibrary::UseResources(std::shared_ptr<eng::assets::AssetDatabase> resources) {
    Used() = std::move(resources);
}

// The reference does not own the database: a later UseResources replaces the shared pointer, which
// can destroy the old database while the reference is still held.
eng::assets::AssetDatabase& MotionLibrary::Resources() {
    if (!Used()) Used() = std::make_shared<eng::assets::AssetDatabase>();
    return *Used();
}

std::shared_ptr<const eng::AnimatorController> MotionLibrary::Controller(std::string_view name) {
    return Resources().Load<eng::AnimatorController>("animators/" + std::string(name));
}

eng::ParticleSystem* MotionLibrary::AddEffect(eng::GameObject& object, std::string_view name) {
    const auto effect = Resources().Load<eng::ParticleEffect>("effects/" + std::string(name));
    return effect ? effect->Build(object) : nullptr;
}

} // namespace game
