#pragma once
// A board's generator as the board view, the merge table panel and the tutorials use it.
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/rx/ReactiveProperty.h"

namespace game {

// Forced spawns set by the tutorials: cell id -> element id, in the order given.
using GeneratorWhiteList = std::vector<std::pair<int, std::string>>;

class IGenerator {
public:
    virtual ~IGenerator() = default;
    [[nodiscard]] virtual const std::string& GeneratorID() const = 0;
    [[nodiscard]] virtual int GeneratorLevel() const = 0;
    // Produces one element when the generator can; the task ends when it is on the board.
    virtual eng::async::Task<> GenerateNew() = 0;
    // While set and not empty, every generation uses its first entry; an empty list clears it.
    virtual void AssignGeneratorWhiteList(GeneratorWhiteList elementIds) = 0;
};

class IGeneratorObserver {
public:
    virtual ~IGeneratorObserver() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& CanBeGenerated() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsEnoughEnergy() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsEnoughItems() const = 0;
    // The timer's current capacity; 0 without a timer.
    [[nodiscard]] virtual int AvailableItems() const = 0;
};

} // namespace game
