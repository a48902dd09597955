#include "game/tutorials/late/claimallquests/t_claim_all_quests_TutorialHandler.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/rx/CompositeDisposable.h"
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

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
t_claim_all_quests_UITutorial::ShowEnterContext(eng::Transform* uiTransform, std::function<void()> onClick) {
    return ShowStep(HandleUI(uiTransform ? &uiTransform->gameObject() : nullptr), clickFireplaceZone,
                    clickZoneCanvas, std::move(onClick));
}

eng::async::Task<> t_claim_all_quests_UITutorial::HideEnterContext() { return HideStep(clickZoneCanvas); }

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

std::string t_claim_all_quests_TutorialHandler::TutorialName() const {
    return std::string(Key) + (CurrentTutorialKey ? " " + *CurrentTutorialKey : std::string());
}

void t_claim_all_quests_TutorialHandler::InjectFields(eng::di::Container& container) {
    _affector = container.Resolve<ITutorialContextAffector>();
}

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
    auto showing =
        LateTutorials::ShowQuestsWindow(this, ShowedPopupsProvider(), OpenQuestsPopup, PopupFrames, Token());
    const eng::ObjectRef<QuestPopupController> popup(co_await showing);

    if (_affector) _affector->SetQuestsCount(2);
    QuestsUIController* list = popup ? popup->GetQuestsUIController() : nullptr;
    if (!list) throw std::runtime_error("the quests window has no quest list");
    std::vector<eng::ObjectRef<QuestElementUI>> rows;
    for (QuestElementUI* row : list->SpawnedElements())
        if (row && row->Model() && row->Model()->IsCompleted()) rows.emplace_back(row);
    _count = static_cast<int>(rows.size()) + 1;
    if (_affector) _affector->SetQuestsCount(_count);

    const eng::ObjectRef<QuestsUIController> shownList(list);
    for (const eng::ObjectRef<QuestElementUI>& row : rows) {
        // A row the player claimed before its turn has left the list: it counts as claimed.
        if (!Listed(shownList, row)) {
            if (!shownList) throw std::runtime_error(WindowClosedError);
            CountClaimed();
            continue;
        }
        auto claimed = ClaimRow(shownList, *row.Get());
        co_await claimed;
    }
    if (EventFinish && EventFinish->find_first_not_of(" \t\r\n") != std::string::npos)
        SendEvent(TutorialEvents::Tutorial1(*EventFinish));
}

void t_claim_all_quests_TutorialHandler::CountClaimed() {
    --_count;
    if (_affector) _affector->SetQuestsCount(_count);
}

bool t_claim_all_quests_TutorialHandler::Listed(const eng::ObjectRef<QuestsUIController>& list,
                                                const eng::ObjectRef<QuestElementUI>& row) {
    if (!list || !row) return false;
    const std::vector<QuestElementUI*>& spawned = list->SpawnedElements();
    return std::find(spawned.begin(), spawned.end(), row.Get()) != spawned.end();
}

eng::async::Task<> t_claim_all_quests_TutorialHandler::ClaimRow(eng::ObjectRef<QuestsUIController> list,
                                                                QuestElementUI& target) {
    t_claim_all_quests_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    const eng::ObjectRef<QuestElementUI> row(&target);
    auto claimed = std::make_shared<bool>(false);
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
    if (!*claimed) {
        if (context) context->Dispose();
        throw std::runtime_error(WindowClosedError);
    }

    CountClaimed();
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
}

} // namespace game
