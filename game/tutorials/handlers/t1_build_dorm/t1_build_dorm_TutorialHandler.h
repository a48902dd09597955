#pragma once
// The first tutorial of the game ("t_1", passed as "_InitialTutorial"): the greeting and the
// character's two speeches, the first shelter's build zone and its build popup's build button, the
// first colonists' arrival as a short cut-scene, then the quest list: the first claim and the first
// follow. While it runs one quest is shown, no building asks for orders, no daily task is active and
// the location clock stands still.
//
// A run adapts to what was done before (the game closed mid-way): with the shelter built it goes
// from the speeches to the quest list. The build step ends only when the shelter is built; a build
// popup closed without building puts the build zone up again. The claim waits for the player's tap;
// a first row without a claim button (claimed before a restart) is passed over.
//
// Any failure of the flow is one error line naming the step, then the whole stop: locks released,
// lifted elements put back, the clock ticking and the limits reset, the view gone; nothing is marked
// passed, so the tutorial runs again at the next start of the location. A stop from outside before
// the end gives back the clock and the limits the same way. After a normal end the clock stays
// stopped and the order and daily limits stay for the next tutorial to set.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/handlers/guided/GuidedTutorial.h"
#include "game/tutorials/handlers/t1_build_dorm/t1_build_dorm_UITutorial.h"

namespace eng {
class Camera;
class VirtualCamera;
} // namespace eng

namespace game {

class BuildPopupController;
class ColonistsEntity;
class IRequestNewColonistAfterBedsAdd;

class t1_build_dorm_TutorialHandler final : public GuidedTutorial<t1_build_dorm_UITutorial> {
public:
    static constexpr const char* TemplateKey = "t_1";
    static constexpr const char* hostelKey = "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]";
    static constexpr const char* CommonCameraKey = "location-common-vcamera";
    static constexpr const char* OpenBuildPopup = "open-build-popup";
    static constexpr const char* OpenQuestsPopup = "open-quests-popup";
    static constexpr int TopPriority = 2147483647;
    static constexpr double DialogSeconds = 5;
    static constexpr double DefaultDuration = 8;
    // Where the arriving colonists enter the settlement, on the ground.
    static constexpr eng::Vector3 ArrivalPoint{-11.25f, 0, -23.28f};

    // ---- template data ------------------------------------------------------------------------
    eng::VirtualCamera* cinemachineCamera = nullptr;
    eng::VirtualCamera* buildCamera = nullptr;
    // The arrival cut-scene: its virtual camera is on the object or on one of its children.
    eng::GameObject* handler1 = nullptr;
    float duration = DefaultDuration;

    using InjectMethod =
        eng::di::DepsWithContainer<ITutorialPassService, ILocationLinksProvider, IEcsContext, ITaskService,
                                   IQuestService, ITutorialContextAffector, IAvailableFeaturesService,
                                   IRequestNewColonistAfterBedsAdd>;
    void Construct(std::shared_ptr<ITutorialPassService> tutorialPassService,
                   std::shared_ptr<ILocationLinksProvider> locationLinksProvider,
                   std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<ITaskService> taskService,
                   std::shared_ptr<IQuestService> questService,
                   std::shared_ptr<ITutorialContextAffector> tutorialContextAffector,
                   std::shared_ptr<IAvailableFeaturesService> availableFeature,
                   std::shared_ptr<IRequestNewColonistAfterBedsAdd> colonistRequester,
                   eng::di::Container& container);

    // The shelter counts as built once its building entity is visible.
    [[nodiscard]] bool IsBuildingComplete() const { return IsBuild(); }
    [[nodiscard]] bool IsBuild() const;

protected:
    void Start() override;
    [[nodiscard]] std::string TutorialName() const override;
    void OnFailureStop() override;

private:
    eng::async::Task<> ShowTutorial();
    eng::async::Task<> Flow();
    eng::async::Task<> ProcessHelloState();
    eng::async::Task<> ShowPopupInfo();
    eng::async::Task<> ShowComeCutscene();
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowTasksPopup();
    // Asks for the shelter and waits for the tap on its build zone; then opens its build popup.
    eng::async::Task<> AskToBuild();
    [[nodiscard]] eng::GameObject* ShelterObject() const;
    void SetCamera(eng::VirtualCamera* camera, bool on);
    [[nodiscard]] eng::VirtualCamera* CutsceneCamera() const;
    static eng::async::Task<> PlaceArrived(ColonistsEntity* colonist, std::shared_ptr<IEcsContext> keepAlive);

    std::shared_ptr<ITutorialPassService> _tutorialPassService;
    std::shared_ptr<ILocationLinksProvider> _locationLinksProvider;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<IQuestService> _questService;
    std::shared_ptr<ITutorialContextAffector> _tutorialContextAffector;
    std::shared_ptr<IAvailableFeaturesService> _availableFeature;
    std::shared_ptr<IRequestNewColonistAfterBedsAdd> _colonistRequester;
    eng::Camera* _inGameCamera = nullptr;

    eng::ObjectRef<BuildPopupController> _buildPopup;
    eng::Connection _colonistCreated;
};

namespace FirstShelterTutorial {
// The handler template under "t_1" and the view's layout.
void Register(const eng::assets::AssetDatabase& assets);
} // namespace FirstShelterTutorial

} // namespace game
