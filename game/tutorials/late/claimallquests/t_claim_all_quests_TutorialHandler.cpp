/*
 * Leads the player through claiming finished quests one row at a time. ShowTutorial needs an id,
 * usually set through Configure; it limits the other tasks, makes the view and hands over to
 * ShowClaim. ShowClaim keeps the ids still to claim and passes rows to ClaimRow, which points the
 * view at a row and waits until it is claimed or gone from the list. _count carries the current
 * quest limit between these methods, and _limited tells RestoreLimits whether there is anything to
 * undo.
 */
#include "game/tutorials/late/claimallquests/t_claim_all_quests_TutorialHandler.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/meta/quests/BaseQuestModel.h"
#include "game/tutorials/core/ClaimAllQuestsData.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/presentation/ZoneTap.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestsUIController.h"

namespace game {

void t_claim_all_quests_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&t_claim_all_quests_UITutorial::clickZoneCanvas, FieldAccess::Public);
}

// Not a coroutine: the hand turns on at the call itself, and the returned task covers the rest of
// the step. A null transform gives HandleUI a null object.
eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
t_claim_all_quests_UITutorial::ShowEnterContext(eng::Transform* uiTransform, std::function<void()> onClick) {
    if (hand) hand->SetActive(true);
    return ShowStep(HandleUI(uiTransform ? &uiTransform->gameObject() : nullptr), clickFireplaceZone,
                    clickZoneCanvas, std::move(onClick));
}

eng::async::Task<> t_claim_all_quests_UITutorial::HideEnterContext() {
    if (hand) hand->SetActive(false);
    return HideStep(clickZoneCanvas);
}

void t_claim_all_quests_TutorialHandler::Configure(const std::any& data) {
    if (const auto* datum = std::any_cast<ClaimAllQuests::Qwe>(&data)) {
        CurrentTutorialKey = datum->CurrentTutorialKey;
        EventFinish = datum->FinishEventKey;
    } else if (const auto* key = std::any_cast<std::string>(&data)) {
        CurrentTutorialKey = *key;
    } else if (const auto* text = std::any_cast<const char*>(&data); text && *text) {
        CurrentTutorialKey = std::string(*text);
    }
}

// The id is appended to tell the runs of this one template apart: "abc" gives "t_claim_all_quests
// abc", and no id gives the key alone.
std::string t_claim_all_quests_TutorialHandler::TutorialName() const {
    return std::string(Key) + (CurrentTutorialKey ? " " + *CurrentTutorialKey : std::string());
}

void t_claim_all_quests_TutorialHandler::InjectFields(eng::di::Container& container) {
    _affector = container.Resolve<ITutorialContextAffector>();
}

// The _limited guard keeps a run that ends before setting its own limits from resetting limits
// that others put in place.
void t_claim_all_quests_TutorialHandler::RestoreLimits() {
    if (!_limited || !_affector) return;
    _affector->ResetDailyOrdersCount();
    _affector->ResetOrdersForBuildings();
    _affector->ResetOrdersCount();
}

eng::async::Task<> t_claim_all_quests_TutorialHandler::ShowTutorial() {
    // A run that could never be marked passed would claim the quests for nothing and come back.
    if (!CurrentTutorialKey || CurrentTutorialKey->empty())
        throw std::invalid_argument("no tutorial id to mark passed");
    auto synced = WaitFirstSynced();
    co_await synced;
    // Set before the first limit goes in, so that RestoreLimits acts for an end at any later
    // point.
    _limited = true;
    if (_affector) {
        _affector->SetDailyOrdersCount(0);
        _affector->SetOrdersForBuildings(std::optional<std::vector<std::string>>{});
    }
    HoldClock();
    {
        const auto lock = TouchLocker::Lock(this);
        auto prepared = PrepareView();
        co_await prepared;
        lock->Dispose();
    }
    auto claim = ShowClaim();
    co_await claim;
    MarkPassed(*CurrentTutorialKey);
    ForceStop();
}

eng::async::Task<> t_claim_all_quests_TutorialHandler::ShowClaim() {
    if (!UiHandler) throw std::runtime_error("no view");
    // The quests complete when the window first came; a window the player closes before they are
    // all claimed is opened again on the rows still to claim.
    std::optional<std::vector<std::string>> toClaim;
    // An unset toClaim means the window has not come yet, an empty one that nothing is left. With
    // quests A, B and C complete and the window closed at B, the next pass takes B and C.
    while (!toClaim || !toClaim->empty()) {
        auto showing = LateTutorials::ShowQuestsWindow(this, ShowedPopupsProvider(), OpenQuestsPopup,
                                                       PopupFrames, Token());
        const eng::ObjectRef<QuestPopupController> popup(co_await showing);
        QuestsUIController* list = popup ? popup->GetQuestsUIController() : nullptr;
        if (!list) throw std::runtime_error("the quests window has no quest list");
        // The ids are gathered from the first window alone, so a quest completed later does not
        // join this run. Three completed rows give _count 4, and the claims bring it to 3, 2 and
        // 1; with none completed it is 1 and the loop ends after this pass.
        if (!toClaim) {
            if (_affector) _affector->SetQuestsCount(2);
            toClaim.emplace();
            for (QuestElementUI* row : list->SpawnedElements())
                if (row && row->Model() && row->Model()->IsCompleted()) toClaim->push_back(row->Model()->Id);
            _count = static_cast<int>(toClaim->size()) + 1;
            if (_affector) _affector->SetQuestsCount(_count);
        }
        // Rows are looked up before the first claim, as the window's own list shrinks while the
        // loop below runs. An id without a row gets an empty reference and counts as claimed.
        // toClaim is then emptied to collect what this window leaves over.
        std::vector<std::pair<std::string, eng::ObjectRef<QuestElementUI>>> rows;
        for (const std::string& id : *toClaim)
            rows.emplace_back(id, eng::ObjectRef<QuestElementUI>(RowOf(*list, id)));
        toClaim->clear();

        const eng::ObjectRef<QuestsUIController> shownList(list);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const eng::ObjectRef<QuestElementUI>& row = rows[i].second;
            // A row the player claimed before its turn has left the list: it counts as claimed.
            if (shownList && !Listed(shownList, row)) {
                CountClaimed();
                continue;
            }
            // With the list gone this stays false and the row is put back below. With the list
            // there, Listed has just confirmed the row, so Get() is not null.
            bool claimed = false;
            if (shownList) {
                auto claiming = ClaimRow(shownList, *row.Get());
                claimed = co_await claiming;
            }
            if (claimed) continue;
            // The window closed: this row and the ones after it wait for the window to come again.
            for (std::size_t rest = i; rest < rows.size(); ++rest)
                toClaim->push_back(rows[rest].first);
            break;
        }
    }
    if (EventFinish && EventFinish->find_first_not_of(" \t\r\n") != std::string::npos)
        SendEvent(TutorialEvents::Tutorial1(*EventFinish));
}

QuestElementUI* t_claim_all_quests_TutorialHandler::RowOf(const QuestsUIController& list,
                                                          const std::string& id) {
    for (QuestElementUI* row : list.SpawnedElements())
        if (row && row->Model() && row->Model()->Id == id) return row;
    return nullptr;
}

void t_claim_all_quests_TutorialHandler::CountClaimed() {
    --_count;
    if (_affector) _affector->SetQuestsCount(_count);
}

// Looks the pointer up in the live list, because a row may leave the list while its object still
// exists. An empty reference on either side gives false, which ends the wait in ClaimRow.
bool t_claim_all_quests_TutorialHandler::Listed(const eng::ObjectRef<QuestsUIController>& list,
                                                const eng::ObjectRef<QuestElementUI>& row) {
    if (!list || !row) return false;
    const std::vector<QuestElementUI*>& spawned = list->SpawnedElements();
    return std::find(spawned.begin(), spawned.end(), row.Get()) != spawned.end();
}

// The plain reference to the row is used only up to the first wait. After that the row is reached
// through an ObjectRef, which can be tested once the window may have closed.
eng::async::Task<bool> t_claim_all_quests_TutorialHandler::ClaimRow(eng::ObjectRef<QuestsUIController> list,
                                                                    QuestElementUI& target) {
    t_claim_all_quests_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    const eng::ObjectRef<QuestElementUI> row(&target);
    auto claimed = std::make_shared<bool>(false);
    // Subscribed before the view comes up, so a claim made meanwhile counts. A tap only calls
    // TryClaim; the flag changes when OnClaim reports the claim.
    eng::rx::Subscription onClaim =
        target.OnClaim().Subscribe([claimed](const QuestPtr&) { *claimed = true; });
    auto entered = view->ShowEnterContext(target.GoButtonRoot(), [row] {
        ZoneTap::PassOn([row] {
            if (QuestElementUI* r = row.Get()) r->TryClaim();
        });
    });
    const std::shared_ptr<eng::rx::IDisposable> context = co_await entered;
    // A window closed meanwhile takes its rows: that row can no longer be claimed.
    auto wait =
        eng::async::WaitUntil([claimed, row, list] { return *claimed || !Listed(list, row); }, Token());
    co_await wait;
    onClaim.Dispose();
    // The flag decides, not the list: a claimed row is unlisted too and would otherwise be taken
    // for a closed window.
    if (!*claimed) {
        if (context) context->Dispose();
        if (UiHandler) {
            auto hidden = UiHandler->HideEnterContext();
            co_await hidden;
        }
        co_return false;
    }

    CountClaimed();
    // Held through the pause and the overlay wait, so no tap reaches the next row early. The view
    // hides alongside the pause instead of adding to it.
    const auto lock = TouchLocker::Lock(this);
    if (context) context->Dispose();
    if (UiHandler) eng::async::Forget(UiHandler->HideEnterContext());
    auto pause = eng::async::Delay(RowPauseSeconds, eng::TimeKind::Scaled, Token());
    co_await pause;
    const std::shared_ptr<IShowedPopupsProvider> popups = ShowedPopupsProvider();
    auto overlays = eng::async::WaitUntil(
        [popups] {
            if (!popups) return true;
            for (IPopup* shown : popups->ShowedPopups())
                if (dynamic_cast<IRewardOverlayUI*>(shown)) return false;
            return true;
        },
        Token());
    co_await overlays;
    lock->Dispose();
    co_return true;
}

} // namespace game
