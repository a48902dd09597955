/*
 * On start, copies the scene's renderers and materials into a container that registers three
 * console actions, each of which assigns one material to the renderers. The actions hold a raw
 * pointer to the container, so it has to outlive the registration.
 */
#include "game/ui/popups/debug/SimpleRoadMaterialConfigurer.h"

#include "engine/debug/DebugConsole.h"
#include "engine/render/Renderer.h"

namespace game {

SimpleRoadMaterialConfigurer::Container::Container(std::vector<eng::Renderer*> meshRenderers,
                                                   std::shared_ptr<eng::Material> m5,
                                                   std::shared_ptr<eng::Material> z0,
                                                   std::shared_ptr<eng::Material> p5)
    : _meshRenderers(std::move(meshRenderers)), _roadMaterialM5(std::move(m5)),
      _roadMaterialZ0(std::move(z0)), _roadMaterialP5(std::move(p5)) {}

void SimpleRoadMaterialConfigurer::Container::Apply(const std::shared_ptr<eng::Material>& material) const {
    // Empty slots in the scene's list are skipped.
    for (eng::Renderer* renderer : _meshRenderers)
        if (renderer) renderer->SetSharedMaterial(material);
}

eng::Connection SimpleRoadMaterialConfigurer::Container::Register() const {
    eng::debug::OptionContainer options(Category);
    options.AddAction("Apply_m5", [this] { Apply_m5(); });
    options.AddAction("Apply_Z0", [this] { Apply_Z0(); });
    options.AddAction("Apply_p5", [this] { Apply_p5(); });
    return eng::debug::DebugConsole::Add(options);
}

void SimpleRoadMaterialConfigurer::Start() {
    // The container works on copies of the lists and pointers, so a later change to the public
    // fields does not reach the actions.
    _mm = std::make_unique<Container>(renderes, roadMaterial_m5, roadMaterial_z0, roadMaterial_p5);
    _registration = _mm->Register();
}

} // namespace game
