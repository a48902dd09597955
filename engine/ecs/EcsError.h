#pragma once
// A refused operation of the entity world: adding a component that is present, getting or removing
// one that is absent, changing a destroyed entity, a duplicate key in a primary index. The message
// names the entity, the component and the operation.
#include <stdexcept>

namespace eng::ecs {

class EcsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace eng::ecs
