#pragma once
// A part of a configuration asset (a level's recipe, its temperature table), shared for as long as
// someone holds it: the part keeps the whole asset alive.
#include <memory>

namespace game {

template <class Part, class Owner>
[[nodiscard]] std::shared_ptr<const Part> ConfigPart(const std::shared_ptr<Owner>& owner, const Part* part) {
    if (!part) return nullptr;
    return std::shared_ptr<const Part>(owner, part);
}

} // namespace game
