#pragma once
// The cards of the location notifications, one class per kind of card (which class sits on which
// template is the template's business). Initialize starts the card's flow; every card disposes its
// notification when its time is up (or its object goes, or a step fails), and the interface then
// slides it out.
//
//   SimpleLocationNotificationUIElement     4 s
//   ConstructBuildingNotification           the building's icon; its button opens the building; 4 s
//   ExpeditionLocationNotificationUIElement its button opens the expedition popup; 4 s
//   OrderCompleteNotification               the building's icon and its upgrade-power slider moving
//                                           from (free - 1) / need to free / need; 3.8 s. A daily
//                                           task's order (no building) shows the text without
//                                           slider; 3 s. Without a positive need there is no slider.
//   ResourceExhaustingUIElement             the resource's icon, text and "Mm Ss" countdown; its
//                                           button opens the building that consumes the resource;
//                                           stays until the shortage is over
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/ui/indicators/notifications/ExhaustingResources.h"
#include "game/ui/indicators/notifications/LocationNotificationService.h"

namespace eng {
class GameObject;
class Slider;
class Text;
} // namespace eng

namespace game {

class Button;
class BaseParticleHandler;

class LocalNotificationUIElement : public eng::Component {
public:
    // Starts the card for the notification; the part before its first wait runs now.
    virtual void Initialize(LocationNotificationPtr locationNotification) = 0;
    // Ends the card's subscriptions and destroys its object.
    virtual void Dispose();

protected:
    // A wait of scaled game time that ends early when the card's object goes; then disposes the
    // notification either way.
    eng::async::Task<> DisposeAfter(LocationNotificationPtr notification, float seconds);
    void OnDestroy() override { Disposable.Dispose(); }

    eng::rx::CompositeDisposable Disposable;
};

class SimpleLocationNotificationUIElement final : public LocalNotificationUIElement {
public:
    static constexpr float ShowSeconds = 4;
    void Initialize(LocationNotificationPtr locationNotification) override;
};

// The building's icon under iconRoot, from the location's interface configuration.
class BuildingIconCard : public LocalNotificationUIElement {
public:
    eng::ObjectRef<eng::GameObject> iconRoot; // scene data

    void Dispose() override;

protected:
    void LoadIcon(const std::shared_ptr<const LocationConfig>& locationConfig,
                  const std::string& buildingKey);
    void ReleaseIcon();

    eng::ObjectRef<eng::GameObject> _icon;
    eng::rx::CompositeDisposable _compositeDisposable;
};

class ConstructBuildingNotification final : public BuildingIconCard {
public:
    static constexpr float ShowSeconds = 4;
    static constexpr const char* OpenCommand = "open-building-force";

    using InjectMethod = eng::di::Deps<const LocationConfig>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig) {
        _locationConfig = std::move(locationConfig);
    }
    void Initialize(LocationNotificationPtr locationNotification) override;

    eng::ObjectRef<Button> enterBuildingButton; // scene data

private:
    std::shared_ptr<const LocationConfig> _locationConfig;
};

class ExpeditionLocationNotificationUIElement final : public LocalNotificationUIElement {
public:
    static constexpr float ShowSeconds = 4;
    static constexpr const char* OpenCommand = "open-expedition-popup";
    void Initialize(LocationNotificationPtr locationNotification) override;
    void Dispose() override;

    eng::ObjectRef<Button> enterBuildingButton; // scene data

private:
    eng::rx::CompositeDisposable _disposable;
};

class OrderCompleteNotification final : public BuildingIconCard {
public:
    static constexpr float ParticleDelay = 0.8f;
    static constexpr float SlideDelay = 1;
    static constexpr float SlideSeconds = 1;
    static constexpr float ShowSeconds = 3;
    static constexpr const char* OpenCommand = "open-building-force";

    using InjectMethod = eng::di::Deps<const LocationConfig, IEcsContext>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<IEcsContext> context) {
        _locationConfig = std::move(locationConfig);
        ecsContext = std::move(context);
    }
    void Initialize(LocationNotificationPtr locationNotification) override;

    [[nodiscard]] bool IsDaily() const { return _isDaily; }
    [[nodiscard]] eng::Transform* SlideRoot() const;

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::GameObject> withSliderText;
    eng::ObjectRef<eng::GameObject> noSliderText;
    eng::ObjectRef<eng::Slider> _slider;
    eng::ObjectRef<eng::GameObject> slideRoot;
    eng::ObjectRef<BaseParticleHandler> particleHandler;
    eng::ObjectRef<Button> enterBuildingButton;

private:
    eng::async::Task<> Run(LocationNotificationPtr notification, float from, float to, bool slider);

    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IEcsContext> ecsContext;
    bool _isDaily = false;
};

class ResourceExhaustingUIElement final : public LocalNotificationUIElement {
public:
    static constexpr const char* OpenCommand = "open-building-force";

    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> context) { _ecsContext = std::move(context); }
    void Initialize(LocationNotificationPtr locationNotification) override;
    void Dispose() override;

    // "{minutes}m {seconds}s" of a remaining time; 0m 0s when it is not a finite number.
    [[nodiscard]] static std::string TimerText(float seconds);
    // The key of the first visible manufacturer's building that consumes the resource; empty for none.
    [[nodiscard]] std::string ConsumingBuilding(const std::string& resourceKey) const;

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::GameObject> iconRoot;
    eng::ObjectRef<eng::Text> description;
    eng::ObjectRef<eng::Text> timerText;
    eng::ObjectRef<Button> goToFurnaceButton;

private:
    std::shared_ptr<ExhaustingResourceModel> _model;
    LocationNotificationPtr _locationNotification;
    eng::rx::CompositeDisposable _disposables;
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::ObjectRef<eng::GameObject> _icon;
};

} // namespace game
