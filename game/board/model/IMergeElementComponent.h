#pragma once
// What a board element can do (be dragged, clicked, hidden, blocked, marked for orders) is carried
// by its components: small records in an ordered list on the element, in each of the board's
// three forms. A list entry may be empty (null): a saved component that could not be read stays in
// the list as such an entry, and every component operation skips it.
#include <memory>
#include <vector>

namespace game {

class IMergeElementComponent {
public:
    virtual ~IMergeElementComponent() = default;
};

// An element's components, in order; entries may be null.
using MergeElementComponents = std::vector<std::shared_ptr<IMergeElementComponent>>;

} // namespace game
