#pragma once
// A material's float properties, by name or by the id PropertyToID gives for the name. Shared by
// every renderer that holds it. A property never set reads as 0.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class Material {
public:
    explicit Material(std::string name = {}) : _name(std::move(name)) {}

    // The same id for the same name, for the whole process.
    [[nodiscard]] static int PropertyToID(std::string_view name);

    [[nodiscard]] const std::string& Name() const { return _name; }

    void SetFloat(int id, float value) { _floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    [[nodiscard]] bool HasProperty(int id) const { return _floats.contains(id); }
    [[nodiscard]] bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

private:
    std::string _name;
    std::unordered_map<int, float> _floats;
};

} // namespace eng
