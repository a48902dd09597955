/*
 * Turns plain layouts into working popups and rows by adding components to their nodes and storing
 * pointers to those nodes in the components' fields. Register loads the merge elements once, hands
 * them to the row registrations and then binds the three popups. Each registration supplies a
 * lambda that looks nodes up by path, so a path here and the node names in the layout must change
 * together. Small helpers build the bars, lists, cards and stars that several templates share.
 * Popups refer to their rows only by address, and the rows are spawned from those addresses later.
 */
#include "game/ui/popups/quests/QuestPopupTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/ui/popups/common/BindPopup.h"
#include "game/ui/popups/common/SliderFillView.h"
#include "game/ui/popups/common/VerticalListLayout.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "game/ui/popups/nextlocation/NextLocationPopupController.h"
#include "game/ui/popups/quests/DailyTasksUIController.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestsUIController.h"
#include "game/ui/popups/tasks/ProgressStar.h"
#include "game/ui/popups/tasks/TaskElementUI.h"
#include "game/ui/popups/tasks/TasksPopupController.h"

namespace game::QuestPopupTemplates {
namespace {

using Elements = std::shared_ptr<const MergeElementsList>;

// A slider drawn as the fill of the bar at path.
eng::Slider& Bar(eng::GameObject& root, const LayoutLinks& links, const std::string& path) {
    // The slider goes on the bar's own node, but the view that draws it goes on root, one view per
    // bar. The node needs a child called Fill: for "Progress/Bar" the filled rectangle is
    // "Progress/Bar/Fill".
    auto& slider = links.Find(path, "slider").AddComponent<eng::Slider>();
    root.AddComponent<SliderFillView>().Bind(slider, links.Get<eng::RectTransform>(path + "/Fill", "fill"));
    return slider;
}

// A list whose children stand one below the other.
eng::GameObject& List(const LayoutLinks& links, const std::string& path, const char* field) {
    eng::GameObject& list = links.Find(path, field);
    list.AddComponent<VerticalListLayout>().spacing = RowSpacing;
    return list;
}

// A row's height as the list reads it: the row layout's own.
eng::LayoutElement& RowHeight(eng::GameObject& root) {
    // The height is read once, while the template is built: a root whose size delta is 120 high
    // gets a preferred height of 120, and a later change of the rectangle is not carried over.
    auto& element = root.AddComponent<eng::LayoutElement>();
    element.SetPreferredHeight(root.GetComponent<eng::RectTransform>()->SizeDelta().y);
    return element;
}

// The order card at path: its icon, its items and their template. The row takes the taps, not the card.
WidgetOrderUIView& Card(const LayoutLinks& links, const std::string& path, bool daily) {
    // Everything is looked up below path, so the same helper serves both task rows as long as each
    // layout has Items and Icon under its card. The daily flag is the one setting that differs
    // between them.
    eng::GameObject& object = links.Find(path, "orderView");
    auto& card = object.AddComponent<WidgetOrderUIView>();
    // Only an address is stored here, so the item view must be registered by the time the card
    // makes its items.
    card.prefab = OrderCardItem;
    card.elementsRoot = &links.Find(path + "/Items", "elementsRoot");
    card.iconRoot = &links.Find(path + "/Icon", "iconRoot");
    card.rectTransform = &links.Get<eng::RectTransform>(path, "rectTransform");
    card.leftOffset = CardLeftOffset;
    card.rightOffset = CardRightOffset;
    card.spacing = CardSpacing;
    card.elementWidth = CardElementWidth;
    card.IsDaily = daily;
    return card;
}

ProgressStar& Star(const LayoutLinks& links, const std::string& path) {
    auto& star = links.Find(path, "progressStar").AddComponent<ProgressStar>();
    star.processed = &links.Find(path + "/Earned", "processed");
    star.notProcessed = &links.Find(path + "/NotEarned", "notProcessed");
    // The curve starts and ends at 1, so the star returns to its own size after swelling to 1.3 at
    // the midpoint. Half of the 0.4 duration is 0.2, the same value as changeElementDelay.
    star.bounceCurve = eng::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.3f, 0, 0}, {1, 1, 0, 0}});
    star.bounceDuration = 0.4f;
    star.changeElementDelay = 0.2f;
    return star;
}

// The two task rows capture the shared pointer by value, so their lambdas keep the element list
// alive after Register has returned. The quest row and the star segment do not need it.
void RegisterRows(const eng::assets::AssetDatabase& assets, const Elements& elements) {
    LayoutTemplates::Register(assets, QuestRow, [](eng::GameObject& root, LayoutLinks& links) {
        auto& row = root.AddComponent<QuestElementUI>();
        row.goButton = &links.Get<Button>("Buttons/Go", "goButton");
        row.takeButton = &links.Get<Button>("Buttons/Take", "takeButton");
        row.rewardLabel = &links.Get<eng::Text>("Reward/Amount", "rewardLabel");
        row.titleLabel = &links.Get<eng::Text>("Title", "titleLabel");
        row.progressLabel = &links.Get<eng::Text>("Progress/Label", "progressLabel");
        row.iconResourceRoot = &links.Find("Reward/Icon", "iconResourceRoot");
        row.slider = &Bar(root, links, "Progress/Bar");
        // The quest row keeps its layout element in a field; the task rows below only need the
        // preferred height set and drop the reference.
        row.layoutElement = &RowHeight(root);
        // Claim: a short swell, then gone; appear: from nothing past full size and back.
        row.curveX = eng::AnimationCurve({{0, 1, 0, 0}, {0.3f, 1.08f, 0, 0}, {1, 0, 0, 0}});
        // X and Y have the same keys, so the row keeps its proportions while it swells and
        // shrinks. Change both together, here and in the appear pair.
        row.curveY = eng::AnimationCurve({{0, 1, 0, 0}, {0.3f, 1.08f, 0, 0}, {1, 0, 0, 0}});
        // This is the claim curve mirrored in time: its peak of 1.08 moves from 0.3 to 1 - 0.3 =
        // 0.7, and the end values 1 and 0 change places.
        row.curveXAppear = eng::AnimationCurve({{0, 0, 0, 0}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
        row.curveYAppear = eng::AnimationCurve({{0, 0, 0, 0}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    });
    // One segment of the star bar. QuestsUIController::FillStarts looks for the QuestStarElement
    // added here on each spawned object and destroys an object that lacks it.
    LayoutTemplates::Register(assets, QuestStar, [](eng::GameObject& root, LayoutLinks& links) {
        auto& segment = root.AddComponent<QuestStarElement>();
        segment.slider = &Bar(root, links, "Bar");
        segment.progressStar = &Star(links, "Star");
    });
    LayoutTemplates::Register(assets, DailyTaskRow, [elements](eng::GameObject& root, LayoutLinks& links) {
        auto& row = root.AddComponent<DailyTaskElementUI>();
        row.goButton = &links.Get<Button>("Buttons/Go", "goButton");
        row.takeButton = &links.Get<Button>("Buttons/Take", "takeButton");
        row.orderView = &Card(links, "Card", true);
        row.rewardText = &links.Get<eng::Text>("Reward/Amount", "rewardText");
        row.iconResourceRoot = &links.Find("Reward/Icon", "iconResourceRoot");
        row._mergeElementsList = elements;
        (void)RowHeight(root);
    });
    // Differs from the daily row in having a building icon and no reward nodes, and in a card not
    // marked as daily.
    LayoutTemplates::Register(assets, OrderTaskRow, [elements](eng::GameObject& root, LayoutLinks& links) {
        auto& row = root.AddComponent<SimpleTaskElementUI>();
        row.goButton = &links.Get<Button>("Buttons/Go", "goButton");
        row.takeButton = &links.Get<Button>("Buttons/Take", "takeButton");
        row.iconRoot = &links.Find("Building", "iconRoot");
        row.orderView = &Card(links, "Card", false);
        row._mergeElementsList = elements;
        (void)RowHeight(root);
    });
}

// A single component on the popup root drives the looks of both tabs. The four nodes lie under the
// nodes that carry the tab buttons, so hiding a look leaves its button in place.
QuestPopupTabUIController& Tabs(eng::GameObject& root, const LayoutLinks& links) {
    auto& tabs = root.AddComponent<QuestPopupTabUIController>();
    tabs.activeQuestsRoot = &links.Find("Body/Tabs/Quests/Active", "activeQuestsRoot");
    tabs.notActiveQuestsRoot = &links.Find("Body/Tabs/Quests/NotActive", "notActiveQuestsRoot");
    tabs.activeTasksRoot = &links.Find("Body/Tabs/Daily/Active", "activeTasksRoot");
    tabs.notActiveTasksRoot = &links.Find("Body/Tabs/Daily/NotActive", "notActiveTasksRoot");
    return tabs;
}

void RegisterQuestPopup(const eng::assets::AssetDatabase& assets) {
    // OpenTaskPopupHandler asks for the popup by PopupType::DailyTask, so the type bound here and
    // the type requested there must stay the same.
    BindPopup<QuestPopupController>(
        assets, QuestPopup, {PopupType::DailyTask, "Body/Close"},
        [](QuestPopupController& popup, eng::GameObject& root, LayoutLinks& links) {
            popup.questsButton = &links.Get<Button>("Body/Tabs/Quests", "questsButton");
            popup.dailyTasksButton = &links.Get<Button>("Body/Tabs/Daily", "dailyTasksButton");
            popup.loadNextLocation = &links.Get<Button>("Body/NextLocation", "loadNextLocation");
            // The controller accepts several tab sets and switches them together; this layout has
            // one.
            popup.tabUIControllers = {&Tabs(root, links)};

            auto& quests = links.Find("Body/Quests", "questsUIController").AddComponent<QuestsUIController>();
            // The rows lie under HasQuests, so switching that root off hides them too. The stars
            // are outside it and stay visible when the list is empty.
            quests.elementsRoot = &List(links, "Body/Quests/HasQuests/Elements", "elementsRoot");
            quests.elementTemplate = QuestRow;
            // The title belongs to the whole window, not to the quests node, yet the quests
            // controller writes it.
            quests.titleLabel = &links.Get<eng::Text>("Body/Title", "titleLabel");
            quests.progressLabel = &links.Get<eng::Text>("Body/Quests/Stars/Count", "progressLabel");
            quests.hasQuestsRoot = &links.Find("Body/Quests/HasQuests", "hasQuestsRoot");
            quests.hasNoQuestsRoot = &links.Find("Body/Quests/HasNoQuests", "hasNoQuestsRoot");
            quests.starTemplate = QuestStar;
            quests.starsRoot = &links.Find("Body/Quests/Stars/Segments", "starsRoot");
            popup.questsUIController = &quests;

            auto& daily =
                links.Find("Body/Daily", "dailyTasksUIController").AddComponent<DailyTasksUIController>();
            // Arranged like the quests tab: the list is inside HasTasks, while the timer, count
            // and progress bar are outside and do not depend on whether there are tasks.
            daily.elementsRoot = &List(links, "Body/Daily/HasTasks/Elements", "elementsRoot");
            daily.elementTemplate = DailyTaskRow;
            daily.timer = &links.Get<eng::Text>("Body/Daily/Timer", "timer");
            daily.progressLabel = &links.Get<eng::Text>("Body/Daily/Count", "progressLabel");
            daily.hasTasksRoot = &links.Find("Body/Daily/HasTasks", "hasTasksRoot");
            daily.hasNoTasksRoot = &links.Find("Body/Daily/HasNoTasks", "hasNoTasksRoot");
            daily.slider = &Bar(root, links, "Body/Daily/Progress");
            popup.dailyTasksUIController = &daily;
        });
}

void RegisterTasksPopup(const eng::assets::AssetDatabase& assets) {
    BindPopup<TasksPopupController>(
        assets, TasksPopup, {PopupType::None, "Body/Close"},
        [](TasksPopupController& popup, eng::GameObject& root, LayoutLinks& links) {
            popup.titleLabel = &links.Get<eng::Text>("Body/Title", "titleLabel");
            popup.elementsRoot = &List(links, "Body/Elements", "elementsRoot");
            // This list can hold two kinds of row, so it gets an address for each.
            popup.dailyTemplate = DailyTaskRow;
            popup.orderTemplate = OrderTaskRow;
            // The layout decides how many stars there are: each child of Body/Stars becomes one
            // entry, in child order. Paths are built from the child's name, so the names must be
            // distinct, and a child S needs S/Bar, S/Bar/Fill and S/Star.
            for (eng::GameObject* segment : links.Find("Body/Stars", "progressData").Children()) {
                const std::string path = "Body/Stars/" + segment->Name();
                popup.progressData.push_back(
                    {&Bar(root, links, path + "/Bar"), &Star(links, path + "/Star")});
            }
        });
}

void RegisterNextLocationPopup(const eng::assets::AssetDatabase& assets) {
    // The root is left unnamed because this popup has no bar that would need a fill view on it.
    BindPopup<NextLocationPopupController>(
        assets, NextLocationPopup, {PopupType::DailyTaskCompleted, "Body/Close"},
        [](NextLocationPopupController& popup, eng::GameObject&, LayoutLinks& links) {
            popup.titleLabel = &links.Get<eng::Text>("Body/Title", "titleLabel");
            popup.load = &links.Get<Button>("Body/Load", "load");
        });
}

} // namespace

void Register(eng::assets::AssetDatabase& assets) {
    // The merge elements and the generators that make them, for the rows' "go".
    Elements elements =
        ConfigLoader::Load<MergeElementsList>(assets, MergeElementInfoPopupController::MergeElementsAddress);
    // Only the rows receive the loaded list; the popups get at it through the rows they spawn.
    RegisterRows(assets, elements);
    RegisterQuestPopup(assets);
    RegisterTasksPopup(assets);
    RegisterNextLocationPopup(assets);
}

} // namespace game::QuestPopupTemplates
