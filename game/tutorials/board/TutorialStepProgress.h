#pragma once
// The numbers of a tutorial's finished steps, kept on the device under the tutorial's own key as a
// JSON array of integers in the order they were first recorded, e.g. "[0,1,2]". A missing value,
// "" or "null" is no step done; a value that is not an array of integers is one error line naming
// the key and is no step done either (the text is copied aside, the player just sees the steps
// again).
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/data/IDataManager.h"

namespace game {

class TutorialStepProgress {
public:
    TutorialStepProgress(std::shared_ptr<IDataManager> dataManager, std::string key);

    // Reads the stored steps, replacing what was known.
    void Load();
    [[nodiscard]] bool Contains(int step) const;
    // Adds the step (once), writes the whole list and flushes the storage at once.
    void MarkPassed(int step);
    [[nodiscard]] const std::vector<int>& Steps() const { return _steps; }
    [[nodiscard]] const std::string& Key() const { return _key; }

private:
    std::shared_ptr<IDataManager> _dataManager;
    std::string _key;
    std::vector<int> _steps;
};

} // namespace game
