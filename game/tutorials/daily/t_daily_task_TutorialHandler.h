#pragma once
// Where the daily tasks are: the limits of the earlier tutorials lifted, the quests window opened,
// its daily tasks tab pointed at until the player taps there, the window switched to that tab, a
// short speech, and "_DailyTasksDescription" marked passed. The speech lasts five seconds; a tap
// on a skip zone cuts it.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/tutorials/late/LateTutorial.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace eng {
class CanvasGroup;
class Transform;
} // namespace eng

namespace game {

class Button;
class ITutorialContextAffector;
class VignetteView;

class t_daily_task_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t_daily_task";

    // ---- template data ------------------------------------------------------------------------
    VignetteView* globalVignette = nullptr;
    TutorialCharacterDialog* dialog1 = nullptr;
    eng::CanvasGroup* changeModeCanvas = nullptr;
    // The tap zone that lies over the pointed tab.
    Button* clickZone = nullptr;

    void Show() override;
    eng::async::Task<> Hide() override;
    // The hide handle of the speech; null without a dialog.
    std::shared_ptr<TutorialCharacterDialog::HideHandler> ShowDialog1();
    // The pointer on the element (every frame), the element lifted above the darkening with the
    // tap zone above it, the explanation fading in, the screen darkened; the handle stops the
    // pointer and puts the element back.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowClick(eng::Transform* uiPosition);
    eng::async::Task<> HideClick();

protected:
    void DeclareFields(TutorialViewFields& fields) const override;

private:
    eng::rx::CompositeDisposable _d;
};

class t_daily_task_TutorialHandler final : public LateTutorial<t_daily_task_UITutorial> {
public:
    static constexpr const char* Key = "t_daily_task";
    static constexpr const char* OpenTasksPopup = "open-tasks-popup";
    static constexpr const char* DailyClickStep = "daily_click";
    // Frames the flow gives a quests window on its way before it asks for one.
    static constexpr int PopupFrames = 2;
    static constexpr double SpeechSeconds = 5.0;

protected:
    eng::async::Task<> ShowTutorial() override;
    [[nodiscard]] std::string TutorialName() const override { return Key; }
    void InjectFields(eng::di::Container& container) override;

private:
    std::shared_ptr<ITutorialContextAffector> _affector;
};

} // namespace game
