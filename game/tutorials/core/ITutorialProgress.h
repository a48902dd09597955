#pragma once
// The passed tutorials as the device keeps them, under "_Passed_Tutorials_".
#include <string>
#include <vector>

namespace game {

class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;
    // Every read is a new list: the stored identifiers in their stored order, each once.
    [[nodiscard]] virtual std::vector<std::string> PassedTutorials() const = 0;
    // Writes the identifiers as a JSON array and flushes the storage at once.
    virtual void PassedTutorials(const std::vector<std::string>& passed) = 0;
};

} // namespace game
