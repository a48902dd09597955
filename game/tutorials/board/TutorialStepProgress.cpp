/*
 * Keeps the passed step numbers in memory and mirrors them through the data manager: Load fills
 * the list, dropping repeats, and MarkPassed writes it back whole.
 */
#include "game/tutorials/board/TutorialStepProgress.h"

#include <algorithm>
#include <optional>

#include "engine/json/Serializer.h"
#include "game/foundation/data/StoredText.h"

namespace game {

TutorialStepProgress::TutorialStepProgress(std::shared_ptr<IDataManager> dataManager, std::string key)
    : _dataManager(std::move(dataManager)), _key(std::move(key)) {}

void TutorialStepProgress::Load() {
    _steps.clear();
    // The text "null" is caught here, so it never reaches ReadObject.
    if (!_dataManager || _dataManager->GetString(_key, "") == "null") return;
    const std::optional<std::vector<int>> read =
        StoredText::ReadObject<std::vector<int>>(*_dataManager, _key, "tutorial step progress");
    if (!read) return;
    for (const int step : *read)
        if (!Contains(step)) _steps.push_back(step);
}

bool TutorialStepProgress::Contains(int step) const {
    return std::find(_steps.begin(), _steps.end(), step) != _steps.end();
}

void TutorialStepProgress::MarkPassed(int step) {
    if (!Contains(step)) _steps.push_back(step);
    // Runs for a step already listed too: marking 1 on [0,1] stores [0,1] again. Without a data
    // manager the progress lives in memory only.
    if (_dataManager) _dataManager->SetObject(_key, _steps, true);
}

} // namespace game
