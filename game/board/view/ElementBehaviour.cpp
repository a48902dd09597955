/*
 * Ties an element's read model, animator and run-time component list together. Init must come
 * first: it builds the controller that owns the per-frame work, and until then component requests
 * are ignored and the model tests answer false. Each Update then sends a tick through which the
 * controller applies its blockers and hiders, until OnDestroy ends both.
 */
#include "game/board/view/ElementBehaviour.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/scene/GameObject.h"
#include "game/board/model/IElementsChainProvider.h"

namespace game {

ElementBehaviour::ElementBehaviour() : _onTick(std::make_unique<eng::rx::Subject<eng::rx::Unit>>()) {}

ElementBehaviour::~ElementBehaviour() = default;

void ElementBehaviour::Init(std::shared_ptr<const BoardElementDto> config) {
    _config = std::move(config);
    // A repeated Init releases the old controller's overlays and tick subscriptions before the
    // list is emptied, so the new controller starts from a clear list.
    if (_componentsController) _componentsController->Dispose();
    _components.clear();
    _componentsController =
        std::make_unique<ElementComponentsController>(_components, *this, _onTick->AsObservable());
    _animator = GetComponent<eng::Animator>();
    if (!_config) return;
    for (const auto& component : _config->Components())
        _componentsController->Request(component);
}

void ElementBehaviour::RequestComponent(const std::shared_ptr<IMergeElementComponent>& comp) {
    if (_componentsController) _componentsController->Request(comp);
}

const std::string& ElementBehaviour::ElementId() const {
    // A static string, because the method returns a reference that must outlive the call.
    static const std::string none;
    return _config ? _config->ElementId() : none;
}

ModificatorBehaviour* ElementBehaviour::OverlayOf(const IMergeElementComponent& comp) const {
    return _componentsController ? _componentsController->OverlayOf(comp) : nullptr;
}

void ElementBehaviour::SetSize(float size) {
    if (auto* sprite = SpriteRenderer()) sprite->SetSize({size, size});
}

void ElementBehaviour::Hide() {
    if (auto* sprite = SpriteRenderer()) sprite->SetEnabled(false);
}

void ElementBehaviour::Show() {
    if (auto* sprite = SpriteRenderer()) sprite->SetEnabled(true);
}

bool ElementBehaviour::IsMergeable(const IElementsChainProvider& chains) const {
    return _config && game::IsMergeable(*_config, chains);
}

bool ElementBehaviour::IsMovable() const { return _config && game::IsMovable(*_config); }

bool ElementBehaviour::CanBeMerged(const IElementsChainProvider& chains, const BoardElementDto& other) const {
    return _config && game::CanBeMerged(*_config, chains, other);
}

eng::async::Task<> ElementBehaviour::PlayAnimation(std::shared_ptr<const ElementAnimationParameters> aparms) {
    if (!aparms || !_animator) return {};
    return Play(std::move(aparms), DestroyToken());
}

// The parameters are held by value, so they stay alive in the coroutine across its waits, whatever
// the caller does with its own pointer.
eng::async::Task<> ElementBehaviour::Play(std::shared_ptr<const ElementAnimationParameters> aparms,
                                          eng::async::CancellationToken token) {
    eng::Animator* animator = _animator.Get();
    if (!animator) co_return;
    if (!aparms->AnimationName.empty()) animator->Play(aparms->AnimationName);
    for (const std::string& trigger : aparms->Triggers)
        animator->SetTrigger(trigger);
    for (const auto& [name, value] : aparms->BoolParameters)
        animator->SetBool(name, value);
    // The state length is read only after these frame ends, which leaves time for a transition
    // started by the triggers or booleans; read at once, it could belong to the previous state.
    for (int i = 0; i < 3; ++i) {
        auto frameEnd = eng::async::SuppressCancel(eng::async::NextFrame(eng::Timing::LateUpdate, token));
        const bool alive = co_await frameEnd;
        // The wait was cancelled because the view is being destroyed, so its members must not be
        // touched again.
        if (!alive) co_return;
    }
    // Fetched again because the animator may have been destroyed during the waits.
    animator = _animator.Get();
    if (!animator) co_return;
    const double length = animator->GetCurrentAnimatorStateInfo(0).length;
    auto state = eng::async::SuppressCancel(eng::async::Delay(length, eng::TimeKind::Scaled, token));
    // The result is ignored since nothing follows: a full wait and a cancelled one both just end
    // the task.
    co_await state;
}

void ElementBehaviour::Update() { _onTick->OnNext(eng::rx::Unit{}); }

void ElementBehaviour::OnDestroy() {
    // The controller drops its subscriptions before the stream completes, so no tick work runs on
    // a view that is going away.
    if (_componentsController) _componentsController->Dispose();
    _onTick->OnCompleted();
}

} // namespace game
