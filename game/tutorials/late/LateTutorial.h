#pragma once
// What the late tutorials of the chain share on top of the handler base: the services of their
// injection method (pass records, the entity world, the task service), the wait for the first
// sync of the orders, the settlement's clock, the timed waits a tap can cut and the stop after a
// failure.
//
// The clock a tutorial holds (HoldClock) is given back once, at the first stop however the
// tutorial ends (its end, a failure or a stop from outside) or when its flow returns: the next link
// takes it again for its own steps.
//
// A failed flow is never a soft lock: it is the flow's whole stop (TutorialFlow.h), with the
// handler's RestoreLimits, and nothing is marked passed, so the chain offers the tutorial again at
// the next location load.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/Observable.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/TutorialFlow.h"

namespace game {

class ICameraContextSwitchController;
class ILocationInterfaceContextHandler;
class ITutorialContextAffector;
class QuestPopupController;

namespace LateTutorials {

// Switches the settlement's clock; nothing happens without a location entity.
void SetTickTime(IEcsContext* ecs, bool on);
[[nodiscard]] bool IsTickTime(IEcsContext* ecs);

// Hides every popup on screen now (animated), in the order they were shown.
void HideShownPopups(IShowedPopupsProvider* popups);
// The popups hidden, the interface context closed (not awaited) and the camera on the world.
void ClearScreen(IShowedPopupsProvider* popups, ILocationInterfaceContextHandler* interfaceContext,
                 ICameraContextSwitchController* camera);

// The quests window: one on screen already or shown within frames, else asked for by the command
// ("open-quests-popup" or "open-tasks-popup") and awaited; input is locked for owner meanwhile.
// Null when the window went again before the flow resumed.
eng::async::Task<QuestPopupController*> ShowQuestsWindow(const eng::Component* owner,
                                                         std::shared_ptr<IShowedPopupsProvider> popups,
                                                         std::string command, int frames,
                                                         eng::async::CancellationToken token);

} // namespace LateTutorials

template <typename TView, typename TEvent = TutorialEvents::BaseTutorialCompleteEvent>
class LateTutorial : public TutorialFlow<TView, TEvent> {
    using Base = TutorialFlow<TView, TEvent>;

public:
    using InjectMethod = eng::di::DepsWithContainer<ITutorialPassService, IEcsContext, ITaskService>;
    void Construct(std::shared_ptr<ITutorialPassService> tutorialPassService,
                   std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<ITaskService> taskService,
                   eng::di::Container& container) {
        Base::ConstructFlow(container, taskService, ecsContext);
        _tutorialPassService = std::move(tutorialPassService);
        _ecsContext = std::move(ecsContext);
        _taskService = std::move(taskService);
        InjectFields(container);
    }

protected:
    void Start() override { eng::async::Forget(this->Run(ShowTutorial())); }

    // Stops the settlement's clock for the tutorial's steps.
    void HoldClock() { this->Limits().StopClock(); }
    // The clock runs again, when the tutorial holds it.
    void GiveClockBack() { this->Limits().GiveClockBack(); }

    // The tutorial's own steps; a failure is handled by Run.
    virtual eng::async::Task<> ShowTutorial() = 0;
    // The services the handler takes from the container besides those of Construct.
    virtual void InjectFields(eng::di::Container& /*container*/) {}
    // Lifts what the flow limited; called on a failure only (a normal end leaves the limits).
    virtual void RestoreLimits() {}

    // Input locked until the orders and daily tasks are synchronised for the first time.
    eng::async::Task<> WaitFirstSynced() {
        const auto lock = TouchLocker::Lock(this);
        const std::shared_ptr<ITaskService> tasks = _taskService;
        auto synced =
            eng::async::WaitUntil([tasks] { return !tasks || tasks->FirstSynced(); }, this->Token());
        co_await synced;
        lock->Dispose();
    }

    // Stores, saves and publishes the id at once; a blank id is refused.
    void MarkPassed(const std::string& id) {
        if (id.empty()) throw std::invalid_argument("no tutorial id to mark passed");
        if (!_tutorialPassService) return;
        if (const auto handle = _tutorialPassService->MarkTutorialPassedDelayed(id)) handle->Dispose();
    }

    std::shared_ptr<ITutorialPassService> _tutorialPassService;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITaskService> _taskService;

private:
    void OnFailureStop() override {
        // The settlement's clock ticks after a failure, held or not.
        LateTutorials::SetTickTime(_ecsContext.get(), true);
        RestoreLimits();
    }
};

} // namespace game
