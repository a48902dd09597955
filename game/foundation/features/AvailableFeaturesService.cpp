/*
 * Keeps a reactive switch per requested or loaded feature and mirrors those that are on into a
 * stored set. AffectAvailable sets the property, its subscription calls OnChanged, and that
 * updates the set and saves it.
 */
#include "game/foundation/features/AvailableFeaturesService.h"
#include "engine/json/Serializer.h"

namespace game {

AvailableFeaturesService::AvailableFeaturesService(std::shared_ptr<IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    // Loaded features get their switches here with the value true; others are made on first
    // request, switched off.
    _availableElementsCache = _dataManager->GetObject<std::set<FeatureType>>(Key, {});
    for (const FeatureType type : _availableElementsCache)
        AddPropertyIfNotExist(type, true);
}

std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>>
AvailableFeaturesService::IsAvailable(FeatureType type) {
    return AddPropertyIfNotExist(type, false);
}

void AvailableFeaturesService::AffectAvailable(FeatureType type, bool available) {
    AddPropertyIfNotExist(type, false)->SetValue(available);
}

void AvailableFeaturesService::Dispose() { _disposable.Dispose(); }

std::shared_ptr<eng::rx::ReactiveProperty<bool>>
AvailableFeaturesService::AddPropertyIfNotExist(FeatureType type, bool defaultVisibility) {
    if (auto it = _availableHandlers.find(type); it != _availableHandlers.end()) return it->second;
    auto property = std::make_shared<eng::rx::ReactiveProperty<bool>>(defaultVisibility);
    _availableHandlers.emplace(type, property);
    // Subscribing delivers the current value first. Skipping it keeps the making of a switch, also
    // during loading, from counting as a change.
    property->Skip(1)
        .Subscribe([this, type](bool available) { OnChanged(type, available); })
        .AddTo(_disposable);
    return property;
}

void AvailableFeaturesService::OnChanged(FeatureType type, bool available) {
    // With {0, 2} stored, switching 2 on inserts nothing and saves nothing; switching it off
    // erases one entry and saves {0}.
    const bool changed =
        available ? _availableElementsCache.insert(type).second : _availableElementsCache.erase(type) > 0;
    if (changed) SaveModel();
}

void AvailableFeaturesService::SaveModel() { _dataManager->SetObject(Key, _availableElementsCache, true); }

} // namespace game
