/*
 * Reads and rewrites the stored list of passed identifiers through the data manager, keeping no
 * copy in memory. Without a data manager, a read gives an empty list and a write does nothing.
 */
#include "game/tutorials/core/TutorialProgress.h"

#include <algorithm>
#include <optional>

#include "engine/json/Serializer.h"
#include "game/foundation/data/StoredText.h"

namespace game {

TutorialProgress::TutorialProgress(std::shared_ptr<IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {}

std::vector<std::string> TutorialProgress::PassedTutorials() const {
    if (!_dataManager) return {};
    // Caught before parsing, so a stored null means no passes and never reaches the array reader.
    if (_dataManager->GetString(Key, "") == "null") return {};
    const std::optional<std::vector<std::string>> read =
        StoredText::ReadObject<std::vector<std::string>>(*_dataManager, Key, "tutorial progress");
    if (!read) return {};
    // A set: an identifier listed twice counts once, where it first stands.
    std::vector<std::string> passed;
    // For example, A, B, A is returned as A, B.
    for (const std::string& id : *read)
        if (std::find(passed.begin(), passed.end(), id) == passed.end()) passed.push_back(id);
    return passed;
}

void TutorialProgress::PassedTutorials(const std::vector<std::string>& passed) {
    if (_dataManager) _dataManager->SetObject(Key, passed, true);
}

} // namespace game
