#pragma once
// One daily task of the sawmill from start to end: the quests window on its daily tasks, the hand on
// the first daily task of the sawmill's board until the player taps there, the window closed and the
// sawmill opened; then the merges and the claim on the sawmill's table (the daily-task processing
// flow), and once more the hand on that task in the quests window, where the tap claims it. The
// first tap sends the template's analytics step (none when it is blank). Started from its start
// handler only (the debug console), never by the chain.
//
// No daily task of the board's buildings in the quests window, or no building of the board to open,
// fails the run (one error line naming the step, then the whole stop).
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/tutorials/daily/processing/BaseDailyTaskProcessing_TutorialHandler.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/IMergeTutorialUI.h"

namespace eng {
class CanvasGroup;
class Transform;
namespace assets {
class AssetDatabase;
}
} // namespace eng

namespace game {

class Button;

class d_daily_task_processing_UITutorial final : public BaseUITutorial, public IMergeTutorialUI {
public:
    static constexpr const char* Address = "ui/tutorials/d_daily_task_processing_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    eng::CanvasGroup* takeCanvas = nullptr; // the take hint over an order card
    eng::CanvasGroup* goCanvas = nullptr;   // the hint over a daily task's row
    Button* goZone = nullptr;               // the tap zone of goCanvas, one of the skip buttons

    // The pointers (the tap zone among them) follow target while the row's hint fades in; the
    // handle stops them.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowClaimTask(eng::Transform* target);
    eng::async::Task<> HideClaimTask();
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowTakeHint(eng::Transform* target) override;
    eng::async::Task<> HideTakeHint() override;

    // The view's layout under Address.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

class d_daily_task_processing_TutorialHandler final
    : public BaseDailyTaskProcessing_TutorialHandler<d_daily_task_processing_UITutorial> {
public:
    static constexpr const char* Key = "d_daily_task_processing";
    static constexpr const char* OpenTasksPopup = "open-tasks-popup";
    static constexpr const char* OpenBuildingForce = "open-building-force";
    static constexpr const char* NoDailyRow =
        "no daily task of the board's buildings in the quests window (step 4)";
    static constexpr const char* NoBuildingKey = "no building of the board to open (step 10)";
    // Frames the flow gives a quests window on its way before it asks for one.
    static constexpr int PopupFrames = 2;

    // The handler template under Key, and its view's layout.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    eng::async::Task<> BeforeShow() override;
    eng::async::Task<> AfterClaimOrder_NotPassed() override;
    [[nodiscard]] std::string TutorialName() const override;

private:
    struct PointedRow {
        std::shared_ptr<eng::rx::IDisposable> hint;
        std::vector<std::string> buildings; // the keys of the board's buildings
    };
    // The quests window on its daily tasks, the hand on the first row of the board's buildings,
    // until the player taps there; with claim, the tap claims that row's task.
    eng::async::Task<PointedRow> PointAtDailyRow(bool claim);
    [[nodiscard]] std::vector<std::string> BoardBuildings() const;
};

} // namespace game
