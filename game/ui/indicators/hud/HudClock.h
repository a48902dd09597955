#pragma once
// The clock of the main screen with the image of the day's phase, and the main screen's buttons,
// which only send their commands on the UI input bus:
//
//   TimeIndicatorButtonHandler  "open-scheduler-popup"   always shown (the clock itself)
//   TaskButtonHandler           "open-quests-popup"      while Tasks_List is available
//   ExpeditionButtonHandler     "open-expedition-popup"  while Expedition_MainScreen is available
//   SettingsClickHandler        "open-settings"          always shown
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/ILocationTimeService.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/MainSchedulePhaseTypes.h"
#include "game/foundation/features/FeatureType.h"
#include "game/foundation/features/IAvailableFeaturesService.h"

namespace eng {
class Image;
class Text;
} // namespace eng

namespace game {

class Button;

struct PhaseImage {
    MainSchedulePhaseTypes Phase = MainSchedulePhaseTypes::None;
    std::string Sprite;
};

class TimeIndicatorHandler final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<ILocationTimeService, const LocationConfig>;
    void Construct(std::shared_ptr<ILocationTimeService> locationTimeService,
                   std::shared_ptr<const LocationConfig> locationConfig);

    // "hh:mm" of the date's time of day.
    [[nodiscard]] static std::string TimeText(const eng::DateTime& dateTime);
    void UpdateTime(const eng::DateTime& dateTime);
    void SetImage(MainSchedulePhaseTypes phase);

    // Scene data.
    eng::ObjectRef<eng::Text> timeLabel;
    eng::ObjectRef<eng::Image> _imageComponent;
    std::vector<PhaseImage> _assignment;

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    std::shared_ptr<ILocationTimeService> _locationTimeService;
    std::shared_ptr<const LocationConfig> _locationConfig;
    eng::rx::Subscription _disposable;
};

// A button of the main screen that sends its command, without payload, on every click.
class HudCommandButton : public eng::Component {
public:
    eng::ObjectRef<Button> timeButton; // scene data

protected:
    explicit HudCommandButton(const char* command) : _command(command) {}
    void Start() override;
    void OnDestroy() override;

private:
    const char* _command;
    eng::rx::Subscription _click;
};

// A command button shown only while its feature is available.
class FeatureHudCommandButton : public HudCommandButton {
public:
    using InjectMethod = eng::di::Deps<IAvailableFeature>;
    void Construct(std::shared_ptr<IAvailableFeature> availableFeature);

protected:
    FeatureHudCommandButton(const char* command, FeatureType feature)
        : HudCommandButton(command), _feature(feature) {}
    void OnDestroy() override;

private:
    FeatureType _feature;
    std::shared_ptr<IAvailableFeature> _availableFeature;
    eng::rx::Subscription _disposable;
};

class TimeIndicatorButtonHandler final : public HudCommandButton {
public:
    static constexpr const char* Command = "open-scheduler-popup";
    TimeIndicatorButtonHandler() : HudCommandButton(Command) {}
};

class SettingsClickHandler final : public HudCommandButton {
public:
    static constexpr const char* Command = "open-settings";
    SettingsClickHandler() : HudCommandButton(Command) {}
};

class TaskButtonHandler final : public FeatureHudCommandButton {
public:
    static constexpr const char* Command = "open-quests-popup";
    TaskButtonHandler() : FeatureHudCommandButton(Command, FeatureType::Tasks_List) {}
};

class ExpeditionButtonHandler final : public FeatureHudCommandButton {
public:
    static constexpr const char* Command = "open-expedition-popup";
    ExpeditionButtonHandler() : FeatureHudCommandButton(Command, FeatureType::Expedition_MainScreen) {}
};

} // namespace game
