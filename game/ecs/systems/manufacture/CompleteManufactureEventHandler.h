#pragma once
// The location's announcement of finished production cycles: each Complete is handed at once to
// the current subscribers of OnComplete (the marks over the workplaces show the amount).
#include <string>

#include "engine/rx/Subject.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

class CompleteManufactureEventHandler final : public ICompleteManufactureEventHandler {
public:
    [[nodiscard]] eng::rx::Observable<CompleteManufactureEvent> OnComplete() const override {
        return _onComplete.AsObservable();
    }
    void Complete(const std::string& manufactureKey, float count) override {
        _onComplete.OnNext(CompleteManufactureEvent{manufactureKey, count});
    }

private:
    eng::rx::Subject<CompleteManufactureEvent> _onComplete;
};

} // namespace game
