#pragma once
// The pass records of the whole game (see ITutorialPassService): the stored and the published
// identifiers, both filled at construction with what the device keeps, in that order.
#include <functional>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/ReactiveCollection.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/tutorials/core/ITutorialProgress.h"

namespace game {

class TutorialPassService final : public ITutorialPassService {
public:
    // The handle of a delayed mark: only the first Dispose runs its action.
    class DelayedTutorialCompleteHandler final : public eng::rx::IDisposable {
    public:
        void SetAction(std::function<void()> action) { _dispose = std::move(action); }
        void Dispose() override {
            if (auto action = std::exchange(_dispose, nullptr)) action();
        }

    private:
        std::function<void()> _dispose;
    };

    using Inject = eng::di::Deps<ITutorialProgress>;
    explicit TutorialPassService(std::shared_ptr<ITutorialProgress> tutorialProgress);

    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& PassedTutorials() const override;
    [[nodiscard]] bool IsTutorialPassed(const std::string& key) const override;
    void MarkTutorialPassed(const std::string& key) override;
    [[nodiscard]] std::shared_ptr<eng::rx::IDisposable>
    MarkTutorialPassedDelayed(const std::string& key) override;
    void ClearTutorialProgress() override;

private:
    // Shared with the handles of delayed marks, which may be released after the service is gone.
    struct Sets {
        eng::rx::ReactiveCollection<std::string> passed;
        eng::rx::ReactiveCollection<std::string> out;
    };

    void Save();

    std::shared_ptr<ITutorialProgress> _tutorialProgress;
    std::shared_ptr<Sets> _sets = std::make_shared<Sets>();
};

} // namespace game
