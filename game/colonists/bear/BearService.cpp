/*
 * Holds the gift count in memory and writes it out with a fresh time stamp on each change. The
 * refill is judged only in the constructor, against that stamp, so a running location does not
 * refill at midnight.
 */
#include "game/colonists/bear/BearService.h"
#include "engine/json/Serializer.h"

#include <utility>

namespace game {

BearService::BearService(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<const eng::Clock> clock)
    : _dataManager(std::move(dataManager)), _clock(std::move(clock)) {
    const eng::DateTime now = _clock->UtcNow();
    _saveModel = _dataManager->GetObject<BearServiceModel>(ModelKey, BearServiceModel(MaxEnergy, now));
    // Whole days since the last gift or refill; a clock set back gives a negative count.
    if ((now - _saveModel.LastAccessDate).Days() >= 1) {
        _saveModel.AvailableEnergy = MaxEnergy;
        Save();
    }
}

eng::rx::Observable<eng::rx::Unit> BearService::OnBearClicked() const {
    return _onBearClicked.AsObservable();
}

void BearService::IncreaseAvailableEnergy(int energy) {
    _saveModel.AvailableEnergy += energy;
    Save();
}

void BearService::Interact(eng::rx::Unit unit) {
    if (!_disposed) _onBearClicked.OnNext(unit);
}

void BearService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _onBearClicked.OnCompleted();
}

void BearService::Save() {
    // Every save restarts the day: one gift at 10:00 and another at 20:00 move the earliest refill
    // to 20:00 the next day.
    _saveModel.LastAccessDate = _clock->UtcNow();
    _dataManager->SetObject(ModelKey, _saveModel, true);
}

} // namespace game
