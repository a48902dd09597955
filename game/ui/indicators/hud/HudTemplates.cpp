#include "game/ui/indicators/hud/HudTemplates.h"

#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/contracts/ConfigLoader.h"
#include "game/foundation/contracts/ResourcesContainer.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/hud/HudClock.h"
#include "game/ui/indicators/hud/HudCounters.h"

namespace game::HudTemplates {
namespace {

// The rate line under a counter: per minute, as the boards count their production.
ProductionRateIndicator& AddRate(eng::GameObject& object, const char* bufferKey) {
    auto& rate = object.AddComponent<ProductionRateIndicator>();
    rate.BufferKey = bufferKey;
    rate.delimiter = 60;
    rate.postfix = "/m";
    return rate;
}

} // namespace

void Register(eng::assets::AssetDatabase& assets) {
    const std::shared_ptr<const ResourcesContainer> resources =
        ConfigLoader::Load<ResourcesContainer>(assets, ResourcesContainerAddress);
    LayoutTemplates::Register(assets, MainScreen, [resources](eng::GameObject&, LayoutLinks& links) {
        eng::GameObject& energy = links.Find("Counters/Energy", "energy");
        AddRate(energy, EnergyBuffer);
        energy.AddComponent<EnergyIndicatorHandler>().countLabel = &links.Get<eng::Text>("Counters/Energy/Label", "countLabel");

        for (const auto& [path, key] : {std::pair{"Counters/Wood", WoodBuffer}, std::pair{"Counters/Food", FoodBuffer}}) {
            const std::string at(path);
            eng::GameObject& object = links.Find(at, "buffer");
            AddRate(object, key);
            auto& counter = object.AddComponent<ResourceBufferIndicator>();
            counter.countLabel = &links.Get<eng::Text>(at + "/Main/Label", "countLabel");
            counter.iconRoot = &links.Find(at + "/Main/Icon", "iconRoot");
            counter.mainRoot = &links.Find(at + "/Main", "mainRoot");
            counter.bufferKey = key;
            counter.resourcesContainer = resources;
            counter.maxDigits = 1;
        }

        links.Find("Counters/Gems", "gems").AddComponent<GemsIndicator>().text =
            &links.Get<eng::Text>("Counters/Gems/Label", "text");

        eng::GameObject& clock = links.Find("Clock", "clock");
        auto& time = clock.AddComponent<TimeIndicatorHandler>();
        time.timeLabel = &links.Get<eng::Text>("Clock/Label", "timeLabel");
        time._imageComponent = &links.Get<eng::Image>("Clock/Phase", "_imageComponent");
        time._assignment = {{MainSchedulePhaseTypes::Work, "ui/hud/phase-work"},
                            {MainSchedulePhaseTypes::Eat, "ui/hud/phase-eat"},
                            {MainSchedulePhaseTypes::Sleep, "ui/hud/phase-sleep"},
                            {MainSchedulePhaseTypes::Expedition, "ui/hud/phase-expedition"}};
        clock.AddComponent<TimeIndicatorButtonHandler>().timeButton = &links.Get<Button>("Clock", "timeButton");

        links.Find("Buttons/Settings", "settings").AddComponent<SettingsClickHandler>().timeButton =
            &links.Get<Button>("Buttons/Settings", "button");
        links.Find("Buttons/Quests", "quests").AddComponent<TaskButtonHandler>().timeButton =
            &links.Get<Button>("Buttons/Quests", "timeButton");
        links.Find("Buttons/Expedition", "expedition").AddComponent<ExpeditionButtonHandler>().timeButton =
            &links.Get<Button>("Buttons/Expedition", "timeButton");
    });
}

} // namespace game::HudTemplates
