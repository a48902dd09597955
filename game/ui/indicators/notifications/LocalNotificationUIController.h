#pragma once
// The column of notification cards on the location's main screen, governed by the feature
// LocationNotification: while it is on, every notification of a known kind gets a card from its
// template that slides in (height 0 -> 150 over 0.3 s, opacity to 1 over 0.2 s, its content from
// x -700 to 0 over 0.6 s); when the notification is disposed the card slides out the same way and
// is then released with its icon. Switching the feature off disposes the notifications that have
// cards and forgets them; notifications sent while it is off are lost.
//
// Last is the aim point of the newest card when that card is an order card still there, else none.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/ui/indicators/notifications/LocationNotificationService.h"

namespace eng {
class AudioSource;
class GameObject;
class Transform;
namespace di {
class Container;
}
} // namespace eng

namespace game {

class LocalNotificationUIElement;

// Stacks the children of its object from the top down by their preferred heights (a child
// without a layout element takes its own height).
class PreferredHeightColumn final : public eng::Component {
public:
    float spacing = 0;
    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};

class LocalNotificationUIController final : public eng::Component {
public:
    static constexpr float CardHeight = 150;
    static constexpr float HeightSeconds = 0.3f;
    static constexpr float OpacitySeconds = 0.2f;
    static constexpr float SlideSeconds = 0.6f;
    static constexpr float HiddenX = -700;

    using InjectMethod = eng::di::DepsWithContainer<ILocationNotificationService, IAvailableFeature>;
    void Construct(std::shared_ptr<ILocationNotificationService> locationNotificationService,
                   std::shared_ptr<IAvailableFeature> availableFeature, eng::di::Container& container);

    void AddElement(const LocationNotificationPtr& notification);
    void Show(const ILocationNotification* notification);
    void Hide(const ILocationNotification* notification);
    [[nodiscard]] eng::Transform* Last() const;
    // The cards still there, oldest first.
    [[nodiscard]] std::vector<LocalNotificationUIElement*> Cards() const;

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::GameObject> root;
    eng::ObjectRef<eng::AudioSource> audioSource;
    eng::ObjectRef<eng::AudioSource> audioSourceDaily;
    std::string colonistNotification;
    std::string warmNotification;
    std::string expeditionNotification;
    std::string newDayNotification;
    std::string buildingNotification;
    std::string orderCompleteNotification;
    std::string fireplaceExhaustionNotification;

protected:
    void OnDestroy() override;
    // While a tutorial points at an element, the cards are held out of sight (a card that came
    // meanwhile waits, on time, where it stands), so none lies over what the player must tap.
    void LateUpdate() override;

private:
    struct Spawned {
        LocationNotificationPtr notification;
        eng::ObjectRef<LocalNotificationUIElement> card;
        std::shared_ptr<eng::rx::IDisposable> hideSubscription;
    };

    [[nodiscard]] const std::string* TemplateFor(const ILocationNotification& notification) const;
    [[nodiscard]] LocalNotificationUIElement* Card(const ILocationNotification* notification) const;
    void Release(const ILocationNotification* notification,
                 const eng::ObjectRef<LocalNotificationUIElement>& card);

    eng::di::Container* _container = nullptr;
    std::vector<eng::ObjectRef<LocalNotificationUIElement>> spawned;
    std::map<const ILocationNotification*, Spawned> spawnedElements;
    eng::ObjectRef<LocalNotificationUIElement> _newest;
    eng::rx::CompositeDisposable _destroyDisposable;
    eng::rx::CompositeDisposable _internalDisposable;
    eng::rx::CompositeDisposable _hideSubscriptions;
};

} // namespace game
