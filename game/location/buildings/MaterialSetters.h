#pragma once
// Setters of a drawn part's look that a building's animations drive: a colour chosen by ID from a
// list, and a float property of the renderer's own material. Neither changes what other parts
// share. Both apply their stored value when created and each time an animation has written their
// fields (OnDidApplyAnimationProperties).
//
// The Value setter, once ApplyValueFromInspector has run, stores and applies the new value; before
// that it ignores the new value and applies the stored one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class Graphic;
class Material;
class Renderer;
} // namespace eng

namespace game {

template <typename TValue> class MaterialValueSetter : public eng::Component {
public:
    TValue value{};

    void SetValue(TValue newValue) {
        if (_handling) value = newValue;
        ApplyMaterial(value);
    }
    void ApplyValueFromInspector() {
        _handling = false;
        ApplyMaterial(value);
        _handling = true;
    }
    void OnDidApplyAnimationProperties() { ApplyMaterial(value); }
    virtual void ApplyMaterial(TValue v) = 0;

protected:
    void Awake() override { ApplyMaterial(value); }

private:
    bool _handling = false;
};

class MaterialColorInstallHandler final : public MaterialValueSetter<int> {
public:
    struct Config {
        int ID = 0;
        eng::Color Color;
    };

    eng::ObjectRef<eng::Graphic> meshRenderer;
    std::string propertyName;
    std::vector<Config> colors;

    // The first colour whose ID is v; nothing when none is.
    void ApplyMaterial(int v) override;
};

class MaterialFloatHandler final : public MaterialValueSetter<float> {
public:
    eng::ObjectRef<eng::Renderer> meshRenderer;
    std::string propertyName;

    void ApplyMaterial(float v) override;
};

// The renderer's own material: a copy of its shared one (or a new one), made on the first call and
// kept on the renderer, so changes to it reach this renderer only.
[[nodiscard]] std::shared_ptr<eng::Material> OwnMaterial(eng::Renderer& renderer);

} // namespace game
