#pragma once
// Which entities a group holds: all of some components, any of others, none of a third set, by
// component index. Matchers compare and hash by their index sets (the context keeps one group per
// matcher). A matcher may carry its context's component names for ToString:
// "AllOf(Position, Velocity).NoneOf(Destroy)". The typed layer hands out one cached matcher per
// component (Matchers<E>::Of<T>()).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ecs {

class Entity;

class Matcher {
public:
    Matcher() = default;

    // Chaining: the result also requires / accepts / excludes the given components.
    [[nodiscard]] Matcher AllOf(std::vector<int> indices) const;
    [[nodiscard]] Matcher AnyOf(std::vector<int> indices) const;
    [[nodiscard]] Matcher NoneOf(std::vector<int> indices) const;
    template <class... M> [[nodiscard]] Matcher AnyOf(const Matcher& first, const M&... rest) const {
        return WithNames(first).AnyOf(MergeIndices({&first, &rest...}));
    }
    template <class... M> [[nodiscard]] Matcher NoneOf(const Matcher& first, const M&... rest) const {
        return WithNames(first).NoneOf(MergeIndices({&first, &rest...}));
    }

    [[nodiscard]] bool Matches(const Entity& entity) const;

    [[nodiscard]] const std::vector<int>& AllOfIndices() const { return _allOf; }
    [[nodiscard]] const std::vector<int>& AnyOfIndices() const { return _anyOf; }
    [[nodiscard]] const std::vector<int>& NoneOfIndices() const { return _noneOf; }
    // Every index the matcher looks at, sorted.
    [[nodiscard]] const std::vector<int>& Indices() const { return _indices; }

    // Names by component index, for ToString; the list must outlive the matcher (the typed layer
    // passes its static list).
    [[nodiscard]] Matcher WithComponentNames(const std::vector<std::string_view>* names) const;
    [[nodiscard]] const std::vector<std::string_view>* ComponentNames() const { return _names; }

    [[nodiscard]] size_t Hash() const { return _hash; }
    [[nodiscard]] bool operator==(const Matcher& other) const {
        return _hash == other._hash && _allOf == other._allOf && _anyOf == other._anyOf &&
               _noneOf == other._noneOf;
    }
    [[nodiscard]] std::string ToString() const;

    // The indices of plain all-of matchers merged (refused for a matcher with any-of or none-of parts).
    [[nodiscard]] static std::vector<int> MergeIndices(std::initializer_list<const Matcher*> matchers);

private:
    [[nodiscard]] Matcher WithNames(const Matcher& source) const;
    void Settle();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    size_t _hash = 0;
    const std::vector<std::string_view>* _names = nullptr;
};

struct MatcherHash {
    size_t operator()(const Matcher& matcher) const { return matcher.Hash(); }
};

// Starting points: AllOf(...) and AnyOf(...), then chain .AnyOf / .NoneOf.
[[nodiscard]] Matcher AllOf(std::vector<int> indices);
[[nodiscard]] Matcher AnyOf(std::vector<int> indices);
template <class... M> [[nodiscard]] Matcher AllOf(const Matcher& first, const M&... rest) {
    return Matcher()
        .AllOf(Matcher::MergeIndices({&first, &rest...}))
        .WithComponentNames(first.ComponentNames());
}
template <class... M> [[nodiscard]] Matcher AnyOf(const Matcher& first, const M&... rest) {
    return Matcher().AnyOf(first, rest...);
}

} // namespace eng::ecs
