/*
 * Builds a category's option list: each typed adder wraps its callbacks in the matching
 * alternative of Option's variant and hands it to the one private Add, which appends it and
 * returns the container so calls can be chained. The alternative picked here is what Kind() later
 * reports. Names are not compared, so a duplicate becomes a second entry.
 */
#include "engine/debug/OptionContainer.h"

namespace eng::debug {

OptionContainer& OptionContainer::Add(std::string name, decltype(Option::value) value) {
    _options.push_back(Option{std::move(name), std::move(value)});
    return *this;
}

OptionContainer& OptionContainer::AddAction(std::string name, Action action) {
    return Add(std::move(name), std::move(action));
}

OptionContainer& OptionContainer::AddBool(std::string name, std::function<bool()> get,
                                          std::function<void(bool)> set) {
    // An empty set stays empty inside the Property, which keeps it read-only.
    return Add(std::move(name), Property<bool>{std::move(get), std::move(set)});
}

OptionContainer& OptionContainer::AddInt(std::string name, std::function<int()> get,
                                         std::function<void(int)> set) {
    return Add(std::move(name), Property<int>{std::move(get), std::move(set)});
}

OptionContainer& OptionContainer::AddFloat(std::string name, std::function<float()> get,
                                           std::function<void(float)> set) {
    return Add(std::move(name), Property<float>{std::move(get), std::move(set)});
}

OptionContainer& OptionContainer::AddString(std::string name, std::function<std::string()> get,
                                            std::function<void(std::string)> set) {
    return Add(std::move(name), Property<std::string>{std::move(get), std::move(set)});
}

} // namespace eng::debug
