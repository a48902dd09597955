/*
 * Holds the feature switches as shared properties, handed out read-only to watchers and written
 * through AffectAvailable. Both go through AddPropertyIfNotExist, so they act on the same property
 * for a type.
 */
#pragma once
#include <map>
#include <memory>
#include <set>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/data/IDataManager.h"
#include "game/foundation/features/IAvailableFeaturesService.h"

namespace game {

// The feature switches, with the set of features switched on saved at once on every change.
class AvailableFeaturesService final : public IAvailableFeature,
                                       public IAvailableFeaturesService,
                                       public eng::rx::IDisposable {
public:
    // Under a different key the set saved earlier would not be found, and its features would start
    // switched off.
    static constexpr const char* Key = "features-available-list";
    using Inject = eng::di::Deps<IDataManager>;

    // The data manager must not be null, as the constructor reads the saved set from it.
    explicit AvailableFeaturesService(std::shared_ptr<IDataManager> dataManager);

    [[nodiscard]] std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>>
    IsAvailable(FeatureType type) override;
    void AffectAvailable(FeatureType type, bool available) override;
    // Ends the subscriptions: later changes are no longer saved.
    void Dispose() override;

private:
    // The default counts just when the property is made: IsAvailable passes false, yet a loaded
    // feature stays on.
    std::shared_ptr<eng::rx::ReactiveProperty<bool>> AddPropertyIfNotExist(FeatureType type,
                                                                           bool defaultVisibility);
    void OnChanged(FeatureType type, bool available);
    void SaveModel();

    std::shared_ptr<IDataManager> _dataManager;
    // Entries are never removed, so a type keeps the same property object while the service lives.
    std::map<FeatureType, std::shared_ptr<eng::rx::ReactiveProperty<bool>>> _availableHandlers;
    eng::rx::CompositeDisposable _disposable;
    // Holds the features that are on; absence means off.
    std::set<FeatureType> _availableElementsCache;
};

} // namespace game
