#pragma once
// Sessions: every launch starts one, and so does every return from the background after a pause
// of 6 whole minutes or more. The number is stored under "SessionNumber" (flushed) on each change.
// Needs a running App (its pause signal); the time away is read from the device clock.
#include <memory>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/data/IDataManager.h"
#include "game/services/analytics/application/IApplicationSessionHandler.h"

namespace game {

class ApplicationSessionHandler final : public IApplicationSessionHandler {
public:
    using Inject = eng::di::Deps<IDataManager, const eng::Clock>;
    ApplicationSessionHandler(std::shared_ptr<IDataManager> data, std::shared_ptr<const eng::Clock> clock);

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& SessionNumber() const override {
        return _sessionNumber;
    }

    static constexpr const char* SessionNumberKey = "SessionNumber";
    static constexpr const char* NewSessionPattern = "[Application] New Session started ({0})";

private:
    void StartNewSession();
    void OnPause(bool paused);

    std::shared_ptr<IDataManager> _data;
    std::shared_ptr<const eng::Clock> _clock;
    eng::rx::ReactiveProperty<int> _sessionNumber{0};
    // A new session needs more than this many whole minutes in the background.
    int minutesToStartNewSession = 5;
    std::optional<eng::DateTime> stopSessionTime;
    eng::rx::Subscription _writer;
    eng::rx::Subscription _pause;
};

} // namespace game
