/*
 * Takes popup templates from a table, creates each one in a shared world and compares the journal
 * of its notifications with a fixed sequence. Time passes only through the world's Run, so each
 * show, click or hide is followed by frames before the journal is read. Each popup is destroyed
 * before the next is created under the same holder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "game/gui/popups/BasePopup.h"
#include "game/gui/ui/Button.h"
#include "game/gui/visual/VisualController.h"
#include "game/ui/popups/PopupTemplates.h"
#include "game/ui/popups/UtilityPopupTemplates.h"
#include "game/ui/popups/privacy/PrivacyPopupTemplate.h"
#include "game/ui/popups/quests/QuestPopupTemplates.h"
#include "tests/game/gui/popups/PopupJournal.h"
#include "tests/game/ui/popups/PopupTestWorld.h"

using namespace game;

using test::Journal;

// Every popup of the game, from its real template (without its services, which none of the
// sequence needs): the notifications around the played states, the close button wired while the
// popup is shown and only then, once per showing. The reward flight with nothing to fly hides as
// soon as it has shown.
TEST(PopupLifecycleTest, EveryPopupShowsAndHidesInOneSequenceAndItsCloseButtonHidesItOncePerShowing) {
    // The closes flag does two jobs: it says whether the template must have a close button, and
    // whether the test hides the popup by that button or by calling Hide.
    struct Case {
        const char* address;
        bool closes;
        bool hidesAtOnce = false;
    };
    test::PopupTestWorld world;
    // The world's constructor registers the PopupTemplates; the quest and privacy templates are
    // added here, before the loop instantiates them.
    QuestPopupTemplates::Register(*world.assets);
    PrivacyPopupTemplate::Register(*world.assets);
    const Journal shows{"showing", "play show", "showed"};
    const Journal hides{"hiding", "play hide", "hidden"};
    // The hide begins before the show has reported its end, so "showed" comes after "play hide"
    // and just before "hidden".
    const Journal showsAndHides{"showing", "play show", "hiding", "play hide", "showed", "hidden"};
    for (const Case& c :
         {Case{PopupTemplates::BuildPopup, true}, Case{PopupTemplates::UpgradePopup, true},
          Case{PopupTemplates::ExpeditionPopup, true}, Case{PopupTemplates::NoEnergyPopup, true},
          Case{PopupTemplates::ResetGeneratorPopup, true}, Case{PopupTemplates::OfflineRewardPopup, false},
          Case{PopupTemplates::RewardFly, false, true}, Case{PopupTemplates::NewStarNotifier, false},
          Case{UtilityPopupTemplates::ElementInfoPopup, true},
          Case{UtilityPopupTemplates::SchedulerPopup, true}, Case{UtilityPopupTemplates::SettingsPopup, true},
          Case{QuestPopupTemplates::QuestPopup, true}, Case{QuestPopupTemplates::TasksPopup, true},
          Case{QuestPopupTemplates::NextLocationPopup, true}, Case{PrivacyPopupTemplate::Address, true}}) {
        SCOPED_TRACE(c.address);
        // Instantiated straight from the assets and not through the world's Make, so the container
        // injects nothing.
        eng::GameObject* object = world.assets->Instantiate(c.address, &world.s.Root("Holder"));
        ASSERT_TRUE(object);
        auto* popup = object->GetComponent<BasePopup>();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->visualController);
        EXPECT_EQ(popup->closeButton != nullptr, c.closes);

        test::PopupJournal popupJournal(*popup);
        Journal& journal = popupJournal.lines;

        // The second showing proves the rewiring: a click handler left over from the first would
        // add a second set of hide lines.
        for (int showing = 0; showing < 2; ++showing) {
            journal.clear();
            eng::async::Forget(popup->Show(true));
            // Half a second is ten frames at the default step of 0.05.
            world.Run(0.5);
            if (c.hidesAtOnce) {
                EXPECT_EQ(journal, showsAndHides);
            } else {
                EXPECT_EQ(journal, shows);
                journal.clear();
                if (c.closes)
                    popup->closeButton->ProcessClick();
                else
                    eng::async::Forget(popup->Hide(false));
                world.Run(0.5);
                EXPECT_EQ(journal, hides);
            }
            // Hidden, the close button does nothing.
            journal.clear();
            // A popup that has no close button just runs the frames here, which must still add no
            // lines.
            if (c.closes) popup->closeButton->ProcessClick();
            world.Run(0.5);
            EXPECT_TRUE(journal.empty());
        }
        eng::Destroy(object);
        // Exactly one frame passes between the destroy and the next popup.
        world.Run(0.05);
    }
}
