#pragma once
// A material's float and colour properties, by name or by the id PropertyToID gives for the name.
// Shared by every renderer that holds it. A float never set reads as 0, a colour as white.
//
// Two of them change how the front end draws the renderer that holds the material:
//   "_Color"  (colour) multiplies its colour;
//   the glow  (float, 0..1; "_Glow" unless SetGlowProperty names another) makes it shine by
//             itself where the scene's lights light it: never darker than that share of its own
//             colour, however dark the light (1: as in daylight). A material that has no value
//             for its glow property does not glow.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace eng {

class Material {
public:
    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* DefaultGlowProperty = "_Glow";

    explicit Material(std::string name = {}) : _name(std::move(name)) {}

    // The same id for the same name, for the whole process.
    [[nodiscard]] static int PropertyToID(std::string_view name);

    [[nodiscard]] const std::string& Name() const { return _name; }

    void SetFloat(int id, float value) { _floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    [[nodiscard]] bool HasProperty(int id) const { return _floats.contains(id) || _colors.contains(id); }
    [[nodiscard]] bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

    void SetColor(int id, Color value) { _colors[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
    [[nodiscard]] Color GetColor(int id) const;
    [[nodiscard]] Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }

    // The float property that makes the material a glow (the fire's glow names its own).
    void SetGlowProperty(std::string_view name) { _glowId = PropertyToID(name); }
    [[nodiscard]] int GlowProperty() const { return _glowId; }

private:
    std::string _name;
    std::unordered_map<int, float> _floats;
    std::unordered_map<int, Color> _colors;
    int _glowId = PropertyToID(DefaultGlowProperty);
};

} // namespace eng
