#pragma once
// The device entry "_Passed_Tutorials_": a JSON array of identifiers without white space, in the
// order stored, e.g. ["_InitialTutorial","VN_T_1"]. A missing or empty entry (or a JSON null) is no
// pass. Text that is not an array of strings is one error line naming the key; the text is copied
// aside under the key + ".corrupt" (flushed) and the player starts from no passes.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "game/foundation/data/IDataManager.h"
#include "game/tutorials/core/ITutorialProgress.h"

namespace game {

class TutorialProgress final : public ITutorialProgress {
public:
    static constexpr const char* Key = "_Passed_Tutorials_";

    using Inject = eng::di::Deps<IDataManager>;
    explicit TutorialProgress(std::shared_ptr<IDataManager> dataManager);

    [[nodiscard]] std::vector<std::string> PassedTutorials() const override;
    void PassedTutorials(const std::vector<std::string>& passed) override;

private:
    std::shared_ptr<IDataManager> _dataManager;
};

} // namespace game
