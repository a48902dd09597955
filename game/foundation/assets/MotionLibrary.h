#pragma once
// The designer data of motion that the game's templates put on their objects: animator controllers
// and particle effects by name ("Element" is content/animators/Element.json, "MergeBurst"
// content/effects/MergeBurst.json).
//
//   animator.SetController(MotionLibrary::Controller("Element"));
//   MotionLibrary::AddEffect(sparkle, "PowerBarSparkle");   // its systems on the object
//
// The data comes from the resources the game uses (UseResources); without any, from the content
// folder the engine finds (as tests run). A file that does not read is the loader's one error line
// and a null controller.
#include <memory>
#include <string_view>

namespace eng {
struct AnimatorController;
class GameObject;
class ParticleSystem;
namespace assets {
class AssetDatabase;
}
} // namespace eng

namespace game {

class MotionLibrary {
public:
    static void UseResources(std::shared_ptr<eng::assets::AssetDatabase> resources);
    [[nodiscard]] static std::shared_ptr<const eng::AnimatorController> Controller(std::string_view name);
    // The effect's root system, null when the effect does not read.
    static eng::ParticleSystem* AddEffect(eng::GameObject& object, std::string_view name);

private:
    [[nodiscard]] static eng::assets::AssetDatabase& Resources();
};

} // namespace game
