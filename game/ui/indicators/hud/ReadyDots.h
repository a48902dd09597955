#pragma once
// The dots on the main screen's buttons while something waits for the player, each shown (opacity
// 1) one frame after its list or state says so, and hidden (opacity 0) otherwise:
//
//   ReadyQuestDotNotifier       a quest to show has reached its target (its reward waits)
//   ReadyTaskDotNotifier        a daily task has all its items marked done
//   ReadyExpeditionDotNotifier  an expedition has ended and waits to be collected, and none runs
//
// The first two watch every entry of their list and rebuild the watch whenever the list's count
// changes; a completed entry keeps the dot lit until that rebuild.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IExpeditionService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"

namespace eng {
class CanvasGroup;
}

namespace game {

// The shared part: the dot and its one-frame-throttled flag.
class ReadyDotNotifier : public eng::Component {
public:
    eng::ObjectRef<eng::CanvasGroup> canvasGroup; // scene data

protected:
    // Shows the dot from the flag's values, one frame after the last change.
    void Follow(const eng::rx::IObservable<bool>& flag, eng::rx::CompositeDisposable& into);
    void OnDestroy() override;

    eng::rx::CompositeDisposable _disposable;
    eng::rx::CompositeDisposable _innerDisposable;
};

class ReadyQuestDotNotifier final : public ReadyDotNotifier {
public:
    using InjectMethod = eng::di::Deps<IQuestService>;
    void Construct(std::shared_ptr<IQuestService> questService);
    void Check();

private:
    std::shared_ptr<IQuestService> _questService;
};

class ReadyTaskDotNotifier final : public ReadyDotNotifier {
public:
    using InjectMethod = eng::di::Deps<ITaskService>;
    void Construct(std::shared_ptr<ITaskService> taskService);
    void Check();

private:
    std::shared_ptr<ITaskService> _taskService;
    const eng::rx::ReactiveCollection<OrderReadOnlyPtr>* _tasks = nullptr;
};

class ReadyExpeditionDotNotifier final : public ReadyDotNotifier {
public:
    using InjectMethod = eng::di::Deps<IExpeditionService>;
    void Construct(std::shared_ptr<IExpeditionService> expeditionService);

private:
    std::shared_ptr<IExpeditionService> _expeditionService;
};

} // namespace game
