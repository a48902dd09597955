/*
 * Answers from a list in memory that is written through to the data manager as it grows.
 */
#pragma once
// The passed tutorials as the device keeps them; read once at construction.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

class TutorialPassService final : public ITutorialPassService {
public:
    // Loading and saving share this key; changing it leaves earlier saved lists unread.
    static constexpr const char* Key = "_Passed_Tutorials_";

    using Inject = eng::di::Deps<IDataManager>;
    explicit TutorialPassService(std::shared_ptr<IDataManager> dataManager);

    [[nodiscard]] bool IsTutorialPassed(const std::string& key) const override;
    void MarkTutorialPassed(const std::string& key) override;

private:
    // May be null: the list then starts empty and lasts only as long as the object.
    std::shared_ptr<IDataManager> _dataManager;
    std::vector<std::string> _passedTutorials;
};

} // namespace game
