#pragma once
// The fireplace tutorial ("t_3", passed as "_InitialTutorial1"), the fifth link of the chain: it
// opens the fireplace's furnace panel, points at the panel's income, grants 3000 wood and points at
// the burn-mode toggle until the fire is on, points at the outcome, then at the fireplace's order
// card until the player opens the element information popup from it, and at that popup's list of
// producers; it closes everything and returns the camera to the world.
//
// The wood is granted once: the grant is recorded under "--t_3-tutorial-progress--" (a JSON array
// of step numbers) in the frame it is queued, and a run started again after it skips the grant.
// Any failure of the flow is one error line naming the step, then the whole stop: locks released,
// lifted elements put back, the clock ticking and the order, daily and quest limits reset, the view
// gone; nothing is marked passed. A stop from outside before the end gives back the clock and the
// limits the same way. After a normal end the clock stays stopped and the limits stay.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/data/IDataManager.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/board/TutorialStepProgress.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/handlers/guided/GuidedTutorial.h"
#include "game/tutorials/handlers/t3_fireplace_interaction/t3_fireplace_interaction_UITutorial.h"

namespace game {

class FurnacePanelView;

class t3_fireplace_interaction_TutorialHandler final
    : public GuidedTutorial<t3_fireplace_interaction_UITutorial> {
public:
    static constexpr const char* TemplateKey = "t_3";
    static constexpr const char* firePlaceKey = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
    static constexpr const char* OpenBuildingForce = "open-building-force";
    static constexpr const char* ProgressKey = "--t_3-tutorial-progress--";
    static constexpr const char* GrantedWood = "gr_wood";
    static constexpr const char* GrantedCount = "3000";
    // The step of the grant in the progress record.
    static constexpr int GrantStep = 7;
    static constexpr double DialogSeconds = 5;
    static constexpr double LastDialogSeconds = 4;

    using InjectMethod =
        eng::di::DepsWithContainer<ITutorialPassService, IEcsContext, ITaskService, const LocationConfig,
                                   INotifiedElementsQueue, ITutorialContextAffector,
                                   ILocationInterfaceContextHandler, ICameraContextSwitchController,
                                   IDataManager>;
    void Construct(std::shared_ptr<ITutorialPassService> tutorialPassService,
                   std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                   std::shared_ptr<ITutorialContextAffector> affector,
                   std::shared_ptr<ILocationInterfaceContextHandler> locationInterfaceContextHandler,
                   std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController,
                   std::shared_ptr<IDataManager> dataManager, eng::di::Container& container);

protected:
    void Start() override;
    [[nodiscard]] std::string TutorialName() const override;

private:
    eng::async::Task<> ShowTutorial();
    eng::async::Task<> ShowCostAndExit();
    eng::async::Task<> ProcessInfoPopup();
    eng::async::Task<FurnacePanelView*> FindFireplacePanel();
    eng::async::Task<> Flow();
    void GrantWood();

    std::shared_ptr<ITutorialPassService> _tutorialPassService;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<INotifiedElementsQueue> _notifiedElementsQueue;
    std::shared_ptr<ITutorialContextAffector> _affector;
    std::shared_ptr<ILocationInterfaceContextHandler> _locationInterfaceContextHandler;
    std::shared_ptr<ICameraContextSwitchController> _cameraContextSwitchController;
    std::unique_ptr<TutorialStepProgress> _progress;
};

namespace FireplaceTutorial {
// The handler template under "t_3" and the view's layout.
void Register(const eng::assets::AssetDatabase& assets);
} // namespace FireplaceTutorial

} // namespace game
