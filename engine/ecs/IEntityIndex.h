#pragma once
// The base of the entity indices a context holds by name (PrimaryEntityIndex, EntityIndex).
#include <string>
#include <utility>

#include "engine/ecs/ComponentInfo.h"

namespace eng::ecs {

class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    IEntityIndex(const IEntityIndex&) = delete;
    IEntityIndex& operator=(const IEntityIndex&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    // The concrete index type, so a typed lookup by name can check what it got.
    [[nodiscard]] virtual TypeId Kind() const = 0;

protected:
    explicit IEntityIndex(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

} // namespace eng::ecs
