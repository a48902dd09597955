/*
 * Turns a stream of notifications into a stacked column of cards and takes each card from slide-in
 * to release. AddElement creates the card, files it in spawnedElements under the notification's
 * raw pointer and calls Show; the notification's disposal leads to Hide, whose finished slide
 * calls Release. The same pointer is the tween target, so Show and Hide first stop the slide
 * already running for that notification. spawnedElements owns the notification, while spawned
 * keeps the order of the cards. PreferredHeightColumn stacks children by the preferred heights
 * that the slides change.
 */
#include "game/ui/indicators/notifications/LocalNotificationUIController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/common/PointedElements.h"
#include "game/ui/indicators/notifications/NotificationCards.h"
#include "game/ui/indicators/notifications/NotificationListeners.h"

namespace game {
namespace {

template <typename T> T& Ensure(eng::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

eng::GameObject* Content(eng::GameObject& card) {
    const std::vector<eng::GameObject*> children = card.Children();
    return children.empty() ? nullptr : children.front();
}

} // namespace

// Inactive children take no room. With spacing 10 and heights 150 and 75, the children sit at y 0
// and -160 and a third would start at -245. A child folded to height 0 still adds its spacing.
void PreferredHeightColumn::Arrange() {
    float y = 0;
    for (eng::GameObject* child : gameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<eng::RectTransform>();
        if (!rect) continue;
        const auto* layout = child->GetComponent<eng::LayoutElement>();
        // A negative preferred height counts as unset; 0 is a real value, which lets a card fold
        // away.
        const float height =
            layout && layout->PreferredHeight() >= 0 ? layout->PreferredHeight() : rect->Size().y;
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, height});
        rect->SetAnchoredPosition({0, -y});
        y += height + spacing;
    }
}

// Two lifetimes are kept apart: the feature subscription lasts until OnDestroy or the next
// Construct, while the stream subscription is renewed with each availability value. Clearing both
// first keeps a second Construct from doubling the cards.
void LocalNotificationUIController::Construct(
    std::shared_ptr<ILocationNotificationService> locationNotificationService,
    std::shared_ptr<IAvailableFeature> availableFeature, eng::di::Container& container) {
    _container = &container;
    _destroyDisposable.Clear();
    _internalDisposable.Clear();
    if (!availableFeature || !locationNotificationService) return;
    const std::shared_ptr<ILocationNotificationService> service = locationNotificationService;
    availableFeature->IsAvailable(FeatureType::LocationNotification)
        ->Subscribe([this, service](const bool& available) {
            // Dropped before the value is looked at, so a repeated true does not give two cards
            // for one notification.
            _internalDisposable.Clear();
            if (available) {
                service->OnTriggered()
                    .Subscribe(
                        [this](const LocationNotificationPtr& notification) { AddElement(notification); })
                    .AddTo(_internalDisposable);
                return;
            }
            // Every card starts hiding; then they are forgotten (the hiding still releases them).
            std::vector<LocationNotificationPtr> shown;
            // Disposal runs its subscribers at once, so the walk goes over a copy rather than over
            // the map itself.
            for (const auto& [key, entry] : spawnedElements)
                shown.push_back(entry.notification);
            for (const LocationNotificationPtr& notification : shown)
                notification->Dispose();
            // The slide begun by Hide goes on without its map entry: Release then finds nothing to
            // erase but still disposes the card it was given.
            for (auto& [key, entry] : spawnedElements)
                if (entry.hideSubscription) _hideSubscriptions.Remove(entry.hideSubscription);
            spawnedElements.clear();
            spawned.clear();
        })
        .AddTo(_destroyDisposable);
}

// The result points into this component's own fields. An unknown kind gives null, and AddElement
// then drops the notification without a card.
const std::string* LocalNotificationUIController::TemplateFor(const ILocationNotification& n) const {
    if (dynamic_cast<const WarmerCheckHandler::WarmNotification*>(&n)) return &warmNotification;
    if (dynamic_cast<const NewColonistListener::ColonistNotification*>(&n)) return &colonistNotification;
    if (dynamic_cast<const ExpeditionListener::ExpeditionNotification*>(&n)) return &expeditionNotification;
    if (dynamic_cast<const ConstructBuildingUpgradeListener::NewBuildingNotification*>(&n))
        return &buildingNotification;
    if (dynamic_cast<const NewDayListener::NewDayNotification*>(&n)) return &newDayNotification;
    if (dynamic_cast<const LocationOrderListener::OrderCompleteNotification*>(&n))
        return &orderCompleteNotification;
    if (dynamic_cast<const ResourceExhaustionListener::ResourceExhaustionNotification*>(&n))
        return &fireplaceExhaustionNotification;
    return nullptr;
}

void LocalNotificationUIController::AddElement(const LocationNotificationPtr& notification) {
    if (!notification) return;
    const std::string* address = TemplateFor(*notification);
    eng::GameObject* parent = root.Get();
    if (!address || address->empty() || !parent) return;
    eng::GameObject* object = eng::Instantiate(*address, parent);
    if (!object) return;
    if (_container) _container->InjectGameObject(*object);
    auto* card = object->GetComponent<LocalNotificationUIElement>();
    if (!card) {
        eng::Destroy(object);
        return;
    }
    // Initialize may dispose the notification on the spot, for example when the card was given the
    // wrong kind. That is reported once, before the subscription below exists, so IsDisposed must
    // be read to notice it.
    card->Initialize(notification);
    const ILocationNotification* key = notification.get();
    const auto hide = _hideSubscriptions.Add(
        notification->OnDisposed().Subscribe([this](ILocationNotification* disposed) { Hide(disposed); }));
    // A card whose notification ended during its first steps slides out at once.
    const bool ended = dynamic_cast<const BaseLocalNotificationModel*>(key) &&
                       static_cast<const BaseLocalNotificationModel*>(key)->IsDisposed();
    spawnedElements[key] = Spawned{notification, card, hide};
    spawned.emplace_back(card);
    _newest = card;
    Show(key);
    if (ended) Hide(key);
    // An order card settles IsDaily in Initialize, so the sound can be picked only after that
    // call.
    const auto* order = dynamic_cast<const OrderCompleteNotification*>(card);
    eng::AudioSource* sound = order && order->IsDaily() ? audioSourceDaily.Get() : audioSource.Get();
    if (sound) sound->Play();
}

LocalNotificationUIElement*
LocalNotificationUIController::Card(const ILocationNotification* notification) const {
    const auto found = spawnedElements.find(notification);
    return found == spawnedElements.end() ? nullptr : found->second.card.Get();
}

// The three tweens of a slide, started together and keyed by the notification: the preferred
// height from `fromHeight` to `toHeight`, the opacity to `alpha` and the content's x to `x`. Gives
// the slide of the content, the longest of them.
static std::shared_ptr<eng::tween::Tween> Slide(const ILocationNotification* notification,
                                                eng::GameObject& object, float fromHeight, float toHeight,
                                                float alpha, float x) {
    const eng::ObjectRef<eng::LayoutElement> height(&Ensure<eng::LayoutElement>(object));
    const eng::ObjectRef<eng::CanvasGroup> opacity(&Ensure<eng::CanvasGroup>(object));
    const eng::ObjectRef<eng::GameObject> content(Content(object));
    // Runs on a 0 to 1 progress because the caller gives the start. From 150 to 0, a progress of
    // 0.25 gives 112.5. The clamp keeps the height between the two ends; below 0 it would read as
    // unset in Arrange.
    eng::tween::To(
        [height, fromHeight, toHeight](float p) {
            if (eng::LayoutElement* l = height.Get())
                l->SetPreferredHeight(fromHeight + std::clamp(p, 0.0f, 1.0f) * (toHeight - fromHeight));
        },
        0, 1, LocalNotificationUIController::HeightSeconds)
        ->SetTarget(notification);
    // Opacity and x start from their current values, so a card hidden during its entry turns back
    // from where it is.
    eng::tween::To([opacity] { return opacity ? opacity->Alpha() : 0.0f; },
                   [opacity](float a) {
                       if (eng::CanvasGroup* g = opacity.Get()) g->SetAlpha(a);
                   },
                   alpha, LocalNotificationUIController::OpacitySeconds)
        ->SetTarget(notification);
    // The content child moves rather than the card, because Arrange sets x to 0 on the children it
    // stacks.
    auto slide = eng::tween::To([content] { return content ? content->transform().LocalPosition().x : 0.0f; },
                                [content](float value) {
                                    if (eng::GameObject* c = content.Get()) {
                                        const eng::Vector3 at = c->transform().LocalPosition();
                                        c->transform().SetLocalPosition({value, at.y, at.z});
                                    }
                                },
                                x, LocalNotificationUIController::SlideSeconds);
    slide->SetTarget(notification);
    return slide;
}

void LocalNotificationUIController::Show(const ILocationNotification* notification) {
    eng::tween::TweenManager::Current().Kill(notification);
    LocalNotificationUIElement* card = Card(notification);
    if (!card) return;
    eng::GameObject& object = card->gameObject();
    // The starting pose is set before Slide, whose opacity and x tweens begin from what they read
    // on the objects.
    Ensure<eng::LayoutElement>(object).SetPreferredHeight(0);
    Ensure<eng::CanvasGroup>(object).SetAlpha(0);
    if (eng::GameObject* content = Content(object)) {
        const eng::Vector3 at = content->transform().LocalPosition();
        content->transform().SetLocalPosition({HiddenX, at.y, 0});
    }
    Slide(notification, object, 0, CardHeight, 1, 0);
}

// The card folds from its present height: caught at 75, it goes from 75 to 0. When called on a
// notification that is not yet disposed, the disposal follows in Release.
void LocalNotificationUIController::Hide(const ILocationNotification* notification) {
    eng::tween::TweenManager::Current().Kill(notification);
    LocalNotificationUIElement* card = Card(notification);
    if (!card) return;
    eng::GameObject& object = card->gameObject();
    const float h = std::max(0.0f, Ensure<eng::LayoutElement>(object).PreferredHeight());
    const eng::ObjectRef<LocalNotificationUIElement> released(card);
    // The content's slide lasts 0.6 s, so height (0.3 s) and opacity (0.2 s) are done when the
    // card is released. OnDestroy stops the tweens of entries in the map, but a card forgotten
    // when the feature went off may still be sliding; with the controller gone it is disposed
    // directly.
    Slide(notification, object, h, 0, 0, HiddenX)
        ->OnComplete([self = eng::ObjectRef<LocalNotificationUIController>(this), notification, released] {
            if (LocalNotificationUIController* controller = self.Get())
                controller->Release(notification, released);
            else if (LocalNotificationUIElement* element = released.Get())
                element->Dispose();
        });
}

void LocalNotificationUIController::Release(const ILocationNotification* notification,
                                            const eng::ObjectRef<LocalNotificationUIElement>& card) {
    // Keeps the notification alive while its last disposal runs.
    LocationNotificationPtr keep;
    // A later notification can get the address of a freed one, so the card must match as well as
    // the key before the entry is erased.
    if (const auto found = spawnedElements.find(notification);
        found != spawnedElements.end() && found->second.card == card) {
        keep = found->second.notification;
        // Unsubscribing before the disposal below keeps Dispose from leading back into Hide.
        if (found->second.hideSubscription) _hideSubscriptions.Remove(found->second.hideSubscription);
        spawnedElements.erase(found);
    }
    if (keep) keep->Dispose();
    std::erase_if(spawned,
                  [&card](const eng::ObjectRef<LocalNotificationUIElement>& c) { return c == card || !c; });
    // The card goes with its icon.
    if (LocalNotificationUIElement* element = card.Get()) element->Dispose();
}

// Looks at the newest card alone: once another kind follows an order card, the result is null even
// while the order card is still there.
eng::Transform* LocalNotificationUIController::Last() const {
    const auto* order = dynamic_cast<const OrderCompleteNotification*>(_newest.Get());
    if (!order || order->gameObject().DestroyRequested()) return nullptr;
    return order->SlideRoot();
}

std::vector<LocalNotificationUIElement*> LocalNotificationUIController::Cards() const {
    std::vector<LocalNotificationUIElement*> cards;
    for (const auto& card : spawned)
        if (LocalNotificationUIElement* c = card.Get(); c && !c->gameObject().DestroyRequested())
            cards.push_back(c);
    return cards;
}

// Works on the column's own group, so the cards' opacity tweens run on undisturbed while the
// column is held. The group is added at the first hold if the column has none.
void LocalNotificationUIController::LateUpdate() {
    eng::GameObject* column = root.Get();
    if (!column) return;
    auto* group = column->GetComponent<eng::CanvasGroup>();
    const bool held = PointedElements::Count() > 0;
    if (!group && !held) return;
    if (!group) group = &column->AddComponent<eng::CanvasGroup>();
    const float alpha = held ? 0.0f : 1.0f;
    if (group->Alpha() != alpha) group->SetAlpha(alpha);
    // Held cards must also let taps through to what lies beneath them.
    group->SetBlocksRaycasts(!held);
}

void LocalNotificationUIController::OnDestroy() {
    for (const auto& [key, entry] : spawnedElements)
        eng::tween::TweenManager::Current().Kill(key);
    _destroyDisposable.Dispose();
    _internalDisposable.Dispose();
    _hideSubscriptions.Dispose();
}

} // namespace game
