/*
 * Builds immutable-style matchers from sorted index lists and tests entities against them. Each
 * chaining call copies the matcher, merges new indices into one of its three lists and calls
 * Settle, which rebuilds the combined index list and the hash from all three. Because the lists
 * are sorted and free of duplicates, the order in which indices were given affects neither
 * equality nor the hash.
 */
#include "engine/ecs/Matcher.h"

#include <algorithm>

#include "engine/ecs/EcsError.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {

namespace {

// Sorting comes first because std::unique drops only neighbouring duplicates: {2, 5} with {5, 1}
// appended becomes {1, 2, 5}.
void AppendSorted(std::vector<int>& target, const std::vector<int>& indices) {
    target.insert(target.end(), indices.begin(), indices.end());
    std::sort(target.begin(), target.end());
    target.erase(std::unique(target.begin(), target.end()), target.end());
}

// The size closes each part, and the result seeds the next part in Settle, so where one list ends
// influences the hash. A collision is harmless, since operator== compares the lists too.
size_t HashPart(size_t seed, const std::vector<int>& indices) {
    for (const int index : indices)
        seed = (seed ^ static_cast<size_t>(index)) * 1099511628211ull;
    return seed * 31 + indices.size();
}

void AppendNames(std::string& text, std::string_view label, const std::vector<int>& indices,
                 const std::vector<std::string_view>* names) {
    if (indices.empty()) return;
    if (!text.empty()) text += '.';
    text += label;
    text += '(';
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) text += ", ";
        const int index = indices[i];
        // An index outside the name list, or a matcher without names, prints as its number.
        if (names && index >= 0 && static_cast<size_t>(index) < names->size())
            text += (*names)[static_cast<size_t>(index)];
        else
            text += std::to_string(index);
    }
    text += ')';
}

} // namespace

Matcher Matcher::AllOf(std::vector<int> indices) const {
    Matcher result = *this;
    AppendSorted(result._allOf, indices);
    result.Settle();
    return result;
}

Matcher Matcher::AnyOf(std::vector<int> indices) const {
    Matcher result = *this;
    AppendSorted(result._anyOf, indices);
    result.Settle();
    return result;
}

Matcher Matcher::NoneOf(std::vector<int> indices) const {
    Matcher result = *this;
    AppendSorted(result._noneOf, indices);
    result.Settle();
    return result;
}

bool Matcher::Matches(const Entity& entity) const {
    for (const int index : _allOf)
        if (!entity.Slots()[index]) return false;
    // An empty any-of list sets no condition; otherwise one filled slot is enough.
    if (!_anyOf.empty()) {
        bool any = false;
        for (const int index : _anyOf) {
            if (!entity.Slots()[index]) continue;
            any = true;
            break;
        }
        if (!any) return false;
    }
    for (const int index : _noneOf)
        if (entity.Slots()[index]) return false;
    return true;
}

Matcher Matcher::WithComponentNames(const std::vector<std::string_view>* names) const {
    Matcher result = *this;
    result._names = names;
    return result;
}

std::string Matcher::ToString() const {
    std::string text;
    AppendNames(text, "AllOf", _allOf, _names);
    AppendNames(text, "AnyOf", _anyOf, _names);
    AppendNames(text, "NoneOf", _noneOf, _names);
    return text.empty() ? std::string("Nothing") : text;
}

std::vector<int> Matcher::MergeIndices(std::initializer_list<const Matcher*> matchers) {
    std::vector<int> merged;
    for (const Matcher* matcher : matchers) {
        // Merging flattens to a plain list: AnyOf over AllOf(1, 2) and AllOf(3) accepts an entity
        // with any one of 1, 2 or 3.
        if (!matcher->_anyOf.empty() || !matcher->_noneOf.empty())
            throw EcsError("Cannot merge matcher " + matcher->ToString() +
                           ": only all-of matchers can be combined into another matcher.");
        AppendSorted(merged, matcher->_allOf);
    }
    return merged;
}

Matcher Matcher::WithNames(const Matcher& source) const {
    // Names already carried win over those of the source.
    return _names || !source._names ? *this : WithComponentNames(source._names);
}

// Must follow every change to the three lists; names take no part in it.
void Matcher::Settle() {
    _indices.clear();
    AppendSorted(_indices, _allOf);
    AppendSorted(_indices, _anyOf);
    AppendSorted(_indices, _noneOf);
    _hash = HashPart(HashPart(HashPart(14695981039346656037ull, _allOf), _anyOf), _noneOf);
}

Matcher AllOf(std::vector<int> indices) { return Matcher().AllOf(std::move(indices)); }

Matcher AnyOf(std::vector<int> indices) { return Matcher().AnyOf(std::move(indices)); }

} // namespace eng::ecs
