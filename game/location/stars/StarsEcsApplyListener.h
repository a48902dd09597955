#pragma once
// The location's stars, counted from its collected quests against the star thresholds of its
// configuration; and its progress toward the next star from the sum of its building levels.
//
// - From injection on, CurrentStars and UpgradeFactor follow the number of collected quests
//   (already those of a restart, with nothing queued for stars already held).
// - Once the save has loaded, each change of that number that reaches a new star queues one
//   ShowStarAddQueueItem carrying the new count; with goNextLocationForce, reaching maxStars also
//   queues the move to nextLocation.
// - Stars reached by n: the number of leading thresholds n reaches.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/MonoInstaller.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/ILocationStarsProgress.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/meta/quests/IQuestService.h"

namespace game {

class ILocationStarsCalculateHandler {
public:
    virtual ~ILocationStarsCalculateHandler() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsLoaded() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<float>& UpgradeFactor() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& MaxStars() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& CurrentStars() const = 0;
};

class BaseLocationStarsCalculateHandler : public eng::Component, public ILocationStarsCalculateHandler {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsLoaded() const override {
        return _isLoaded;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& UpgradeFactor() const override {
        return _upgradeFactor;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& MaxStars() const override {
        return _maxStars;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& CurrentStars() const override {
        return _currentStars;
    }

protected:
    eng::rx::ReactiveProperty<bool> _isLoaded{false};
    eng::rx::ReactiveProperty<float> _upgradeFactor{0.0f};
    eng::rx::ReactiveProperty<int> _maxStars{0};
    eng::rx::ReactiveProperty<int> _currentStars{0};
};

class StarsEcsApplyListener final : public BaseLocationStarsCalculateHandler, public ILocationStarsProgress {
public:
    using Data = NextStarData;

    using InjectMethod = eng::di::Deps<IEcsContext, const LocationConfig, IQuestService,
                                       INotifiedElementsQueue, ILocationSaveHandler>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<IQuestService> questService,
                   std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                   std::shared_ptr<ILocationSaveHandler> locationSaveHandler);

    [[nodiscard]] NextStarData NextStarBuildingsCount() const override;
    // The stars reached by n completed quests.
    [[nodiscard]] int StarsReached(int n) const;

    // ---- scene data ---------------------------------------------------------------------------
    // The star count from which the next location is requested, and the cap of the star bar.
    int maxStars = 3;
    bool goNextLocationForce = false;
    std::string nextLocation;

protected:
    void OnDestroy() override;

private:
    void StartHandling();
    void Check(int previous, int count);
    void Announce(int stars);
    [[nodiscard]] const std::vector<int>& Thresholds() const;

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IQuestService> _questService;
    std::shared_ptr<INotifiedElementsQueue> _notifiedElementsQueue;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    eng::rx::CompositeDisposable _disposable;
    int _previous = 0;
};

// Binds the scene's stars listener for its interfaces.
class LocationStarsCalulatorInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override;

    StarsEcsApplyListener* locationStarsCalculateHandler = nullptr;
};

} // namespace game
