/*
 * Defines a small hierarchy of event types whose constructors do all the work. A leaf passes its
 * step text up, the family class in the middle adds its own tutorial name, and the base builds the
 * parameters from both. An event is therefore complete once constructed, and sending it needs no
 * further setup.
 */
#pragma once
// The analytics event "tutorial" that every tutorial sends for the steps the player completes:
// "step" = the step's text, and for most tutorials "tutorial" = which tutorial family it is. The
// handlers make them with the step and hand them to the handler base's SendEvent.
#include <memory>
#include <string>

#include "game/services/analytics/EventBase.h"

namespace game::TutorialEvents {

// The same word serves as the event's name here and as a parameter's name in TutorialParam; the
// two are used independently.
inline constexpr const char* EventName = "tutorial";
inline constexpr const char* StepParam = "step";
inline constexpr const char* TutorialParam = "tutorial";

// The public constructor sends the step without a family; the one that adds a family is protected,
// so only a derived class can choose it.
class BaseTutorialCompleteEvent : public EventBase {
public:
    explicit BaseTutorialCompleteEvent(std::string step);

protected:
    // Adds "tutorial" after "step".
    BaseTutorialCompleteEvent(std::string step, std::string tutorial);
};

// Left open for derivation, since the fixed and free step classes below build on it, and also
// created directly when the step text comes from data. The constructor names this class's own
// constant, so a subclass that declares another Tutorial would still send "main".
class MainTutorialStepCompleteEvent : public BaseTutorialCompleteEvent {
public:
    static constexpr const char* Tutorial = "main";
    explicit MainTutorialStepCompleteEvent(std::string key)
        : BaseTutorialCompleteEvent(std::move(key), Tutorial) {}
};

class ExpeditionCompleteEvent final : public BaseTutorialCompleteEvent {
public:
    static constexpr const char* Tutorial = "expeditions";
    explicit ExpeditionCompleteEvent(std::string key) : BaseTutorialCompleteEvent(std::move(key), Tutorial) {}
};

class DormCompleteEvent final : public BaseTutorialCompleteEvent {
public:
    static constexpr const char* Tutorial = "new_dorm";
    explicit DormCompleteEvent(std::string key) : BaseTutorialCompleteEvent(std::move(key), Tutorial) {}
};

// A main-tutorial step with a free text.
class Tutorial1 final : public MainTutorialStepCompleteEvent {
public:
    // Adds no data of its own: the event equals a MainTutorialStepCompleteEvent made with the same
    // text.
    explicit Tutorial1(std::string step) : MainTutorialStepCompleteEvent(std::move(step)) {}
};

// The main-tutorial steps with a fixed text.
#define THAW_MAIN_TUTORIAL_STEP(Name, step)                                                                  \
    class Name final : public MainTutorialStepCompleteEvent {                                                \
    public:                                                                                                  \
        static constexpr const char* Step = step;                                                            \
        Name() : MainTutorialStepCompleteEvent(Step) {}                                                      \
    };
// Each line makes a class with a default constructor, so Furnace_Start() carries step "start" and
// tutorial "main". The class name never reaches analytics, only the quoted text does: renaming a
// class changes nothing in the reports, while editing the text starts a new step there.
THAW_MAIN_TUTORIAL_STEP(Furnace_Start, "start")
THAW_MAIN_TUTORIAL_STEP(Furnace_ClickOnFire, "fireplace_click")
THAW_MAIN_TUTORIAL_STEP(Furnace_TurnOn, "fireplace_on")
THAW_MAIN_TUTORIAL_STEP(Sawmill_PlusClick, "sawmill_plus_click")
THAW_MAIN_TUTORIAL_STEP(Sawmill_BuildProcess, "sawmill_build_popup_click")
THAW_MAIN_TUTORIAL_STEP(Sawmill_Merge_1, "merge_1")
THAW_MAIN_TUTORIAL_STEP(Sawmill_Merge_2, "merge_2")
THAW_MAIN_TUTORIAL_STEP(Sawmill_GeneratorProduce, "produce_item")
THAW_MAIN_TUTORIAL_STEP(Sawmill_OrderComplete, "order_complete")
THAW_MAIN_TUTORIAL_STEP(Sawmill_UpgradeClick, "upgrade_click")
THAW_MAIN_TUTORIAL_STEP(Sawmill_UpgradeProcess, "upgrade_popup_click")
THAW_MAIN_TUTORIAL_STEP(Kitchen_PlusClick, "kitchen_plus_click")
THAW_MAIN_TUTORIAL_STEP(Kitchen_BuildProcess, "kitchen_build_popup_click")
THAW_MAIN_TUTORIAL_STEP(Kitchen_workers_hint_shown, "upgrade_hint_shown")
THAW_MAIN_TUTORIAL_STEP(All_tasks_click, "all_tasks_click")
THAW_MAIN_TUTORIAL_STEP(Go_daily_click, "go_daily_click")
THAW_MAIN_TUTORIAL_STEP(Item_i_click, "item_i_click")
THAW_MAIN_TUTORIAL_STEP(Item_popup_click, "item_popup_click")
THAW_MAIN_TUTORIAL_STEP(Daily_complete, "daily_complete")
THAW_MAIN_TUTORIAL_STEP(Dorms_produce_item, "dorms_produce_item")
THAW_MAIN_TUTORIAL_STEP(Out_of_energy_shown, "out_of_energy_shown")
THAW_MAIN_TUTORIAL_STEP(Energy_buy, "energy_buy")
THAW_MAIN_TUTORIAL_STEP(Energy_closed, "energy_closed")
THAW_MAIN_TUTORIAL_STEP(Fireplace_click_2, "fireplace_click_2")
THAW_MAIN_TUTORIAL_STEP(Extra_fire_click, "extra_fire_click")
THAW_MAIN_TUTORIAL_STEP(Energy_hint_shown, "energy_hint_shown")
THAW_MAIN_TUTORIAL_STEP(CompleteMainTutorial, "complete")
#undef THAW_MAIN_TUTORIAL_STEP

} // namespace game::TutorialEvents
