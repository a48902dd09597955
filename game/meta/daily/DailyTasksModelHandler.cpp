/*
 * Keeps two copies of the period's completions in step: the reactive collection that others watch
 * and the list inside the saved model. The constructor loads the model, fills the collection from
 * it and only then subscribes, after which additions and removals are mirrored into the model and
 * written. A renewal replaces the model, empties the collection and then raises its event.
 */
#include "game/meta/daily/DailyTasksModelHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "engine/rx/Sources.h"

namespace game {
namespace {

constexpr const char* CorruptSuffix = ".corrupt";

} // namespace

DailyTasksModelHandler::DailyTasksModelHandler(std::shared_ptr<IDataManager> dataManager,
                                               std::shared_ptr<const eng::Clock> clock)
    : _dataManager(std::move(dataManager)), _clock(std::move(clock)) {
    _saveModel = Load();
    // Filled before the save subscription, so loading writes nothing.
    _completedOrders.Clear();
    for (const std::string& id : _saveModel.CompletedOrders)
        _completedOrders.Add(id);
    eng::rx::EveryLateUpdate().Subscribe([this](const int64_t&) { CheckRenewal(); }).AddTo(_disposables);
    _completedOrders.ObserveAdd()
        .Subscribe([this](const eng::rx::CollectionAddEvent<std::string>& added) {
            _saveModel.CompletedOrders.push_back(added.value);
            // Flushed by the completion, together with the elements it took and its rewards.
            Save(false);
        })
        .AddTo(_disposables);
    _completedOrders.ObserveRemove()
        .Subscribe([this](const eng::rx::CollectionRemoveEvent<std::string>& removed) {
            auto& ids = _saveModel.CompletedOrders;
            // An id missing from the model erases nothing, yet the model is still saved and
            // flushed.
            if (const auto it = std::find(ids.begin(), ids.end(), removed.value); it != ids.end())
                ids.erase(it);
            Save(true);
        })
        .AddTo(_disposables);
}

DailyTasksModelHandler::~DailyTasksModelHandler() { Dispose(); }

DailyTasksSaveModel DailyTasksModelHandler::Load() const {
    const DailyTasksSaveModel fresh{_clock->Now(), {}};
    const std::string text = _dataManager->GetString(ModelKey, "");
    if (text.empty()) return fresh;
    auto model = eng::json::Deserialize<DailyTasksSaveModel>(text, IDataManager::SerializeSettings());
    if (model) return std::move(model).Value();
    eng::Log::Error("Saved daily tasks {0} cannot be read ({1}); copied to {0}{2}, a new period begins",
                    ModelKey, model.Error(), CorruptSuffix);
    // The unreadable text is copied under a second key because the next Save overwrites ModelKey.
    _dataManager->SetString(std::string(ModelKey) + CorruptSuffix, text, true);
    return fresh;
}

// Touches only the collection; the ObserveAdd subscription updates the model and saves it.
void DailyTasksModelHandler::AddOrder(const std::string& id) { _completedOrders.Add(id); }

void DailyTasksModelHandler::Save(bool immediate) {
    _dataManager->SetObject(ModelKey, _saveModel, immediate);
}

void DailyTasksModelHandler::CheckRenewal() {
    // Example: a period begun on Monday at 08:00 still holds on Tuesday at 07:59 and is renewed
    // from 08:00. A clock set back gives a negative difference and renews nothing.
    if ((_clock->Now() - _saveModel.LastSyncDate).Days() >= 1) RenewSaveModel();
}

void DailyTasksModelHandler::RenewSaveModel() {
    // The new date and the empty collection are in place before the event, so its subscribers
    // already see the new period.
    _saveModel = DailyTasksSaveModel{_clock->Now(), {}};
    // A clear is no addition or removal: the new period is written with its first completion.
    _completedOrders.Clear();
    _onModelRenew.OnNext(eng::rx::Unit{});
}

void DailyTasksModelHandler::Dispose() { _disposables.Dispose(); }

} // namespace game
