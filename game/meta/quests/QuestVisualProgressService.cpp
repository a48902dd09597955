/*
 * Holds the whole key-to-progress map in memory: it is read once at construction and written back
 * whole on every save.
 */
#include "game/meta/quests/QuestVisualProgressService.h"

#include <utility>

#include "engine/json/Serializer.h"
#include "game/foundation/data/StoredText.h"

namespace game {

QuestVisualProgressService::QuestVisualProgressService(std::shared_ptr<IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    _showedProgress =
        StoredText::ReadObject<std::map<std::string, float>>(*_dataManager, SaveKey, "quest progress")
            .value_or(std::map<std::string, float>{});
}

// operator[] adds a 0 entry for an unknown key, so the next SaveProgress of any key writes it too.
float QuestVisualProgressService::GetProgress(const std::string& key) { return _showedProgress[key]; }

void QuestVisualProgressService::SaveProgress(const std::string& key, float value) {
    _showedProgress[key] = value;
    _dataManager->SetObject(SaveKey, _showedProgress, false);
}

} // namespace game
