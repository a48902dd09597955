#pragma once
// Where a colonist stands to work at each manufacture, by manufacture key; filled as the location
// links its workplaces, the first registration of a key wins.
#include <map>
#include <string>

namespace eng {
class Transform;
}

namespace game {

class IManufactureWorkstationTransformProvider {
public:
    virtual ~IManufactureWorkstationTransformProvider() = default;
    virtual void AddWorkstationTransform(const std::string& key, eng::Transform* transform) = 0;
    // Null for a key never added.
    [[nodiscard]] virtual eng::Transform* GetWorkstationTransform(const std::string& key) const = 0;
    [[nodiscard]] virtual bool ContainWorkstationTransform(const std::string& key) const = 0;
};

class ManufactureWorkstationTransformProvider final : public IManufactureWorkstationTransformProvider {
public:
    void AddWorkstationTransform(const std::string& key, eng::Transform* transform) override {
        _transforms.try_emplace(key, transform);
    }
    [[nodiscard]] eng::Transform* GetWorkstationTransform(const std::string& key) const override {
        const auto found = _transforms.find(key);
        return found == _transforms.end() ? nullptr : found->second;
    }
    [[nodiscard]] bool ContainWorkstationTransform(const std::string& key) const override {
        return _transforms.contains(key);
    }

private:
    std::map<std::string, eng::Transform*, std::less<>> _transforms;
};

} // namespace game
