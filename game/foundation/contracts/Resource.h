#pragma once
// Named resources of the settlement.
#include <string>
#include <utility>

namespace game {

class Resource {
public:
    explicit Resource(std::string name) : Name(std::move(name)) {}

    // A new instance each call.
    [[nodiscard]] static Resource Coal() { return Resource("coal"); }
    [[nodiscard]] static Resource Energy() { return Resource("energy"); }
    [[nodiscard]] static Resource Wood() { return Resource("wood"); }

    std::string Name;
};

// A resource name handed to a view.
class ResourceDto {
public:
    explicit ResourceDto(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] const std::string& Name() const { return _name; }

private:
    std::string _name;
};

} // namespace game
