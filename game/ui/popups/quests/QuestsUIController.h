#pragma once
// The quests tab of the quests window: the location's title, one row per shown quest, and the star
// bar that the completed quests fill, one segment per star threshold (segment i runs from threshold
// i - 1, or 0, to threshold i) with the count of completed quests against the last threshold.
// A quest that leaves the shown quests leaves the row list at once; its row plays its claim
// animation and is destroyed once a second has passed without a further removal (every row removed
// meanwhile goes with it). The tab is filled when it is made active and emptied when it is not.
#include "game/foundation/contracts/LocationConfig.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/meta/quests/IQuestService.h"
#include "game/ui/popups/quests/PopupTabContent.h"

namespace eng {
class GameObject;
class Slider;
class Text;
} // namespace eng

namespace game {

class ProgressStar;
class QuestElementUI;

// One segment of the star bar: its slider shows how far the completed quests are between its two
// thresholds, easing there in 0.4 s; its star looks earned once the slider is full.
class QuestStarElement final : public eng::Component, public eng::rx::IDisposable {
public:
    static constexpr float FillDuration = 0.4f;

    void Initialize(int min, int max, int count);
    void Install(int count);
    [[nodiscard]] float Calculate() const;
    // Destroys the segment.
    void Dispose() override;

    // Set on the template.
    eng::Slider* slider = nullptr;
    ProgressStar* progressStar = nullptr;

protected:
    void OnDestroy() override;

private:
    eng::rx::ReactiveProperty<int> _clampedValue{0};
    int _min = 0;
    int _max = 0;
    eng::rx::CompositeDisposable _disposable;
};

class QuestsUIController final : public PopupTabContent {
public:
    static constexpr const char* ProgressFormat = "{0}/{1}";
    static constexpr double RemoveThrottleSeconds = 1.0;
    static constexpr int ListStateFrames = 5;

    using InjectMethod =
        eng::di::DepsWithContainer<const LocationConfig, IQuestService, IQuestVisualProgressService>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<IQuestService> questService,
                   std::shared_ptr<IQuestVisualProgressService> questVisualProgress,
                   eng::di::Container& container);

    void Initialize() override;
    void Clear() override;
    [[nodiscard]] const std::vector<QuestElementUI*>& SpawnedElements() const { return _spawnedElements; }
    [[nodiscard]] const std::vector<QuestStarElement*>& SpawnedStars() const { return _spawnedStars; }

    // Set on the template.
    eng::GameObject* elementsRoot = nullptr;
    std::string elementTemplate;
    eng::Text* titleLabel = nullptr;
    eng::Text* progressLabel = nullptr;
    eng::GameObject* hasQuestsRoot = nullptr;
    eng::GameObject* hasNoQuestsRoot = nullptr;
    std::string starTemplate;
    eng::GameObject* starsRoot = nullptr;

protected:
    // Torn down with the window: the rows go with it.
    void OnDestroy() override { _disposable.Clear(); }

private:
    void LoadQuests();
    void CheckQuestsCount();
    void FillStarts();
    void Spawn(const QuestPtr& quest, bool isImmediately);
    void RemoveView(const QuestPtr& quest);
    void DisposeRemoved();
    [[nodiscard]] QuestElementUI* FindRow(const QuestPtr& quest) const;

    std::vector<QuestElementUI*> _spawnedElements;
    std::vector<QuestStarElement*> _spawnedStars;
    // Rows whose quests left the list, waiting for the quiet second before they go.
    std::vector<eng::ObjectRef<QuestElementUI>> _removedElements;
    eng::rx::Subject<eng::rx::Unit> _removed;
    eng::rx::CompositeDisposable _disposable;
    eng::di::Container* _container = nullptr;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IQuestService> _questService;
    std::shared_ptr<IQuestVisualProgressService> _questVisualProgress;
    eng::rx::ReactiveProperty<int> _actualQuestsCount{0};
};

} // namespace game
