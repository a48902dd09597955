#pragma once
// The quest claims: the quests window opened, and the player led row by row to take the reward of
// every quest that was complete when the window came. One template runs at five links of the
// chain; the start datum says which id the run marks passed and which step it sends at its end.
//
// A window closed before its rows are all claimed is opened again on the rows still to claim.
//
// The quest list is limited to the rows still to claim plus one, down by one per claim, so it
// ends at one quest. Between two rows input is locked for half a second and then for as long as
// a reward overlay is on screen.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorials/core/ITutorialHandler.h"
#include "game/tutorials/late/LateTutorial.h"
#include "game/tutorials/presentation/BaseUITutorial.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Transform;
} // namespace eng

namespace game {

class Button;
class ITutorialContextAffector;
class QuestElementUI;
class QuestsUIController;

class t_claim_all_quests_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t_claim_all_quests";

    // ---- template data ------------------------------------------------------------------------
    // The tap zone over the pointed row's claim button; it follows the row with the hand.
    Button* clickFireplaceZone = nullptr;
    eng::CanvasGroup* clickZoneCanvas = nullptr;
    // The pointing hand, one of the indicator roots; hidden while no row is pointed at.
    eng::GameObject* hand = nullptr;

    // The hand and the tap zone on uiTransform, taps calling onClick; the handle stops both.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowEnterContext(eng::Transform* uiTransform,
                                                                             std::function<void()> onClick);
    eng::async::Task<> HideEnterContext();

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

class t_claim_all_quests_TutorialHandler final : public LateTutorial<t_claim_all_quests_UITutorial>,
                                                 public IConfigurableTutorial {
public:
    static constexpr const char* Key = "t_claim_all_quests";
    static constexpr const char* OpenQuestsPopup = "open-quests-popup";
    static constexpr int PopupFrames = 5;
    static constexpr double RowPauseSeconds = 0.5;

    // A ClaimAllQuests::Qwe sets both; a string only the id; anything else changes nothing.
    void Configure(const std::any& data) override;

    // The id this run marks passed; the step sent when every row is claimed (blank: none).
    std::optional<std::string> CurrentTutorialKey;
    std::optional<std::string> EventFinish;

protected:
    eng::async::Task<> ShowTutorial() override;
    eng::async::Task<> ShowClaim();
    [[nodiscard]] std::string TutorialName() const override;
    void InjectFields(eng::di::Container& container) override;
    void RestoreLimits() override;

private:
    // One row fewer to claim: the quest list shrinks with it.
    void CountClaimed();
    // Whether the row was claimed; false when the window closed with it unclaimed.
    eng::async::Task<bool> ClaimRow(eng::ObjectRef<QuestsUIController> list, QuestElementUI& row);
    [[nodiscard]] static QuestElementUI* RowOf(const QuestsUIController& list, const std::string& id);
    // Whether the row still stands in the window's quest list (claimed rows leave it at once).
    [[nodiscard]] static bool Listed(const eng::ObjectRef<QuestsUIController>& list,
                                     const eng::ObjectRef<QuestElementUI>& row);

    std::shared_ptr<ITutorialContextAffector> _affector;
    bool _limited = false;
    int _count = 0;
};

} // namespace game
