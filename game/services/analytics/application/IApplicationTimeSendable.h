#pragma once
// The play-time ticker: one value per second while the application is in the foreground, the
// running count of published ticks (1, 2, 3...).
#include "engine/rx/Observable.h"

namespace game {

class IApplicationTimeSendable {
public:
    virtual ~IApplicationTimeSendable() = default;
    [[nodiscard]] virtual eng::rx::Observable<int> OnSecondPassed() const = 0;
    // Marks the ticker as started; it ticks from its creation either way.
    virtual void StartListen() = 0;
};

} // namespace game
