/*
 * Loads the passed keys at construction, answers from memory and hands the whole list to the data
 * manager after each new key.
 */
#include "game/foundation/tutorials/TutorialPassService.h"

#include <algorithm>

namespace game {

TutorialPassService::TutorialPassService(std::shared_ptr<IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    if (_dataManager) _passedTutorials = _dataManager->GetObject<std::vector<std::string>>(Key, {});
}

bool TutorialPassService::IsTutorialPassed(const std::string& key) const {
    return std::find(_passedTutorials.begin(), _passedTutorials.end(), key) != _passedTutorials.end();
}

void TutorialPassService::MarkTutorialPassed(const std::string& key) {
    // A key already in the list returns here, so it is neither added twice nor saved again.
    if (IsTutorialPassed(key)) return;
    _passedTutorials.push_back(key);
    if (_dataManager) _dataManager->SetObject(Key, _passedTutorials, true);
}

} // namespace game
