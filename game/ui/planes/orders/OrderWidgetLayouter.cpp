/*
 * Turns every Order or Width change of a card into one flag and answers it in the next frame's
 * update with a layout pass that sorts the cards, works out their centres and starts a slide for
 * each. The three containers gain and lose a card together in Add, Remove and Clear. A card's
 * disposable group does double duty: it holds the card's subscriptions, and its address is the key
 * under which the card's slide is found and killed.
 */
#include "game/ui/planes/orders/OrderWidgetLayouter.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/rx/Sources.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// The card's slide tween has its group as identity.
void KillSlide(const void* group) {
    // OnDestroy comes here through Clear, possibly when no App is current; the kill is then
    // skipped, as there is no manager to ask.
    if (eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(group);
}

} // namespace

void OrderWidgetLayouter::OnEnable() {
    _anyChangedSinceUpdate = true;
    // Emptied first, so enabling again never leaves two update subscriptions running.
    _updateDisposable.Clear();
    _updateDisposable.Add(eng::rx::EveryUpdate().Subscribe([this](const int64_t&) { UpdateIfChanged(); }));
}

void OrderWidgetLayouter::OnDisable() { _updateDisposable.Clear(); }

void OrderWidgetLayouter::OnDestroy() {
    Clear();
    _updateDisposable.Dispose();
}

void OrderWidgetLayouter::UpdateIfChanged() {
    if (!_anyChangedSinceUpdate) return;
    Layout();
    _anyChangedSinceUpdate = false;
}

float OrderWidgetLayouter::TargetOf(IOrderElementView* view) const {
    // 0 stands both for an unknown card and for one added but not laid out yet.
    const auto it = _targetPositions.find(view);
    return it == _targetPositions.end() ? 0.f : it->second;
}

void OrderWidgetLayouter::Add(IOrderElementView* view) {
    if (!view || _elementsDisposable.contains(view)) return;
    _sortedElements.push_back(view);
    _targetPositions[view] = 0;
    auto group = std::make_shared<eng::rx::CompositeDisposable>();
    _elementsDisposable[view] = group;
    // Skip(1) drops the current value, which a reactive property sends on subscribing; only real
    // changes raise the flag, and Add raises it itself below.
    group->Add(view->Order().Skip(1).Subscribe([this](const int&) { _anyChangedSinceUpdate = true; }));
    group->Add(view->Width().Skip(1).Subscribe([this](const float&) { _anyChangedSinceUpdate = true; }));
    _anyChangedSinceUpdate = true;
}

void OrderWidgetLayouter::Remove(IOrderElementView* view) {
    std::erase(_sortedElements, view);
    _targetPositions.erase(view);
    if (const auto it = _elementsDisposable.find(view); it != _elementsDisposable.end()) {
        // Killed while the group still exists: once it is freed, a new group could get the same
        // address and so the same key.
        KillSlide(it->second.get());
        it->second->Dispose();
        _elementsDisposable.erase(it);
    }
    _anyChangedSinceUpdate = true;
}

void OrderWidgetLayouter::Clear() {
    _sortedElements.clear();
    _targetPositions.clear();
    for (auto& [view, group] : _elementsDisposable) {
        KillSlide(group.get());
        group->Dispose();
    }
    _elementsDisposable.clear();
}

void OrderWidgetLayouter::Layout() {
    std::sort(_sortedElements.begin(), _sortedElements.end(), [](IOrderElementView* a, IOrderElementView* b) {
        return a->Order().Value() < b->Order().Value();
    });
    // Targets are card centres. With left 0, spacing 10 and widths 100 and 200 they are 50 and
    // 210. A card shrunk to -10 advances x by 0, so the next card stands as if it were gone.
    float x = left;
    float widths = 0;
    for (IOrderElementView* view : _sortedElements) {
        const float width = view->Width().Value();
        _targetPositions[view] = x + 0.5f * width;
        x += width + spacing;
        widths += width;
    }
    for (const auto& [view, target] : _targetPositions) {
        // The old slide must go first, or two tweens would write the same x. The new one starts
        // from the current position, so a card caught halfway turns without a jump.
        KillSlide(_elementsDisposable[view].get());
        eng::RectTransform* rect = view->Root();
        if (!rect) continue;
        // The tween can outlive the card's object, so both lambdas check the reference before they
        // touch it.
        eng::ObjectRef<eng::RectTransform> ref(rect);
        eng::tween::To([ref] { return ref ? ref->AnchoredPosition().x : 0.f; },
                       [ref](float value) {
                           if (!ref) return;
                           eng::Vector2 position = ref->AnchoredPosition();
                           position.x = value;
                           ref->SetAnchoredPosition(position);
                       },
                       target, changeElementsDuration)
            ->SetTarget(_elementsDisposable[view].get());
    }
    const size_t n = _sortedElements.size();
    // The guard on n keeps an empty strip from wrapping the unsigned n - 1. With margins of 5,
    // spacing 10 and widths 100 and -10 the sum is 5 + 5 + 10 + 90 = 110, the same as for the
    // first card alone.
    const float width = left + right + spacing * static_cast<float>(n > 0 ? n - 1 : 0) + widths;
    if (root) root->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, width);
}

} // namespace game
