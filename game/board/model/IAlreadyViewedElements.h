#pragma once
// The element ids the player has already seen on each board of the location. The board view
// records every element it shows uncovered.
#include <set>
#include <string>

namespace game {

class IAlreadyViewedElements {
public:
    virtual ~IAlreadyViewedElements() = default;
    // The board's set itself: later additions show in it.
    [[nodiscard]] virtual const std::set<std::string>&
    OpenedElementsForBoard(const std::string& boardKey) = 0;
    // A new set: the union over the boards of the location's buildings. The argument is not used:
    // the location is the one the store was made for.
    [[nodiscard]] virtual std::set<std::string> OpenedElementsForLocation(const std::string& locationKey) = 0;
};

class IAlreadyViewedElementsWritable {
public:
    virtual ~IAlreadyViewedElementsWritable() = default;
    // Records the element id as seen on the board; the store is written only for a new id.
    virtual void OpenedElementsForBoard(const std::string& boardKey, const std::string& resourceKey) = 0;
};

} // namespace game
