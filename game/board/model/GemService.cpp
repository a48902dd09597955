#include "game/board/model/GemService.h"

#include <utility>

namespace game {

GemService::GemService(std::shared_ptr<IDataManager> dataManager)
    : _dataManager(std::move(dataManager)), _gems(_dataManager->GetFloat(ModelKey, DefaultGems)) {}

void GemService::AddGems(float delta) {
    // Silent when the balance does not change; written all the same.
    _gems.SetValue(_gems.Value() + delta);
    _dataManager->SetFloat(ModelKey, _gems.Value(), true);
}

} // namespace game
