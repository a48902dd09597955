/*
 * Puts a real quests window, backed by fake services, into a tutorial test's scene. The
 * constructor binds the fakes into the popups container, List adds quests to the shared fake, and
 * Show makes the window once and enters it in the world's popup list. Row and Pointed then read
 * the rows that the window has spawned.
 */
#include "tests/game/tutorials/late/QuestWindowOnScreen.h"

#include "engine/json/Serializer.h"

namespace game::test {

// The services are made here rather than where they are declared, so that a test file including the
// window does not compile their construction.
QuestWindowOnScreen::QuestWindowOnScreen(LateTutorialWorld& world)
    : w(world), popups(world.world.scene, world.world.container), config(std::make_shared<LocationConfig>()),
      quests(std::make_shared<FakeQuests>()), follow(std::make_shared<FakeFollow>()) {
    w.Init();
    UiInputBus::Initialize(*w.world.eventBuses);
    UiInputBus::On(OpenQuestsPopup)
        .Subscribe([this](const eng::rx::Unit&) {
            ++openCommands;
            // The count goes up before this check, so a test that sets openOnCommand to false
            // still sees that the command came.
            if (openOnCommand) Show();
        })
        .AddTo(w.subs);
    QuestPopupTemplates::Register(*popups.assets);
    config->locationId = "location-1";
    config->stars = {3, 7, 12};
    auto& c = popups.container;
    // The bound pointer is a const view of the same object that the config member holds, so a test
    // can still change it through config.
    c.BindInstance(std::shared_ptr<const LocationConfig>(config));
    c.BindInstance(std::shared_ptr<const LocationSceneSettings>(std::make_shared<LocationSceneSettings>()));
    c.BindInstance(quests).As<IQuestService>();
    c.BindInstance(std::make_shared<FakeVisualProgress>()).As<IQuestVisualProgressService>();
    c.BindInstance(follow).As<IQuestFollowService>();
    c.BindInstance(std::shared_ptr<const eng::Clock>(std::make_shared<eng::ManualClock>()));
    c.Bind<CountGive>().As<IRewardGiveHandler>().AsSingle();
    c.Bind<NoFlight>().As<ICompleteOrderService>().AsSingle();
    c.Bind<NoSwitch>().As<ILocationSetHandler>().AsSingle();
    c.Bind<NoAnalytics>().As<IAnalyticsService>().AsSingle();
    auto& stars = w.world.scene.Root("Stars").AddComponent<StarsEcsApplyListener>();
    c.BindInstance(stars).As<ILocationStarsCalculateHandler>();
}

QuestWindowOnScreen::~QuestWindowOnScreen() = default;

void QuestWindowOnScreen::List(const std::vector<std::string>& ids) {
    // The "+" is passed on as part of the id: {"a", "b+"} makes "a" with 0 and "b+" with 1. An id
    // must not be empty, because back() needs a last character.
    for (const std::string& id : ids)
        quests->shown.Add(std::make_shared<TestQuest>(id, id.back() == '+' ? 1.0f : 0.0f, 1));
}

void QuestWindowOnScreen::Show() {
    if (!window) window = popups.Make<QuestPopupController>(QuestPopupTemplates::QuestPopup);
    // A window already in the list is left alone, so a repeated command neither shows it again nor
    // lists it twice.
    if (w.popups->popups.Contains(window)) return;
    eng::async::Forget(window->Show(true));
    w.popups->popups.Add(window);
}

void QuestWindowOnScreen::Close() {
    // The window object is kept, so a later Show reuses it. Needs an earlier Show, as window is
    // null until then.
    w.popups->popups.Remove(window);
    eng::async::Forget(window->Hide(true));
}

QuestElementUI* QuestWindowOnScreen::Row(const std::string& id) const {
    if (!window) return nullptr;
    for (QuestElementUI* row : window->GetQuestsUIController()->SpawnedElements())
        if (row->Model()->Id == id) return row;
    return nullptr;
}

std::string QuestWindowOnScreen::Pointed(const BaseUITutorial* view, const eng::CanvasGroup* zone) const {
    // A zone still fading in, say at alpha 0.5, counts as not shown.
    if (!view || !zone || !zone->gameObject().ActiveSelf() || zone->Alpha() < 1) return "";
    // A zone with no hand over it points at nothing the player can see.
    const eng::GameObject* pointer = view->indicatorElementRoots.front();
    if (!pointer->ActiveInHierarchy()) return "";
    const eng::Vector3 hand = pointer->transform().Position();
    for (QuestElementUI* row : window->GetQuestsUIController()->SpawnedElements())
        if (eng::Vector3::Distance(hand, row->GoButtonRoot()->Position()) < 0.01f) return row->Model()->Id;
    return "?";
}

} // namespace game::test
