#pragma once
// A developer switch of the road's look: three road materials, offered in the debug console
// ("RoadE": Apply_m5, Apply_Z0, Apply_p5), each given to every listed road renderer. Registered
// while the component lives.
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
}

namespace game {

class SimpleRoadMaterialConfigurer final : public eng::Component {
public:
    static constexpr const char* Category = "RoadE";

    class Container {
    public:
        Container(std::vector<eng::Renderer*> meshRenderers, std::shared_ptr<eng::Material> m5,
                  std::shared_ptr<eng::Material> z0, std::shared_ptr<eng::Material> p5);
        void Apply_m5() const { Apply(_roadMaterialM5); }
        void Apply_Z0() const { Apply(_roadMaterialZ0); }
        void Apply_p5() const { Apply(_roadMaterialP5); }
        [[nodiscard]] eng::Connection Register() const;

    private:
        void Apply(const std::shared_ptr<eng::Material>& material) const;

        std::vector<eng::Renderer*> _meshRenderers;
        std::shared_ptr<eng::Material> _roadMaterialM5;
        std::shared_ptr<eng::Material> _roadMaterialZ0;
        std::shared_ptr<eng::Material> _roadMaterialP5;
    };

    // Set on the scene object.
    std::shared_ptr<eng::Material> roadMaterial_m5;
    std::shared_ptr<eng::Material> roadMaterial_z0;
    std::shared_ptr<eng::Material> roadMaterial_p5;
    std::vector<eng::Renderer*> renderes;

protected:
    void Start() override;
    void OnDestroy() override { _registration.Disconnect(); }

private:
    std::unique_ptr<Container> _mm;
    eng::Connection _registration;
};

} // namespace game
