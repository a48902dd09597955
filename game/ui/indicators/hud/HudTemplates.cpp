/*
 * Registers the templates from which the main screen is built and wires its components to the
 * objects of the layout. Register loads the shared resources and sounds once, then hands a binder
 * to LayoutTemplates. The binder looks up objects by path, adds the counters, clock, buttons,
 * dots, quest panel, notifications and quest pointer to them, and fills in their scene data. A
 * path here must therefore agree with the MainScreen layout, and a component that another one
 * points to has to be added before it.
 */
#include "game/ui/indicators/hud/HudTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/Serializer.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/foundation/contracts/ResourcesContainer.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/particles/ParticleHandlers.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/fly/FlyHandlers.h"
#include "game/ui/indicators/hud/HudClock.h"
#include "game/ui/indicators/hud/HudCounters.h"
#include "game/ui/indicators/hud/QuestPanel.h"
#include "game/ui/indicators/hud/ReadyDots.h"
#include "game/ui/indicators/notifications/LocalNotificationUIController.h"
#include "game/ui/indicators/notifications/NotificationTemplates.h"

namespace game::HudTemplates {
namespace {

// The rate line under a counter: per minute, as the boards count their production.
ProductionRateIndicator& AddRate(eng::GameObject& object, const char* bufferKey) {
    auto& rate = object.AddComponent<ProductionRateIndicator>();
    rate.BufferKey = bufferKey;
    // The indicator multiplies the buffer's rate per second by this, so 0.5 a second becomes 30
    // with the postfix after it. The factor and the postfix have to change together.
    rate.delimiter = 60;
    rate.postfix = "/m";
    return rate;
}

} // namespace

void Register(eng::assets::AssetDatabase& assets, std::shared_ptr<eng::AudioMixerGroup> cardSounds) {
    NotificationTemplates::Register(assets);
    // The carrier of a flight to a notification card: it shrinks the copy on its way and ends in
    // its particle.
    eng::TemplateRegistry::Register(FlightCarrier, [](eng::GameObject& root) {
        root.AddComponent<eng::RectTransform>();
        auto& carrier = root.AddComponent<ElementWrapperForProgressElements>();
        // The three times of 0.6 s belong together: the shrinking to half size spans the whole
        // flight, and the particle waits until the flight is over. A change to one calls for the
        // same change to the others.
        carrier.config.flyDuration = 0.6f;
        carrier.config.endScale = 0.5f;
        carrier.config.scaleDuration = 0.6f;
        carrier.config.particlePlayDelay = 0.6f;
        eng::GameObject& sparkles = root.CreateChild("Particle");
        auto& particle = sparkles.AddComponent<ParticleHandler>();
        // The carrier keeps a plain pointer to this handler, so the particle's object has to stay
        // when its effect stops.
        particle.destroyOnStop = false;
        MotionLibrary::AddEffect(sparkles, "FlySparkle");
        carrier.particleHandler = &particle;
    });
    // Loaded once here and shared by both buffer counters. ResourceBufferIndicator accepts a null
    // container, but then its Construct returns before the counter starts.
    const std::shared_ptr<const ResourcesContainer> resources =
        ConfigLoader::Load<ResourcesContainer>(assets, ResourcesContainerAddress);
    // The clips are loaded at registration and captured by value, together with the mixer group,
    // because the locals of this function are gone once it returns while the binder stays
    // registered.
    const auto cardClip = assets.LoadAudioClip(CardSound, CardSoundSeconds);
    const auto dailyCardClip = assets.LoadAudioClip(DailyCardSound, DailyCardSoundSeconds);
    LayoutTemplates::Register(
        assets, MainScreen,
        [resources, cardClip, dailyCardClip, cardSounds](eng::GameObject&, LayoutLinks& links) {
            eng::GameObject& energy = links.Find("Counters/Energy", "energy");
            // The rate goes onto the object before the counter, which looks for it on its own
            // object just once, in Construct. The same order is kept for the buffers below.
            AddRate(energy, EnergyBuffer);
            energy.AddComponent<EnergyIndicatorHandler>().countLabel =
                &links.Get<eng::Text>("Counters/Energy/Label", "countLabel");

            // Wood and food have the same objects under their own path and differ only in the path
            // and the buffer key.
            for (const auto& [path, key] :
                 {std::pair{"Counters/Wood", WoodBuffer}, std::pair{"Counters/Food", FoodBuffer}}) {
                // The path is a plain character pointer, and a std::string is needed to append the
                // child names to it.
                const std::string at(path);
                eng::GameObject& object = links.Find(at, "buffer");
                // The rate and the counter get the same key, so the line under the number speaks
                // of the same stock as the number.
                AddRate(object, key);
                auto& counter = object.AddComponent<ResourceBufferIndicator>();
                counter.countLabel = &links.Get<eng::Text>(at + "/Main/Label", "countLabel");
                counter.iconRoot = &links.Find(at + "/Main/Icon", "iconRoot");
                // The root that gets hidden is the child Main, which holds the label and the icon.
                // The object with the components is its parent, so hiding Main does not deactivate
                // the counter itself.
                counter.mainRoot = &links.Find(at + "/Main", "mainRoot");
                counter.bufferKey = key;
                counter.resourcesContainer = resources;
                // The counter cuts its values to whole numbers before formatting, so a stock of
                // 12.7 of 50 reaches the format as 12 and 50 and this digit adds no fraction to
                // them.
                counter.maxDigits = 1;
            }

            eng::GameObject& gems = links.Find("Counters/Gems", "gems");
            gems.AddComponent<GemsIndicator>().text = &links.Get<eng::Text>("Counters/Gems/Label", "text");
            auto& currency = gems.AddComponent<InstanceKeyProvider>();
            // The gems object is identified by the key named for gold, so a search for users of
            // this counter has to cover both names.
            currency.key = GoldCounterKey;
            currency.staticIdentify = true;
            currency.registerType = RegisterType::RegisterByEnable;

            eng::GameObject& clock = links.Find("Clock", "clock");
            auto& time = clock.AddComponent<TimeIndicatorHandler>();
            time.timeLabel = &links.Get<eng::Text>("Clock/Label", "timeLabel");
            time._imageComponent = &links.Get<eng::Image>("Clock/Phase", "_imageComponent");
            // Pairs each phase with its sprite. MainSchedulePhaseTypes::None has no entry, and a
            // new phase needs a row of its own here to have an image.
            time._assignment = {{MainSchedulePhaseTypes::Work, "ui/hud/phase-work"},
                                {MainSchedulePhaseTypes::Eat, "ui/hud/phase-eat"},
                                {MainSchedulePhaseTypes::Sleep, "ui/hud/phase-sleep"},
                                {MainSchedulePhaseTypes::Expedition, "ui/hud/phase-expedition"}};
            // The clock object is its own button: the handler, the time display and the Button all
            // sit on it.
            clock.AddComponent<TimeIndicatorButtonHandler>().timeButton =
                &links.Get<Button>("Clock", "timeButton");

            // The field is called timeButton for every command button, whatever it opens, because
            // it is inherited from HudCommandButton.
            links.Find("Buttons/Settings", "settings").AddComponent<SettingsClickHandler>().timeButton =
                &links.Get<Button>("Buttons/Settings", "button");
            links.Find("Buttons/Quests", "quests").AddComponent<TaskButtonHandler>().timeButton =
                &links.Get<Button>("Buttons/Quests", "timeButton");
            links.Find("Buttons/Expedition", "expedition")
                .AddComponent<ExpeditionButtonHandler>()
                .timeButton = &links.Get<Button>("Buttons/Expedition", "timeButton");

            // The Quests button carries two dots, one for quests and one for tasks. Each has its
            // own notifier and a canvas group on its own object, so they are driven separately.
            links.Find("Buttons/Quests/QuestDot", "quest dot")
                .AddComponent<ReadyQuestDotNotifier>()
                .canvasGroup = &links.Get<eng::CanvasGroup>("Buttons/Quests/QuestDot", "canvasGroup");
            links.Find("Buttons/Quests/TaskDot", "task dot")
                .AddComponent<ReadyTaskDotNotifier>()
                .canvasGroup = &links.Get<eng::CanvasGroup>("Buttons/Quests/TaskDot", "canvasGroup");
            links.Find("Buttons/Expedition/ExpeditionDot", "expedition dot")
                .AddComponent<ReadyExpeditionDotNotifier>()
                .canvasGroup =
                &links.Get<eng::CanvasGroup>("Buttons/Expedition/ExpeditionDot", "canvasGroup");

            eng::GameObject& questPanel = links.Find("QuestPanel", "quest panel");
            auto& panel = questPanel.AddComponent<QuestUiController>();
            // Only Move is the moving part. The two anchors are its siblings rather than its
            // children, so they keep their places while it travels between them.
            panel.moveRoot = &links.Find("QuestPanel/Move", "moveRoot");
            panel.showedAnchor = &links.Find("QuestPanel/Shown", "showedAnchor");
            panel.hidedAnchor = &links.Find("QuestPanel/Hidden", "hidedAnchor");
            panel.left = &links.Find("QuestPanel/Move/Toggle/Left", "left");
            panel.right = &links.Find("QuestPanel/Move/Toggle/Right", "right");
            // The toggle lies inside Move and travels with the panel, so it has to remain within
            // reach at the hidden anchor too.
            panel.trigButton = &links.Get<Button>("QuestPanel/Move/Toggle", "trigButton");
            panel.description = &links.Get<eng::Text>("QuestPanel/Move/Card/Description", "description");
            panel.progressLabel = &links.Get<eng::Text>("QuestPanel/Move/Card/Progress", "progressLabel");
            panel.completeRoot = &links.Find("QuestPanel/Move/Card/Complete", "completeRoot");
            // This group sits on the panel's outermost object, so it covers the toggle and the
            // card together, unlike a group placed on the card.
            panel.canvasGroup = &links.Get<eng::CanvasGroup>("QuestPanel", "canvasGroup");

            auto& notifications =
                links.Find("Notifications", "notifications").AddComponent<LocalNotificationUIController>();
            notifications.root = &links.Find("Notifications/Column", "root");
            // Uses the root assigned just before, so these two statements cannot change places.
            // The column component belongs on the object that receives the cards, not on the
            // controller's own.
            notifications.root->AddComponent<PreferredHeightColumn>();
            // Every kind of notification has its own card template. The names come from
            // NotificationTemplates, whose Register was called at the start of this function.
            notifications.colonistNotification = NotificationTemplates::ColonistCard;
            notifications.warmNotification = NotificationTemplates::WarmCard;
            notifications.newDayNotification = NotificationTemplates::NewDayCard;
            notifications.expeditionNotification = NotificationTemplates::ExpeditionCard;
            notifications.buildingNotification = NotificationTemplates::BuildingCard;
            notifications.orderCompleteNotification = NotificationTemplates::OrderCard;
            notifications.fireplaceExhaustionNotification = NotificationTemplates::ExhaustionCard;
            eng::GameObject& notificationsObject = links.Find("Notifications", "notifications");
            // The sources are children created here, so the layout does not have to contain them.
            // The ordinary and the daily card each get their own source and clip, and both play
            // through the cardSounds group.
            notifications.audioSource =
                &eng::AddPlayedSource(notificationsObject.CreateChild("CardSound"), cardClip, cardSounds);
            notifications.audioSourceDaily = &eng::AddPlayedSource(
                notificationsObject.CreateChild("DailyCardSound"), dailyCardClip, cardSounds);

            // Flights from an element to the newest order card.
            auto& flights =
                links.Find("Notifications", "notifications").AddComponent<FlyToProgressBarHandler>();
            // Points to the controller added above on the same object, so that one has to exist
            // first.
            flights.notificationsController = &notifications;
            // The name under which the carrier template was registered at the top of this
            // function, so both places must use the same constant.
            flights.elementPrefab = FlightCarrier;

            // The location's camera states are scene data of the location; the scene sets them.
            auto& pointer =
                links.Find("QuestPointer", "quest pointer").AddComponent<FirstQuestFollowHelper>();
            pointer.elementPositionizer = &links.Find("QuestPointer/Finger", "elementPositionizer");
            pointer.fingerCanvas = &links.Get<eng::CanvasGroup>("QuestPointer/Finger", "fingerCanvas");
            // This is the same object that carries ExpeditionButtonHandler, so renaming it in the
            // layout affects the button, its dot and this pointer.
            pointer.expeditionsRoot = &links.Find("Buttons/Expedition", "expeditionsRoot");
        });
}

} // namespace game::HudTemplates
