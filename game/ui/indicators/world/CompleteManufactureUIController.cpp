/*
 * Turns each completed manufacture event into a mark created from the template and tied to a fixed
 * world point. The controller looks up the manufacturer's view for that point, and the mark then
 * runs on its own: one tween sequence drives its offset, alpha and scale, while LateUpdate
 * projects the point to the screen again. The mark is destroyed when the sequence completes or
 * when either camera is gone. Initialize has to run before LateUpdate does anything.
 */
#include "game/ui/indicators/world/CompleteManufactureUIController.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"

namespace game {
namespace {

// A linear progress from 0 to 1 over the duration.
std::shared_ptr<eng::tween::FloatTween> Progress(std::function<void(float)> setter, float duration) {
    // The time runs linearly so that the designer curves alone shape the motion; another ease here
    // would distort them.
    auto tween = eng::tween::To(std::move(setter), 0, 1, duration);
    tween->SetEase(eng::tween::Ease::Linear);
    return tween;
}

} // namespace

// Delays count from the common start, so the parts overlap rather than add up: ends at 0.2 + 1.0,
// 0.5 + 1.0 and 0 + 0.3 give a length of 1.5.
float ManufactureProcessResultUIConfig::Length() const {
    return std::max({offsetDelay + offsetDuration, alphaDelay + alphaDuration, scaleDelay + scaleDuration});
}

void ManufactureProcessResultUIElement::Initialize(eng::Camera* worldCamera, eng::Camera* uiCamera,
                                                   eng::Vector3 worldAnchor, float count) {
    _worldCamera = worldCamera;
    _uiCamera = uiCamera;
    _worldAnchor = worldAnchor;
    // LateUpdate waits for this flag: before the cameras are set, Follow would take the mark for
    // an orphan and destroy it.
    _initialized = true;
    const std::string text = Formatter::Format(CountFormat, count);
    if (countLabel && countLabel->GetText() != text) countLabel->SetText(text);
    StartAnimation();
    // Placed at once, without waiting for the next LateUpdate to bring the mark over its point.
    Follow();
}

void ManufactureProcessResultUIElement::StartAnimation() {
    // A local copy, because the configuration is shared and const while the times may be corrected
    // below. Without a configuration all durations are 0. The negated comparison in that
    // correction also catches NaN, which a plain "less than 0" would let through.
    ManufactureProcessResultUIConfig settings = config ? *config : ManufactureProcessResultUIConfig{};
    // Negative times in the designer data play as 0: a part the sequence would refuse would run on
    // its own, past the mark's end, against a mark that is gone.
    for (float* time : {&settings.offsetDelay, &settings.offsetDuration, &settings.alphaDelay,
                        &settings.alphaDuration, &settings.scaleDelay, &settings.scaleDuration})
        if (!(*time >= 0) || !std::isfinite(*time)) *time = 0;
    // The curves are kept in members since the tween callbacks read them long after the local
    // settings are gone.
    _offsetCurve = eng::AnimationCurve(settings.offsetCurve);
    _alphaCurve = eng::AnimationCurve(settings.alphaCurve);
    _scaleXCurve = eng::AnimationCurve(settings.scaleXCurve);
    _scaleYCurve = eng::AnimationCurve(settings.scaleYCurve);
    // The starting pose is set here because a delayed part writes nothing until its delay has
    // passed.
    if (offsetRoot) offsetRoot->SetAnchoredPosition({0, 0});
    if (alphaRoot) alphaRoot->SetAlpha(_alphaCurve.Evaluate(0));

    auto sequence = eng::tween::MakeSequence();
    // Coordinates absent from the configuration count as 0. With an offset of {0, 80}, a curve
    // value of 0.25 puts the root at {0, 20}, and a value of 1.1 overshoots to {0, 88}.
    const eng::Vector2 offset = settings.Offset();
    // The move is eased by its curve: the curve gives the share of the way at each point of time.
    sequence->Insert(settings.offsetDelay,
                     Progress(
                         [this, offset](float t) {
                             if (!offsetRoot) return;
                             const float k = _offsetCurve.Evaluate(t);
                             offsetRoot->SetAnchoredPosition({offset.x * k, offset.y * k});
                         },
                         settings.offsetDuration));
    sequence->Insert(settings.alphaDelay, Progress(
                                              [this](float t) {
                                                  if (alphaRoot) alphaRoot->SetAlpha(_alphaCurve.Evaluate(t));
                                              },
                                              settings.alphaDuration));
    sequence->Insert(settings.scaleDelay,
                     Progress(
                         [this](float t) {
                             if (!offsetRoot) return;
                             const float x = _scaleXCurve.Evaluate(t);
                             // Depth follows the X curve; only the height has a curve of its own.
                             offsetRoot->transform().SetLocalScale({x, _scaleYCurve.Evaluate(t), x});
                         },
                         settings.scaleDuration));
    // A mark that has played is gone: nothing is left following its point.
    eng::ObjectRef<eng::GameObject> self(&gameObject());
    // The target is what lets OnDestroy find and kill this sequence. The callback holds a checked
    // reference instead of a bare pointer, and skips a mark whose destruction was already
    // requested.
    sequence->SetTarget(this).OnComplete([self] {
        if (self && !self->DestroyRequested()) eng::Destroy(self.Get());
    });
}

// Projects the stored world point anew on each call, so the mark keeps to it while the camera
// moves. The animation writes to offsetRoot and the placement to this object's transform.
void ManufactureProcessResultUIElement::Follow() {
    if (!_worldCamera || !_uiCamera) {
        if (!gameObject().DestroyRequested()) eng::Destroy(&gameObject());
        return;
    }
    WorldIndicatorFrame::Place(transform(), *_worldCamera, *_uiCamera, _worldAnchor);
}

void ManufactureProcessResultUIElement::LateUpdate() {
    if (_initialized) Follow();
}

// The tween setters capture a bare this, so they must not outlive the element when it is destroyed
// before its animation ends.
void ManufactureProcessResultUIElement::OnDestroy() { eng::tween::TweenManager::Current().Kill(this); }

// The context and cameras are stored before subscribing, as the event callback uses both. The
// callback captures this, and the subscription is disposed in OnDestroy.
void CompleteManufactureUIController::Construct(std::shared_ptr<ICompleteManufactureEventHandler> handler,
                                                std::shared_ptr<IEcsContext> ecsContext,
                                                eng::di::Container& container) {
    _ecsContext = std::move(ecsContext);
    SetCameras(WorldIndicatorFrame::LocationCamera(container, true),
               WorldIndicatorFrame::LocationCamera(container, false));
    _subscription =
        handler->OnComplete().Subscribe([this](const CompleteManufactureEvent& e) { OnComplete(e); });
}

void CompleteManufactureUIController::SetCameras(eng::Camera* worldCamera, eng::Camera* uiCamera) {
    _worldCamera = worldCamera;
    _uiCamera = uiCamera;
}

// A completion whose manufacturer, view or indicator can't be found raises no mark. The position
// is read once, so the mark doesn't follow an indicator that moves later.
void CompleteManufactureUIController::OnComplete(const CompleteManufactureEvent& completion) {
    ResourceManufacturerEntity* manufacturer =
        GetEntityWithKey(_ecsContext->Contexts().resourceManufacturer, completion.manufactureKey);
    if (!manufacturer || !manufacturer->Has<ManufactureView>()) return;
    const auto& view = manufacturer->Get<ManufactureView>().Value;
    eng::Transform* indicator = view ? view->IndicatorTransform() : nullptr;
    if (!indicator) return;
    Fill(indicator->Position(), completion.count);
}

void CompleteManufactureUIController::Fill(eng::Vector3 world, float count) {
    eng::GameObject* object = WorldIndicatorFrame::CreateMark(gameObject(), progressView);
    if (!object) return;
    auto* mark = object->GetComponent<ManufactureProcessResultUIElement>();
    if (!mark) {
        // A template without the element would leave an object that nothing animates or removes.
        eng::Destroy(object);
        return;
    }
    mark->Initialize(_worldCamera.Get(), _uiCamera.Get(), world, count);
}

} // namespace game
