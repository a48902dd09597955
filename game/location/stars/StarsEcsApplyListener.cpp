/*
 * Follows the number of completed quests and turns it into stars through the location's
 * thresholds. Construct publishes the starting values; once the save has loaded, each change of
 * the count updates them, and a gain queues an announcement. A separate query measures progress to
 * the next star from the sum of building levels instead of the quest count.
 */
#include "game/location/stars/StarsEcsApplyListener.h"

#include <utility>

#include "engine/di/Container.h"
#include "engine/rx/Operators.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"

namespace game {

void StarsEcsApplyListener::Construct(std::shared_ptr<IEcsContext> ecsContext,
                                      std::shared_ptr<const LocationConfig> locationConfig,
                                      std::shared_ptr<IQuestService> questService,
                                      std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                                      std::shared_ptr<ILocationSaveHandler> locationSaveHandler) {
    _ecsContext = std::move(ecsContext);
    _locationConfig = std::move(locationConfig);
    _questService = std::move(questService);
    _notifiedElementsQueue = std::move(notifiedElementsQueue);
    _locationSaveHandler = std::move(locationSaveHandler);
    // Must come before StarsReached, which stops at _maxStars and then returns the full number of
    // thresholds.
    _maxStars.SetValue(static_cast<int>(Thresholds().size()));
    // The stars held already (after a restart) read at once; only later gains are announced.
    const int count = _questService ? _questService->CompletedQuests().Count() : 0;
    _upgradeFactor.SetValue(static_cast<float>(count));
    _currentStars.SetValue(StarsReached(count));
    // Without a save handler the starting values stand and later completions are not followed.
    if (!_locationSaveHandler) return;
    _locationSaveHandler->WasLoaded()
        .AsObservable()
        .Where([](const bool& loaded) { return loaded; })
        .Take(1)
        .Subscribe([this](const bool&) { StartHandling(); })
        .AddTo(_disposable);
}

void StarsEcsApplyListener::OnDestroy() { _disposable.Dispose(); }

const std::vector<int>& StarsEcsApplyListener::Thresholds() const {
    // A static empty list keeps the returned reference valid when there is no configuration.
    static const std::vector<int> none;
    return _locationConfig ? _locationConfig->Stars() : none;
}

// Counts the thresholds that n has met, and expects them in ascending order. With 3, 7 and 12, n =
// 7 passes the first two and stops at 12, giving 2; n = 12 runs off the end and gives 3.
int StarsEcsApplyListener::StarsReached(int n) const {
    const std::vector<int>& thresholds = Thresholds();
    for (int i = 0;; ++i) {
        if (i >= _maxStars.Value() || i >= static_cast<int>(thresholds.size()))
            return static_cast<int>(thresholds.size());
        if (thresholds[static_cast<size_t>(i)] > n) return i;
    }
}

void StarsEcsApplyListener::StartHandling() {
    if (!_questService) return;
    // Read afresh after loading, so quests restored by the save do not count as gains.
    _previous = _questService->CompletedQuests().Count();
    _questService->CompletedQuests()
        .ObserveCountChanged()
        .Subscribe([this](const int& count) {
            // Check needs the old count, so _previous is updated only afterwards.
            Check(_previous, count);
            _previous = count;
        })
        .AddTo(_disposable);
    // Set last: Check announces nothing while this is false, even if it is called during the
    // subscription.
    _isLoaded.SetValue(true);
}

void StarsEcsApplyListener::Check(int previous, int count) {
    const int stars = StarsReached(count);
    _upgradeFactor.SetValue(static_cast<float>(count));
    _currentStars.SetValue(stars);
    // Only a rise in stars is announced, and once per change. With thresholds 3, 7 and 12, a jump
    // from 2 to 8 quests queues a single item showing 2 stars; a fall queues none.
    if (StarsReached(previous) < stars && _isLoaded.Value()) Announce(stars);
}

void StarsEcsApplyListener::Announce(int stars) {
    if (!_notifiedElementsQueue) return;
    auto star = std::make_shared<ShowStarAddQueueItem>();
    star->starIngfo.count = stars;
    _notifiedElementsQueue->Put(std::make_shared<QueueElementWrapper>(std::move(star)));
    // The move to the next location is queued after the star, and only when the scene asks for it
    // and maxStars is reached.
    if (!goNextLocationForce || stars < maxStars) return;
    auto next = std::make_shared<GoNextLocationQueueItem>();
    next->nextLocation = nextLocation;
    _notifiedElementsQueue->Put(std::make_shared<QueueElementWrapper>(std::move(next)));
}

NextStarData StarsEcsApplyListener::NextStarBuildingsCount() const {
    NextStarData data;
    const std::vector<int>& thresholds = Thresholds();
    data.totalStars = static_cast<int>(thresholds.size());
    // Returning here also protects the later calls to back() and front(), which need a non-empty
    // list.
    if (thresholds.empty()) return data;
    int sum = 0;
    // Without a context, a location entity or the component, the sum stays 0.
    if (_ecsContext)
        if (const LocationEntity* location = LocationContextOf(_ecsContext->Contexts()).GetLocationEntity();
            location && location->Has<SumOfCurrentBuildingLevels>())
            sum = location->Get<SumOfCurrentBuildingLevels>().Value;
    const auto last = static_cast<float>(thresholds.back());
    int reached = -1;
    for (size_t k = 0; k < thresholds.size(); ++k) {
        // Each factor is the threshold's position on a scale that ends at the last one: 10, 30 and
        // 60 give about 0.17, 0.5 and 1.
        const float factor = static_cast<float>(thresholds[k]) / last;
        data.factors.push_back(factor);
        // Both sides are divided by the same number, so a sum equal to a threshold counts as
        // reached.
        if (static_cast<float>(sum) / last >= factor) reached = static_cast<int>(k);
    }
    data.isFull = false;
    if (reached < 0) {
        data.currentStar = -1;
        // Before the first star, progress runs from 0 to the first threshold: a sum of 4 out of 10
        // gives 0.4.
        data.actualFactor = static_cast<float>(sum) / static_cast<float>(thresholds.front());
    } else if (reached == static_cast<int>(thresholds.size()) - 1 || reached + 1 == maxStars) {
        data.currentStar = reached;
        data.actualFactor = 1;
        data.isFull = true;
    } else {
        // Progress is measured between the two neighbouring thresholds: with 10, 30 and 60, a sum
        // of 45 gives (45 - 30) / (60 - 30) = 0.5.
        const auto from = static_cast<float>(thresholds[static_cast<size_t>(reached)]);
        const auto to = static_cast<float>(thresholds[static_cast<size_t>(reached) + 1]);
        data.currentStar = reached + 1;
        data.actualFactor = (static_cast<float>(sum) - from) / (to - from);
    }
    return data;
}

void LocationStarsCalulatorInstaller::InstallBindings(eng::di::Container& container) {
    // A scene without the handler binds neither interface; otherwise both lead to the same scene
    // object.
    if (!locationStarsCalculateHandler) return;
    container.BindInstance(*locationStarsCalculateHandler)
        .As<ILocationStarsCalculateHandler, ILocationStarsProgress>();
}

} // namespace game
