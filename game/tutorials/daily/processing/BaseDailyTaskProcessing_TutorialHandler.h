#pragma once
// The base of the tutorials that walk the player through one daily task on a building's merge
// board: the clock stopped, the view loaded, the building's merge table found, the board limited to
// the chains of the task's elements until they all lie on it, then the hand on the task's card until
// the player taps that card (the claim), and the tutorial's id marked passed. A concrete tutorial
// dresses the flow through eight hooks, which do nothing here:
//
//   BeforeShow, AfterPrepareEnvironment, AfterMergeComplete, then AfterMergeCompleteImmediately (the
//   board held the elements already) or AfterMergeCompleteNotImmediately, BeforeClaimOrder,
//   AfterClaimOrder_NotPassed (before the id is marked), AfterClaimOrder_Passed (before it is
//   published).
//
// The tutorial's id is its start datum (a string); the finished steps (0: the merges, 1: the claim)
// are kept under "--" + id + "-tutorial-progress--". Every start runs every step again.
//
// A failure is one error line naming the tutorial, then the whole stop (input released, the clock
// ticking again, the board's restrictions lifted, the view gone) with nothing marked passed; so are
// a start without an id, a task that is not active and a task without its card on the table. The
// table must open within PanelSeconds of the search (input stays locked meanwhile), else the run
// fails with "No board exists". After a normal end the handler and its view stay, idle, and the
// clock stays stopped.
#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/TaskCombinators.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Operators.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/board/model/IElementsChainProvider.h"
#include "game/foundation/data/IDataManager.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/board/CompleteChainHandler.h"
#include "game/tutorials/board/TutorialStepProgress.h"
#include "game/tutorials/core/ITutorialHandler.h"
#include "game/tutorials/late/LateTutorial.h"
#include "game/tutorials/presentation/DenyScrollExtenstion.h"
#include "game/tutorials/presentation/IMergeTutorialUI.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/MergeTablePanel.h"

namespace game {

namespace DailyTaskProcessing {

inline constexpr const char* NoTutorialKey = "no tutorial id to mark passed";
inline constexpr const char* NoChainHandler = "no chain completion handler";
inline constexpr const char* NoView = "no view";

// "no daily task '<id>'" and "no card of the daily task '<id>' on the table".
[[nodiscard]] std::string NoTask(const std::string& orderId);
[[nodiscard]] std::string NoCard(const std::string& orderId);
// The object of the first card under the panel's orders root whose id is orderId; null when there
// is none.
[[nodiscard]] eng::GameObject* FindCard(const MergeTablePanelView* panel, const std::string& orderId);
// Gives the chain handler the chains of the task's elements when its designer list is empty.
void AddChainsOf(CompleteChainHandler& handler, const OrderModelReadOnlyUI& task,
                 const IElementsChainProvider* chains);

} // namespace DailyTaskProcessing

template <typename TTutorialView, typename TTutorialEvent = TutorialEvents::BaseTutorialCompleteEvent>
class BaseDailyTaskProcessing_TutorialHandler : public LateTutorial<TTutorialView, TTutorialEvent>,
                                                public IConfigurableTutorial {
    static_assert(std::is_base_of_v<IMergeTutorialUI, TTutorialView>, "the view shows the take hint");
    using Base = LateTutorial<TTutorialView, TTutorialEvent>;

public:
    // How long the search for the board's table waits, seconds of game time.
    static constexpr double PanelSeconds = 5.0;

    // ---- template data ------------------------------------------------------------------------
    CompleteChainHandler* completeChainHandler = nullptr;
    std::string boardKey;      // the board (and its table) the tutorial works on
    std::string order;         // the daily task whose elements are merged and whose claim is awaited
    std::string tutorialEvent; // the analytics step of a concrete tutorial

    // A string datum is the tutorial's id; anything else is ignored.
    void Configure(const std::any& data) override {
        if (const auto* key = std::any_cast<std::string>(&data)) TutorialKey = *key;
    }
    std::optional<std::string> TutorialKey;
    [[nodiscard]] std::string ProgressKey() const {
        return "--" + TutorialKey.value_or("") + "-tutorial-progress--";
    }
    [[nodiscard]] const std::vector<int>& Passed() const { return _passed.Steps(); }
    // Records the step and moves on to the next number.
    void MarkPassed(int& part) {
        _passed.MarkPassed(part);
        ++part;
    }

protected:
    void Start() override {
        // Configured by now: the record's key is known.
        _passed = TutorialStepProgress(_dataManager, ProgressKey());
        _passed.Load();
        Base::Start();
    }
    void InjectFields(eng::di::Container& container) override {
        _chains = container.TryResolve<IElementsChainProvider>();
        _dataManager = container.TryResolve<IDataManager>();
    }
    void RestoreLimits() override {
        // Looked up again: the board found earlier may have gone with its table since.
        if (_boardView) LiftBoardRestrictions(true);
    }

    virtual eng::async::Task<> BeforeShow() { co_return; }
    virtual eng::async::Task<> AfterPrepareEnvironment() { co_return; }
    virtual eng::async::Task<> AfterMergeCompleteImmediately() { co_return; }
    virtual eng::async::Task<> AfterMergeCompleteNotImmediately() { co_return; }
    virtual eng::async::Task<> AfterMergeComplete() { co_return; }
    virtual eng::async::Task<> BeforeClaimOrder() { co_return; }
    virtual eng::async::Task<> AfterClaimOrder_Passed() { co_return; }
    virtual eng::async::Task<> AfterClaimOrder_NotPassed() { co_return; }

    eng::async::Task<> ShowTutorial() final {
        // A run that could never be marked passed would only come back.
        if (!TutorialKey || TutorialKey->find_first_not_of(" \t\r\n") == std::string::npos)
            throw std::invalid_argument(DailyTaskProcessing::NoTutorialKey);
        this->HoldClock();
        auto synced = this->WaitFirstSynced();
        co_await synced;
        int step = 0;
        {
            const auto lock = TouchLocker::Lock(this);
            auto prepared = this->PrepareView();
            co_await prepared;
            lock->Dispose();
        }
        auto beforeShow = BeforeShow();
        co_await beforeShow;
        {
            const auto lock = TouchLocker::Lock(this);
            auto environment = PrepareEnvironment();
            co_await environment;
            lock->Dispose();
        }
        auto prepared = AfterPrepareEnvironment();
        co_await prepared;
        auto merged = WaitMerge(_input.Get(), _generator.Get());
        const bool wasDoneBefore = co_await merged;
        MarkPassed(step);
        auto afterMerge = AfterMergeComplete();
        co_await afterMerge;
        auto afterHow = wasDoneBefore ? AfterMergeCompleteImmediately() : AfterMergeCompleteNotImmediately();
        co_await afterHow;
        auto beforeClaim = BeforeClaimOrder();
        co_await beforeClaim;
        auto claimed = WaitOrderCompletion(order);
        co_await claimed;
        auto notPassed = AfterClaimOrder_NotPassed();
        co_await notPassed;
        const auto mark = this->_tutorialPassService->MarkTutorialPassedDelayed(*TutorialKey);
        MarkPassed(step);
        auto passed = AfterClaimOrder_Passed();
        co_await passed;
        if (mark) mark->Dispose();
    }

    eng::async::Task<> PrepareEnvironment() {
        _boardView = {};
        _panel = {};
        _input = {};
        _generator = {};
        const std::string key = boardKey;
        auto found = std::make_shared<eng::ObjectRef<MergeTablePanelView>>();
        const auto search = this->template FindBuildingContext<MergeTablePanelView>(
            [key](MergeTablePanelView& panel) {
                return !panel.BuildingId().empty() && panel.BoardId() == key;
            },
            [found](MergeTablePanelView& panel) { *found = eng::ObjectRef<MergeTablePanelView>(&panel); });
        auto shown = eng::async::WaitUntil([found] { return static_cast<bool>(*found); }, this->Token());
        auto limit = eng::async::Delay(PanelSeconds, eng::TimeKind::Scaled, this->Token());
        auto first = eng::async::WhenAny(shown, limit);
        co_await first;
        search->Dispose();
        _panel = *found;
        if (MergeTablePanelView* panel = _panel.Get()) {
            _input = eng::ObjectRef<eng::GameObject>(panel->InputBoard());
            _generator = eng::ObjectRef<eng::GameObject>(panel->GenerateButtonRoot());
        }
        _boardView = BoardRef(FindBoardTutorial());
        if (!_input || !_generator || !_boardView) throw NoBoardExists();
    }

    // True when the board held the task's elements already (or the task asks for none).
    eng::async::Task<bool> WaitMerge(eng::GameObject* input, eng::GameObject* generator) {
        if (!completeChainHandler) throw std::runtime_error(DailyTaskProcessing::NoChainHandler);
        // A task that is not active would pass the step with nothing merged.
        const OrderReadOnlyPtr task = this->_taskService ? this->_taskService->GetAnyModel(order) : nullptr;
        if (!task) throw std::runtime_error(DailyTaskProcessing::NoTask(order));
        eng::rx::CompositeDisposable lifted;
        lifted.Add(TutorialHelpers::Overlay(input));
        lifted.Add(TutorialHelpers::Overlay(generator));
        DailyTaskProcessing::AddChainsOf(*completeChainHandler, *task, _chains.get());
        completeChainHandler->Configure(boardKey);
        completeChainHandler->ConfigureElements(order);
        // The board's wait takes no token: a stop meanwhile must not let the flow go on.
        const eng::async::CancellationToken token = this->Token();
        auto run = completeChainHandler->RunTask();
        const bool nothingToWaitFor = co_await run;
        token.ThrowIfCancellationRequested();
        co_return nothingToWaitFor;
    }

    eng::async::Task<> WaitOrderCompletion(std::string orderId) {
        // Neither a task that is not active nor one without its card is a claimed task.
        if (!this->_taskService || !this->_taskService->GetAnyModel(orderId))
            throw std::runtime_error(DailyTaskProcessing::NoTask(orderId));
        eng::GameObject* cardObject = DailyTaskProcessing::FindCard(_panel.Get(), orderId);
        if (!cardObject) throw std::runtime_error(DailyTaskProcessing::NoCard(orderId));
        TTutorialView* view = this->UiHandler.Get();
        if (!view) throw std::runtime_error(DailyTaskProcessing::NoView);

        // The step's subscription, lifts and hint go with the step, or with the stop.
        auto claim = std::make_shared<eng::rx::CompositeDisposable>();
        this->Disposables().Add(claim);
        // Only the tap on this task's card claims it.
        _completeOrder = std::make_shared<bool>(false);
        this->_taskService->OnDailyTaskClicked()
            .Where([orderId](const OrderReadOnlyPtr& clicked) {
                return clicked && clicked->TaskId() == orderId;
            })
            .Subscribe([done = _completeOrder](const OrderReadOnlyPtr&) { *done = true; })
            .AddTo(*claim);
        claim->Add(TutorialHelpers::Overlay(cardObject));
        claim->Add(DenyScrollExtenstion::StopDrag(*cardObject));
        std::shared_ptr<eng::rx::IDisposable> hint;
        {
            const auto lock = TouchLocker::Lock(this);
            auto shown = view->ShowTakeHint(&cardObject->transform());
            hint = co_await shown;
            lock->Dispose();
        }
        if (hint) claim->Add(hint);
        auto completed = eng::async::WaitUntil([done = _completeOrder] { return *done; }, this->Token());
        if (!*_completeOrder) co_await completed;
        claim->Dispose();
        if (TTutorialView* shownView = this->UiHandler.Get()) {
            const auto lock = TouchLocker::Lock(this);
            auto hidden = shownView->HideTakeHint();
            co_await hidden;
            lock->Dispose();
        }
    }

    // The table found by PrepareEnvironment (null once it closed).
    [[nodiscard]] MergeTablePanelView* Panel() const { return _panel.Get(); }

private:
    std::shared_ptr<IElementsChainProvider> _chains;
    std::shared_ptr<IDataManager> _dataManager;
    TutorialStepProgress _passed{nullptr, ""};
    eng::ObjectRef<MergeTablePanelView> _panel;
    eng::ObjectRef<eng::GameObject> _input;
    eng::ObjectRef<eng::GameObject> _generator;
    BoardRef _boardView;
    // Set when the player claims the daily task.
    std::shared_ptr<bool> _completeOrder;
};

} // namespace game
