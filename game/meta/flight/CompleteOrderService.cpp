/*
 * Flies a copy of each order element's picture from a random point of the spawn area to the
 * element's icon. CompleteOrder creates and places the copies, collects one Fly task for each,
 * waits for them all and destroys the copies that are left. Scene objects may vanish during these
 * waits, so copies and targets are held as ObjectRef and tested before use.
 */
#include "game/meta/flight/CompleteOrderService.h"

#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

CompleteOrderService::CompleteOrderService(std::shared_ptr<IRandomService> random,
                                           std::vector<FlyElementDynamicConfig> flightConfigs)
    : _random(std::move(random)), _flightConfigs(std::move(flightConfigs)) {
    // Guarantees at least one entry, which the random pick in CompleteOrder depends on.
    if (_flightConfigs.empty()) _flightConfigs.emplace_back();
}

eng::Vector3 CompleteOrderService::GetRandomPositionInRectTransform(const eng::RectTransform& rectTransform) {
    // The point is drawn in the rectangle's local space and then converted to world space.
    // Example: x = -50 and width = 100 give a local x between -50 and 50.
    const eng::Rect rect = rectTransform.GetRect();
    const float x = _random->Random(rect.x, rect.x + rect.width);
    const float y = _random->Random(rect.y, rect.y + rect.height);
    return rectTransform.gameObject().transform().TransformPoint(eng::Vector3{x, y, 0});
}

// The copy draws what the picture draws, at the picture's size.
eng::GameObject& CompleteOrderService::CopyPicture(const eng::GameObject& picture, eng::GameObject& parent) {
    eng::GameObject& copy = parent.CreateChild(picture.Name());
    auto& rect = copy.AddComponent<eng::RectTransform>();
    if (const auto* source = picture.GetComponent<eng::RectTransform>()) rect.SetSizeDelta(source->Size());
    // Only the picture's own Image is copied, not its children; without one the copy has a size
    // but no image.
    if (const auto* image = picture.GetComponent<eng::Image>()) {
        auto& drawn = copy.AddComponent<eng::Image>();
        drawn.SetSprite(image->Sprite());
        drawn.SetColor(image->GetColor());
    }
    return copy;
}

eng::async::Task<> CompleteOrderService::CompleteOrder(eng::RectTransform* spawnArea,
                                                       WidgetOrderUIView& widget, float delay) {
    if (!spawnArea) co_return;
    std::vector<eng::ObjectRef<eng::GameObject>> copies;
    std::vector<eng::async::Task<>> flights;
    // The widget and its items are read only in this loop, before the first wait, so no later step
    // depends on them.
    for (WidgetOrderItemUIView* item : widget.SpawnedElements) {
        if (!item || !item->Wrapper) continue;
        eng::GameObject& copy = CopyPicture(*item->Wrapper, spawnArea->gameObject());
        copies.emplace_back(copy);
        // Placed before Fly is called, because Fly takes the copy's current position as the start
        // of its path.
        copy.transform().SetPosition(GetRandomPositionInRectTransform(*spawnArea));
        // With three configurations the index must be 0 to 2, so the integer draw is relied on to
        // exclude its upper bound.
        const FlyElementDynamicConfig& config =
            _flightConfigs[static_cast<size_t>(_random->Random(0, static_cast<int>(_flightConfigs.size())))];
        // An item without an icon gets an empty target: its copy stays where it was placed and
        // only changes scale.
        eng::ObjectRef<eng::GameObject> target = item->iconRoot ? &item->iconRoot->gameObject() : nullptr;
        flights.push_back(Fly(copy, target, config, delay));
    }
    for (auto& flight : flights)
        co_await flight;
    // A copy may already have gone, for instance together with the spawn area, so each reference
    // is tested first.
    for (const auto& copy : copies)
        if (copy) eng::Destroy(copy.Get());
}

eng::async::Task<> CompleteOrderService::Fly(eng::ObjectRef<eng::GameObject> copy,
                                             eng::ObjectRef<eng::GameObject> to,
                                             FlyElementDynamicConfig config, float delay) {
    if (!copy) co_return;
    const eng::Vector3 start = copy->transform().Position();
    // Set before the scale tween is built, since that tween reads its starting value from the
    // copy.
    copy->transform().SetLocalScale(eng::Vector3{StartScale, StartScale, StartScale});
    auto move = eng::tween::To(
        [copy, to, start, config](float t) {
            if (!copy || !to) return;
            const eng::Vector3 target = to->transform().Position();
            // Example: from x = 100 to an icon at x = 300, a curve value of 0.25 gives 150 and a
            // value of 1 gives 300. The copy keeps its own z.
            copy->transform().SetPosition(eng::Vector3{
                start.x + (target.x - start.x) * config.xCurve.Evaluate(t),
                start.y + (target.y - start.y) * config.yCurve.Evaluate(t), copy->transform().Position().z});
        },
        0.f, 1.f, config.flyDuration);
    // The caller's delay is added to the configured one: 0.5 and 0.2 start the movement after 0.7.
    move->SetDelay(config.flyDelay + delay).SetTarget(copy.Get());
    auto scale = eng::tween::To([copy] { return copy ? copy->transform().LocalScale().x : 0.f; },
                                [copy](float s) {
                                    if (copy) copy->transform().SetLocalScale(eng::Vector3{s, s, s});
                                },
                                config.endScale, config.scaleDuration);
    scale->SetEase(config.scaleCurve).SetDelay(config.scaleDelay + delay).SetTarget(copy.Get());
    // Both waits share this token, so destroying the copy releases the two of them.
    const eng::async::CancellationToken token = copy->DestroyToken();
    const eng::async::Task<> moving = eng::tween::AwaitCompletion(move, token);
    const eng::async::Task<> scaling = eng::tween::AwaitCompletion(scale, token);
    co_await moving;
    co_await scaling;
}

} // namespace game
