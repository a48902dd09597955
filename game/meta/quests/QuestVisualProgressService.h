#pragma once
// The progress value the interface last showed per quest row (keyed by the quest's progress key),
// kept for every location under "VisualProgress" as one JSON object, written without a flush.
#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "game/foundation/data/IDataManager.h"
#include "game/meta/quests/IQuestService.h"

namespace game {

class QuestVisualProgressService final : public IQuestVisualProgressService {
public:
    static constexpr const char* SaveKey = "VisualProgress";

    using Inject = eng::di::Deps<IDataManager>;
    explicit QuestVisualProgressService(std::shared_ptr<IDataManager> dataManager);

    // 0 for a key never saved (remembered in memory only).
    [[nodiscard]] float GetProgress(const std::string& key) override;
    void SaveProgress(const std::string& key, float value) override;

private:
    std::shared_ptr<IDataManager> _dataManager;
    std::map<std::string, float> _showedProgress;
};

} // namespace game
