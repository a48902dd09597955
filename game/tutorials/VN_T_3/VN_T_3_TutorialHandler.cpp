/*
 * Runs two waits in a row on one merge table: first for the chain handler to finish, then for the
 * order's completion event. Configure has to come before Start, because Start builds the progress
 * key from TutorialKey. PrepareEnvironment finds the panel and stores the object references that
 * both waits use. Steps report trouble by throwing, and CleanUp serves both the normal ending and
 * RestoreLimits.
 */
#include "game/tutorials/VN_T_3/VN_T_3_TutorialHandler.h"

#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/rx/Operators.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/model/IElementsChainProvider.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/data/IDataManager.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/board/CompleteChainHandler.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/presentation/DenyScrollExtenstion.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/MergeTablePanel.h"

namespace game {
namespace {

constexpr const char* SawmillBoardKey = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
constexpr const char* SawmillFirstOrder = "order_saws_1";

} // namespace

void VN_T_3_TutorialHandler::Configure(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a const char* inside the any is not a std::string and leaves TutorialKey as it was.
    if (const auto* key = std::any_cast<std::string>(&data)) TutorialKey = *key;
}

std::string VN_T_3_TutorialHandler::ProgressKey() const {
    // With TutorialKey "VN_T_3" this gives "--VN_T_3-tutorial-progress--"; with no key set it
    // gives "---tutorial-progress--".
    return "--" + TutorialKey.value_or("") + "-tutorial-progress--";
}

// Changes the caller's counter: ShowTutorial starts at 0, so the merge is recorded as step 0, the
// order as step 1, and the counter ends at 2.
void VN_T_3_TutorialHandler::MarkPassed(int& part) {
    _passed.MarkPassed(part);
    ++part;
}

void VN_T_3_TutorialHandler::InjectFields(eng::di::Container& container) {
    _chains = container.TryResolve<IElementsChainProvider>();
    _dataManager = container.TryResolve<IDataManager>();
}

void VN_T_3_TutorialHandler::Start() {
    // Configured by now: the record's key is known.
    _passed = TutorialStepProgress(_dataManager, ProgressKey());
    // Loaded before the base Start, so the record is in place before the tutorial flow can mark a
    // step.
    _passed.Load();
    LateTutorial::Start();
}

void VN_T_3_TutorialHandler::CleanUp() {
    // Looked up again: the board found earlier may have gone with its table since.
    if (_boardFound) LiftBoardRestrictions(true);
    GiveClockBack();
}

eng::async::Task<> VN_T_3_TutorialHandler::ShowTutorial() {
    HoldClock();
    int step = 0;
    {
        const auto lock = TouchLocker::Lock(this);
        auto prepared = PrepareView();
        co_await prepared;
        lock->Dispose();
    }
    // Without input locked: the player may still have to open the table.
    auto environment = PrepareEnvironment();
    co_await environment;
    // PrepareEnvironment throws when either reference is empty, so both pointers are set here.
    auto merged = WaitMerge(_input.Get(), _generator.Get());
    co_await merged;
    MarkPassed(step);
    auto completed = WaitOrderCompletion(order);
    co_await completed;
    MarkPassed(step);
    // The handle is kept through the delay; disposing of it is what publishes the pass.
    const auto mark = _tutorialPassService->MarkTutorialPassedDelayed(TutorialConstants::VN_T_3);
    auto publish = eng::async::Delay(PublishDelaySeconds, eng::TimeKind::Scaled, Token());
    co_await publish;
    if (mark) mark->Dispose();
    CleanUp();
    ForceStop();
}

eng::async::Task<> VN_T_3_TutorialHandler::PrepareEnvironment() {
    // Clears what an earlier run may have left, so CleanUp does not act on an old board if this
    // search ends early.
    _panel = {};
    _input = {};
    _generator = {};
    _boardFound = false;
    const std::string key = boardKey;
    eng::ObjectRef<MergeTablePanelView> found;
    // The key is captured by value, so the predicate does not depend on the handler's field. A
    // panel with an empty building id is passed over even when its board id matches.
    const auto search = FindBuildingContext<MergeTablePanelView>(
        [key](MergeTablePanelView& panel) { return !panel.BuildingId().empty() && panel.BoardId() == key; },
        [&found](MergeTablePanelView& panel) { found = eng::ObjectRef<MergeTablePanelView>(&panel); });
    auto opened = eng::async::WaitUntil([&found] { return static_cast<bool>(found); }, Token());
    // The search may already have filled found from a table that is open, and then there is
    // nothing to wait for.
    if (!found) co_await opened;
    // The callback writes to found by reference, so the search has to end while that local still
    // exists.
    search->Dispose();
    _panel = found;
    _input = eng::ObjectRef<eng::GameObject>(_panel->InputBoard());
    _generator = eng::ObjectRef<eng::GameObject>(_panel->GenerateButtonRoot());
    _boardFound = FindBoardTutorial() != nullptr;
    // _boardFound is set before this check, so a board that was found still gets its restrictions
    // lifted when the input or generator is absent.
    if (!_input || !_generator || !_boardFound) throw NoBoardExists();
}

eng::async::Task<> VN_T_3_TutorialHandler::WaitMerge(eng::GameObject* input, eng::GameObject* generator) {
    if (!completeChainHandler) throw std::runtime_error("no chain completion handler");
    const TutorialHandle inputLift =
        TutorialHelpers::Overlay(input, TutorialHelpers::TutorialLayer, TutorialHelpers::BoardOverlayOrder);
    // Handed to Disposables before the wait, so the handler holds the lift even if the wait
    // throws; the normal path disposes of it below.
    Disposables().Add(inputLift);
    const TutorialHandle generatorLift = TutorialHelpers::Overlay(generator, TutorialHelpers::TutorialLayer,
                                                                  TutorialHelpers::BoardOverlayOrder);
    Disposables().Add(generatorLift);
    // The chains of the order's items, from the game's chains.
    const OrderReadOnlyPtr model = _taskService ? _taskService->GetAnyModel(order) : nullptr;
    if (!model) throw std::runtime_error("no order '" + order + "'");
    // A list that is already filled is kept as it is. Otherwise each order item adds the chain its
    // element belongs to, and items without a chain add nothing. Two items of one chain add that
    // chain twice.
    if (completeChainHandler->chainElementsList.empty() && _chains)
        for (const auto& item : model->Items())
            if (item)
                if (auto chain = _chains->FindChain(item->ElementId()))
                    completeChainHandler->chainElementsList.push_back(chain);
    completeChainHandler->Configure(boardKey);
    completeChainHandler->ConfigureElements(order);
    auto run = completeChainHandler->RunTask();
    // True means the chain handler had no element to wait for. That is treated as a failure, so
    // the step is not recorded as passed.
    const bool nothingToWaitFor = co_await run;
    if (nothingToWaitFor) throw std::runtime_error("the order '" + order + "' asks for no element");
    generatorLift->Dispose();
    inputLift->Dispose();
}

eng::async::Task<> VN_T_3_TutorialHandler::WaitOrderCompletion(const std::string& orderId) {
    // Neither a missing order nor a missing card is a done order.
    if (!_taskService || !_taskService->GetAnyModel(orderId))
        throw std::runtime_error("no order '" + orderId + "'");
    // A panel that has gone since the merge gives a null root, which ends in the same "no card"
    // error as an order without a card.
    eng::GameObject* root = _panel ? _panel->OrdersRoot() : nullptr;
    WidgetOrderUIView* found = nullptr;
    if (root)
        for (WidgetOrderUIView* card : root->GetComponentsInChildren<WidgetOrderUIView>())
            if (card && card->Id() == orderId) {
                found = card;
                break;
            }
    if (!found) throw std::runtime_error("no card of the order '" + orderId + "' on the table");
    // The card is used again further down, so it is held through an object reference and not as
    // the raw pointer.
    const eng::ObjectRef<WidgetOrderUIView> card(found);
    VN_T_3_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");

    // Shared with the subscription, so the flag stays valid even if the callback runs after this
    // coroutine has ended.
    auto done = std::make_shared<bool>(false);
    // Subscribed before the hint is shown: an order completed during the fade-in already sets the
    // flag, and the wait below is skipped.
    Disposables().Add(_taskService->OnOrderCompleted()
                          .Where([orderId](const OrderReadOnlyPtr& completed) {
                              return completed && completed->TaskId() == orderId;
                          })
                          .Subscribe([done](const OrderReadOnlyPtr&) { *done = true; }));
    const TutorialHandle lift = TutorialHelpers::Overlay(&card->gameObject());
    Disposables().Add(lift);
    eng::Transform* container = card->transform().Parent();
    // Dragging is stopped on the card's parent, or on the card itself when it has no parent.
    const TutorialHandle noDrag =
        DenyScrollExtenstion::StopDrag(container ? container->gameObject() : card->gameObject());
    Disposables().Add(noDrag);
    std::shared_ptr<eng::rx::IDisposable> hint;
    {
        // Input is locked only while the hint fades in. It has to be free again before the wait,
        // since the player completes the order by touch.
        const auto lock = TouchLocker::Lock(this);
        auto shown = view->ShowTakeHint(&card->transform());
        hint = co_await shown;
        lock->Dispose();
    }
    if (hint) Disposables().Add(hint);
    auto completed = eng::async::WaitUntil([done] { return *done; }, Token());
    if (!*done) co_await completed;
    // Stops the hand before the hint fades out.
    if (hint) hint->Dispose();
    {
        const auto lock = TouchLocker::Lock(this);
        auto hidden = view->HideTakeHint();
        co_await hidden;
        lock->Dispose();
    }
    noDrag->Dispose();
    lift->Dispose();
}

void VN_T_3_TutorialHandler::Register(const eng::assets::AssetDatabase& assets) {
    VN_T_3_UITutorial::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<VN_T_3_TutorialHandler, VN_T_3_UITutorial>(
        TemplateKey, [](eng::GameObject& root, VN_T_3_TutorialHandler& handler) {
            // The chain handler is added to the same root object as the tutorial handler, which
            // keeps only a plain pointer to it.
            handler.completeChainHandler = &root.AddComponent<CompleteChainHandler>();
            handler.boardKey = SawmillBoardKey;
            handler.order = SawmillFirstOrder;
        });
}

} // namespace game
