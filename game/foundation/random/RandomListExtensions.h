#pragma once
// Random picks from lists: uniform, by weight, and in-place shuffles.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/foundation/random/IRandomService.h"

namespace game {

class IWeightable {
public:
    virtual ~IWeightable() = default;
    [[nodiscard]] virtual float Weight() const = 0;
};

namespace detail {
template <typename T> float WeightOf(const T& element) {
    if constexpr (requires { element->Weight(); })
        return element->Weight();
    else
        return element.Weight();
}
} // namespace detail

// An element at an index drawn by the service; the default of T when empty.
template <typename T> T Random(const std::vector<T>& list, IRandomService& randomService) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(randomService.Random(0, static_cast<int>(list.size())))];
}

// Walks the weights in order and takes the first element whose running sum reaches
// total x draw; the last one when rounding leaves none, the default of T when empty.
template <typename T> T RandomByWeight(const std::vector<T>& elements, IRandomService& randomService) {
    if (elements.empty()) return T{};
    float total = 0;
    for (const T& e : elements)
        total += detail::WeightOf(e);
    const float threshold = total * randomService.Value();
    float sum = 0;
    for (const T& e : elements) {
        sum += detail::WeightOf(e);
        if (threshold <= sum) return e;
    }
    return elements.back();
}

template <typename T> void Shuffle(std::vector<T>& list, IRandomService& randomService) {
    size_t n = list.size();
    while (n > 1) {
        const auto k = static_cast<size_t>(randomService.Random(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

} // namespace game
