/*
 * Runs the introductory tutorial as a chain of coroutines: Start prepares the cameras and the
 * popup search, ShowTutorial waits for the first task sync, and Flow leads through the greeting,
 * the request to build the shelter, the colonist's arrival and the quests window. The build steps
 * meet in _buildPopup, which the search fills and the steps clear, and in IsBuild, which tells
 * whether the building steps are needed at all. A stop can come during a wait, so the steps check
 * the alive flag before they go on. The pass is obtained in the last step but released by Flow at
 * the very end.
 */
#include "game/tutorials/handlers/t1_build_dorm/t1_build_dorm_TutorialHandler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ScopedDisposable.h"
#include "engine/scene/GameObject.h"
#include "game/colonists/creation/ColonistsCreation.h"
#include "game/ecs/components/AgentComponents.h"
#include "game/ecs/components/BeingComponents.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/entities/AgentEntity.h"
#include "game/ecs/entities/ColonistsEntity.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/ZoneTap.h"
#include "game/ui/popups/building/BuildPopupController.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestsUIController.h"

namespace game {
namespace {

using eng::TimeKind;
using eng::async::CancellationToken;
using TutorialEvents::Tutorial1;

// How long the claim step gives the first row to show its claim button (its bar fills after a
// short wait when the window opens).
constexpr double ClaimButtonWait = 1.5;
// Seconds of locked input between the claim step and the pointer at the next row.
constexpr double AfterClaimWait = 1.0;

// Null stands for both a missing controller and an empty list. The claim wait reads it as "not
// yet", while the steps after it throw.
QuestElementUI* FirstRow(QuestPopupController& popup) {
    QuestsUIController* quests = popup.GetQuestsUIController();
    if (!quests || quests->SpawnedElements().empty()) return nullptr;
    return quests->SpawnedElements().front();
}

// A player who tapped on past the quests button may have opened the daily tab: the claim is on the
// quests tab.
void ShowQuestsTab(QuestPopupController& popup) {
    // Only the daily tab is switched away from, so the claim wait can call this on every poll
    // without selecting the quests tab again and again.
    if (popup.Context().Value() == QuestPopupController::ActiveContext::Daily) popup.SelectQuests();
}

bool ClaimShown(const QuestElementUI& row) {
    // The button's whole chain of parents has to be active too, so a button inside a hidden block
    // does not count as shown.
    return row.takeButton && row.takeButton->gameObject().ActiveInHierarchy();
}

eng::GameObject* ObjectOf(eng::Transform* transform) {
    return transform ? &transform->gameObject() : nullptr;
}

// The tutorial's cameras, over the settlement's picture (one world unit a layout pixel, the camera
// 100 units in front of it). The build camera is moved over the shelter when it is switched on.
constexpr float CameraDepth = -100;

eng::VirtualCamera& MakeCamera(eng::GameObject& parent, const char* name, eng::Vector3 position, float size) {
    eng::GameObject& object = parent.CreateChild(name);
    object.transform().SetPosition(position);
    auto& camera = object.AddComponent<eng::VirtualCamera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(size);
    return camera;
}

} // namespace

void t1_build_dorm_TutorialHandler::Construct(
    std::shared_ptr<ITutorialPassService> tutorialPassService,
    std::shared_ptr<ILocationLinksProvider> locationLinksProvider, std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<ITaskService> taskService, std::shared_ptr<IQuestService> questService,
    std::shared_ptr<ITutorialContextAffector> tutorialContextAffector,
    std::shared_ptr<IAvailableFeaturesService> availableFeature,
    std::shared_ptr<IRequestNewColonistAfterBedsAdd> colonistRequester, eng::di::Container& container) {
    // The base gets copies of the context and the task service here. This has to stay above the
    // moves below, which leave both parameters empty.
    ConstructFlow(container, taskService, ecsContext);
    _tutorialPassService = std::move(tutorialPassService);
    _locationLinksProvider = std::move(locationLinksProvider);
    _ecsContext = std::move(ecsContext);
    _taskService = std::move(taskService);
    _questService = std::move(questService);
    _tutorialContextAffector = std::move(tutorialContextAffector);
    _availableFeature = std::move(availableFeature);
    _colonistRequester = std::move(colonistRequester);
    // A plain pointer that may be null when no world camera is registered; ShowComeCutscene tests
    // it before use.
    _inGameCamera = container.TryResolveId<eng::Camera>(LocationCameraType::World).get();
}

// Built means that the shelter's entity exists and is visible. An entity that is missing counts as
// not built.
bool t1_build_dorm_TutorialHandler::IsBuild() const {
    const BuildingEntity* shelter = GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), hostelKey);
    return shelter && shelter->Is<Visible>();
}

void t1_build_dorm_TutorialHandler::Start() {
    for (eng::VirtualCamera* camera : {cinemachineCamera, buildCamera}) {
        if (!camera) continue;
        // Switched off before the priority is raised, so neither camera takes the view here. From
        // then on enabling one is enough to bring it to the front.
        camera->SetEnabled(false);
        camera->SetPriority(TopPriority);
    }
    // Every showing of the shelter's build popup; the search ends with the handler.
    FindPopup<BuildPopupController>(
        [](BuildPopupController& popup) { return popup.BuildingID() == hostelKey; },
        [this](BuildPopupController& popup) { _buildPopup = &popup; })
        .AddTo(Disposables());
    // The popup search is already in place, so a build popup that opens early in the flow is not
    // missed. The task runs on after Start has returned.
    eng::async::Forget(ShowTutorial());
}

std::string t1_build_dorm_TutorialHandler::TutorialName() const {
    return TutorialConstants::_InitialTutorial;
}

eng::GameObject* t1_build_dorm_TutorialHandler::ShelterObject() const {
    const auto& links = _locationLinksProvider->GuidProviders();
    const auto found = links.find(hostelKey);
    // A key without a link and a link that is null both give null; AskToBuild turns that into a
    // failure of the flow.
    return found != links.end() && found->second ? &found->second->gameObject() : nullptr;
}

void t1_build_dorm_TutorialHandler::SetCamera(eng::VirtualCamera* camera, bool on) {
    if (camera) camera->SetEnabled(on);
}

// The arrival object's own camera wins over its children, and only direct children are looked at.
// In the registered template the camera sits on a child.
eng::VirtualCamera* t1_build_dorm_TutorialHandler::CutsceneCamera() const {
    if (!handler1) return nullptr;
    if (auto* own = handler1->GetComponent<eng::VirtualCamera>()) return own;
    for (eng::GameObject* child : handler1->Children())
        if (auto* camera = child->GetComponent<eng::VirtualCamera>()) return camera;
    return nullptr;
}

eng::async::Task<> t1_build_dorm_TutorialHandler::ShowTutorial() {
    {
        // The lock ends with this block, before Flow takes its own, so input is held only while
        // the sync is awaited.
        ScopedInputLock lock(this);
        auto synced = eng::async::WaitUntil([this] { return _taskService->FirstSynced(); }, Token());
        co_await synced;
    }
    auto guarded = Run(Flow());
    co_await guarded;
}

eng::async::Task<> t1_build_dorm_TutorialHandler::Flow() {
    const std::shared_ptr<bool> alive = AliveFlag();
    SetStep("start");
    SendEvent(Tutorial1("start"));
    // One quest, no daily tasks, and no building that asks for orders while the tutorial runs.
    LimitMeta(_tutorialContextAffector, 1, 0, std::nullopt);
    if (handler1) handler1->SetActive(false);
    Limits().StopClock();
    {
        ScopedInputLock lock(this);
        SetCamera(cinemachineCamera, true);
        auto delay = eng::async::Delay(1, TimeKind::Scaled, Token());
        co_await delay;
        auto prepare = PrepareView();
        co_await prepare;
        ThrowIfStopped(alive);
    }
    auto hello = ProcessHelloState();
    co_await hello;
    // The greeting has already asked for the shelter, but asking only opens the popup, so the
    // build itself is still to come here. If the shelter stood from the start, the popup and the
    // arrival are both skipped and the quests step follows directly.
    if (!IsBuild()) {
        auto popup = ShowPopupInfo();
        co_await popup;
        auto cutscene = ShowComeCutscene();
        co_await cutscene;
    }
    _tutorialContextAffector->SetQuestsCount(1);
    auto tasks = ShowTasksPopup();
    const std::shared_ptr<eng::rx::IDisposable> pass = co_await tasks;
    ThrowIfStopped(alive);
    // The quest limit is lifted and the flow marked finished before the pass is released, so a
    // tutorial that starts inside the release finds the normal count.
    _questService->QuestsCount().SetValue(_questService->DefaultCount());
    MarkFinished();
    // The next tutorial of the chain may start inside this release.
    if (pass) pass->Dispose();
    // The release may have stopped this handler. The flag is a shared copy held by this frame, so
    // it can be read even then, and a second stop is avoided.
    if (!*alive) co_return;
    ForceStop();
}

// Takes back what a step cut short leaves behind: the watch for new colonists, the two cameras and
// the arrival object. Without the disconnect, colonists created later would still be moved to the
// arrival point.
void t1_build_dorm_TutorialHandler::OnFailureStop() {
    _colonistCreated.Disconnect();
    SetCamera(cinemachineCamera, false);
    SetCamera(buildCamera, false);
    if (handler1) handler1->SetActive(false);
}

eng::async::Task<> t1_build_dorm_TutorialHandler::ProcessHelloState() {
    const std::shared_ptr<bool> alive = AliveFlag();
    SetStep("greeting");
    auto intro = View().ShowIntroText();
    co_await intro;
    ThrowIfStopped(alive);
    auto delay = eng::async::Delay(1, TimeKind::Scaled, Token());
    co_await delay;
    auto wait = DialogWait(DialogSeconds);
    co_await wait;
    // Not awaited, so the first dialog comes in while the intro text is still fading out.
    eng::async::Forget(View().HideIntroText());
    auto first = Speak(View().ShowDialog1(), DialogSeconds);
    co_await first;
    auto second = Speak(View().ShowDialog2(), DialogSeconds);
    co_await second;
    // Has to be off before AskToBuild enables the build camera: both have the same priority, and
    // the rig would stay with this one because it was made first.
    SetCamera(cinemachineCamera, false);
    if (IsBuild()) co_return;
    auto ask = AskToBuild();
    co_await ask;
}

// Asks for a tap on the shelter and then for its popup. It serves the greeting and also every
// retry after the popup was closed without building, so it must work when the build camera is
// already on.
eng::async::Task<> t1_build_dorm_TutorialHandler::AskToBuild() {
    const std::shared_ptr<bool> alive = AliveFlag();
    SetStep("build zone");
    eng::GameObject* shelter = ShelterObject();
    if (!shelter) throw std::runtime_error(std::string("no scene object for ") + hostelKey);
    if (buildCamera) {
        const eng::Vector3 over = shelter->transform().Position();
        // Only x and y come from the shelter. With the shelter at 300, 900 and the camera at depth
        // -100, the camera goes to 300, 900, -100; taking the shelter's z would lose the distance
        // to the picture.
        buildCamera->transform().SetPosition({over.x, over.y, buildCamera->transform().Position().z});
    }
    SetCamera(buildCamera, true);
    eng::rx::Subject<bool> tapped;
    auto show = View().ShowClickBuy(shelter, [&tapped] { tapped.OnNext(true); });
    const t1_build_dorm_UITutorial::Handle pointer = co_await show;
    ThrowIfStopped(alive);
    {
        const eng::rx::ScopedDisposable releasePointer(pointer);
        auto tap = eng::async::FirstValue(tapped.AsObservable(), Token());
        co_await tap;
    }
    // Cleared before the message is sent, because the popup may be shown inside the call. Clearing
    // it afterwards would wipe the new find and leave ShowPopupInfo waiting.
    _buildPopup = nullptr;
    // To OpenBuildPopupHandler: the building's build popup opens.
    UiInputBus::Send<std::string>(OpenBuildPopup, hostelKey);
    auto hide = View().HideClickBuy();
    co_await hide;
    ThrowIfStopped(alive);
}

// Repeats until the shelter stands: wait for the popup, point at its build button, wait for it to
// close, then look at the result. AskToBuild ends by requesting the popup again, which is what the
// next round waits for.
eng::async::Task<> t1_build_dorm_TutorialHandler::ShowPopupInfo() {
    const std::shared_ptr<bool> alive = AliveFlag();
    bool plusSent = false;
    while (true) {
        // Sent once per tutorial: a player who closes the popup twice and builds on the third try
        // still gives one event.
        if (!plusSent) SendEvent(Tutorial1("dorm1_plus_click"));
        plusSent = true;
        SetStep("build popup");
        auto found = eng::async::WaitUntil([this] { return _buildPopup.Get() != nullptr; }, Token());
        co_await found;
        BuildPopupController* popup = _buildPopup.Get();
        eng::GameObject* button = popup->BuildButtonRoot();
        // The lift is undone when the step ends: a later showing of the popup is drawn as usual.
        auto lift = TutorialHelpers::Overlay(button);
        eng::rx::AddTo(lift, StepHandles());
        // Watched before the pointer fades in: a quick tap on the button must not slip past.
        bool hiding = false;
        bool hidden = false;
        // Both subscriptions write to flags of this round by reference, so they must not outlive
        // it.
        auto hidingSubscription =
            popup->OnPopupStartHiding().Subscribe([&hiding](IPopup*) { hiding = true; });
        auto hiddenSubscription = popup->OnPopupHidden().Subscribe([&hidden](IPopup*) { hidden = true; });
        auto help = View().HelpToBuild(button);
        const t1_build_dorm_UITutorial::Handle pointer = co_await help;
        ThrowIfStopped(alive);
        {
            const eng::rx::ScopedDisposable releasePointer(pointer);
            auto started = eng::async::WaitUntil([&hiding] { return hiding; }, Token());
            co_await started;
        }
        auto hideHelp = View().HideHelpToBuild();
        co_await hideHelp;
        ThrowIfStopped(alive);
        // A build makes the shelter visible right after the popup has hidden.
        auto settled = eng::async::WaitUntil([this, &hidden] { return hidden || IsBuild(); }, Token());
        co_await settled;
        // One frame more, because the popup's hiding comes just before the shelter turns visible.
        // Without it a successful build could be read as a popup closed without building.
        auto frame = eng::async::NextFrame(Token());
        co_await frame;
        hiddenSubscription.Dispose();
        // Undone by hand in each round; the copy in the step's handles covers a round that is cut
        // short.
        lift->Dispose();
        _buildPopup = nullptr;
        if (IsBuild()) break;
        // Closed without building: the shelter is asked for again.
        auto again = AskToBuild();
        co_await again;
    }
    SendEvent(Tutorial1("dorm1_build_popup_click"));
}

eng::async::Task<> t1_build_dorm_TutorialHandler::PlaceArrived(ColonistsEntity* colonist,
                                                               std::shared_ptr<IEcsContext> keepAlive) {
    // An entity object can be used again for another colonist. If the index was 7 at the start and
    // is 9 after a wait, the pointer now stands for someone else and must not be moved.
    const int creation = colonist->CreationIndex();
    const auto gone = [colonist, creation] {
        return !colonist->IsEnabled() || colonist->CreationIndex() != creation;
    };
    // No token is passed, so a stop of the tutorial does not end this wait. It ends when the agent
    // is linked or the colonist is gone, and keepAlive holds the context until then.
    auto linked = eng::async::WaitUntil([colonist, gone] {
        return gone() || (colonist->Has<LinkedAgent>() && colonist->Get<LinkedAgent>().Value);
    });
    co_await linked;
    if (gone()) co_return;
    auto frame = eng::async::NextFrame();
    co_await frame;
    // Checked again because the colonist or its agent link may have gone during the frame.
    if (gone() || !colonist->Has<LinkedAgent>()) co_return;
    AgentEntity* agent = colonist->Get<LinkedAgent>().Value;
    if (agent && agent->Has<AgentRefComponent>() && agent->Get<AgentRefComponent>().Value)
        agent->Get<AgentRefComponent>().Value->SetPosition(ArrivalPoint);
    // The entity's position is set along with the agent's, so the two agree. It is set even if the
    // agent has no scene object.
    colonist->Replace<PositionComponent>(ArrivalPoint);
    (void)keepAlive;
}

eng::async::Task<> t1_build_dorm_TutorialHandler::ShowComeCutscene() {
    const std::shared_ptr<bool> alive = AliveFlag();
    SetStep("arrival");
    if (handler1) handler1->SetActive(true);
    // Connected before ForceTick below, so the colonist it brings is caught at creation. The
    // callback captures the context and not the handler, and so does not depend on the handler's
    // lifetime.
    _colonistCreated =
        ColonistsContextOf(_ecsContext->Contexts())
            .OnEntityCreated.Connect([context = _ecsContext](eng::ecs::Context&, eng::ecs::Entity& entity) {
                eng::async::Forget(PlaceArrived(static_cast<ColonistsEntity*>(&entity), context));
            });
    auto frames = eng::async::Frames(5, Token());
    co_await frames;
    _colonistRequester->ForceTick();
    eng::VirtualCamera* camera = CutsceneCamera();
    // Start raises only the other two cameras, so this one gets its priority here, level with the
    // build camera.
    if (camera) camera->SetPriority(TopPriority);
    // Half a second less than the cutscene, but never negative: a duration of 4 waits 3.5 seconds,
    // one of 0.3 does not wait at all.
    auto play =
        eng::async::Delay(std::max(0.0, static_cast<double>(duration) - 0.5), TimeKind::Scaled, Token());
    co_await play;
    if (camera) {
        // The common camera and the world camera are moved to where the arrival camera stands
        // before it is switched off, so the view does not jump back when they take over.
        const eng::Vector3 position = camera->transform().Position();
        const auto& links = _locationLinksProvider->GuidProviders();
        if (const auto found = links.find(CommonCameraKey); found != links.end() && found->second)
            found->second->gameObject().transform().SetPosition(position);
        if (_inGameCamera) _inGameCamera->transform().SetPosition(position);
        camera->SetEnabled(false);
    }
    auto fade = eng::async::Delay(0.3, TimeKind::Scaled, Token());
    co_await fade;
    // From here on new colonists stay where they are created.
    _colonistCreated.Disconnect();
    if (handler1) handler1->SetActive(false);
}

// Leads the player into the quests window, through the claim if there is one, and on to the next
// quest. It yields the pass unreleased, so Flow can tidy up first.
eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> t1_build_dorm_TutorialHandler::ShowTasksPopup() {
    const std::shared_ptr<bool> alive = AliveFlag();
    SetStep("quests entry");
    _availableFeature->AffectAvailable(FeatureType::Tasks_List, true);
    // The quests button shows with the switch, so a tap on it while the hint still fades in counts.
    bool tapped = false;
    auto enter = View().ShowEnterTaskPopup([&tapped] { tapped = true; });
    const t1_build_dorm_UITutorial::Handle enterHandle = co_await enter;
    ThrowIfStopped(alive);
    {
        const eng::rx::ScopedDisposable releaseEnter(enterHandle);
        auto tap = eng::async::WaitUntil([&tapped] { return tapped; }, Token());
        co_await tap;
    }
    SendEvent(Tutorial1("quests_enter"));
    auto hideEnter = View().HideEnterTaskPopup();
    co_await hideEnter;
    ThrowIfStopped(alive);
    // To OpenTaskPopupHandler: the quests window opens on its quests tab.
    UiInputBus::Send(OpenQuestsPopup);

    SetStep("quests popup");
    eng::ObjectRef<QuestPopupController> popup;
    {
        // The search lasts only for this block. The ObjectRef it fills stays for the later steps,
        // which can then tell that the window has gone.
        eng::rx::Subscription search = FindPopup<QuestPopupController>(
            nullptr, [&popup](QuestPopupController& found) { popup = &found; });
        auto shown = eng::async::WaitUntil([&popup] { return popup.Get() != nullptr; }, Token());
        co_await shown;
    }

    SetStep("claim");
    // A row whose claim button does not come (its quest was claimed before) is passed over.
    auto claimable = eng::async::WaitUntil(
        [&popup] {
            if (popup) ShowQuestsTab(*popup);
            QuestElementUI* row = popup ? FirstRow(*popup) : nullptr;
            return row && ClaimShown(*row);
        },
        Token());
    auto timeout = eng::async::Delay(ClaimButtonWait, TimeKind::Scaled, Token());
    // Whichever comes first ends the wait. A button that shows after 0.4 seconds goes on at once;
    // without one the step goes on after 1.5 seconds, and the check below decides about the claim.
    auto either = eng::async::WhenAny(claimable, timeout);
    co_await either;
    ThrowIfStopped(alive);
    // The window may have been closed during the wait. Throwing ends the tutorial as a failure
    // instead of pointing at nothing.
    if (!popup) throw std::runtime_error("the quests popup is gone");
    QuestElementUI* row = FirstRow(*popup);
    if (!row) throw std::runtime_error("the quest list has no rows");
    if (ClaimShown(*row)) {
        bool claimTapped = false;
        auto show = View().ShowClaim(ObjectOf(row->GoButtonRoot()), [&claimTapped] { claimTapped = true; });
        const t1_build_dorm_UITutorial::Handle claimHandle = co_await show;
        ThrowIfStopped(alive);
        eng::rx::ScopedDisposable releaseClaim(claimHandle);
        auto tap = eng::async::WaitUntil([&claimTapped] { return claimTapped; }, Token());
        co_await tap;
        SendEvent(Tutorial1("quest1_claim"));
        const eng::ObjectRef<QuestElementUI> claimed(row);
        // The tap was taken by the hint's own zone, so the claim is run from here on the row's
        // behalf.
        if (claimed) ZoneTap::PassOn([&claimed] { claimed->TryClaim(); });
        auto hideClaim = View().HideClaim();
        co_await hideClaim;
        // Released only after the fade, so the pointer stays on the row until it is out of sight.
        // If a wait throws, the scope releases it.
        releaseClaim.Dispose();
        ThrowIfStopped(alive);
    }

    SetStep("pass");
    // Obtained before the last hint and handed back at the end; Flow disposes of it after
    // MarkFinished.
    std::shared_ptr<eng::rx::IDisposable> pass =
        _tutorialPassService->MarkTutorialPassedDelayed(TutorialConstants::_InitialTutorial);
    {
        // Keeps taps out while the list settles after the claim.
        ScopedInputLock lock(this);
        auto delay = eng::async::Delay(AfterClaimWait, TimeKind::Scaled, Token());
        co_await delay;
    }

    SetStep("follow");
    if (!popup) throw std::runtime_error("the quests popup is gone");
    ShowQuestsTab(*popup);
    // Read afresh, since the claim may have changed the list and the earlier row pointer may no
    // longer be the first row or exist at all.
    QuestElementUI* next = FirstRow(*popup);
    if (!next) throw std::runtime_error("the quest list has no rows");
    const eng::ObjectRef<QuestElementUI> followed(next);
    bool followTapped = false;
    auto show = View().ShowClaim(ObjectOf(next->GoButtonRoot()), [&followTapped] { followTapped = true; });
    const t1_build_dorm_UITutorial::Handle followHandle = co_await show;
    ThrowIfStopped(alive);
    eng::rx::ScopedDisposable releaseFollow(followHandle);
    auto tap = eng::async::WaitUntil([&followTapped] { return followTapped; }, Token());
    co_await tap;
    // The row can vanish while the tap is awaited. Then nothing is opened, but the tutorial still
    // ends as passed.
    if (followed) ZoneTap::PassOn([&followed] { followed->TryGo(); });
    auto hideFollow = View().HideClaim();
    co_await hideFollow;
    releaseFollow.Dispose();
    ThrowIfStopped(alive);
    co_return pass;
}

namespace FirstShelterTutorial {

void Register(const eng::assets::AssetDatabase& assets) {
    FirstShelterTutorialView::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<t1_build_dorm_TutorialHandler, t1_build_dorm_UITutorial>(
        t1_build_dorm_TutorialHandler::TemplateKey,
        [](eng::GameObject& root, t1_build_dorm_TutorialHandler& handler) {
            // The arrival's camera is made before the build camera: of two cameras of the same
            // priority the rig follows the one made first, and the arrival plays over the build view.
            handler.cinemachineCamera = &MakeCamera(root, "GreetingCamera", {540, 1050, CameraDepth}, 820);
            // The camera hangs on a child of this object, so switching the object on and off takes
            // the camera with it, and CutsceneCamera finds it among the children.
            eng::GameObject& arrival = root.CreateChild("Arrival");
            MakeCamera(arrival, "ArrivalCamera", {400, 700, CameraDepth}, 650);
            handler.handler1 = &arrival;
            // The x and y here hold only until AskToBuild moves the camera over the shelter; the
            // depth stays.
            handler.buildCamera = &MakeCamera(root, "BuildCamera", {220, 1330, CameraDepth}, 600);
        });
}

} // namespace FirstShelterTutorial

} // namespace game
