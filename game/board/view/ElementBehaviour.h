#pragma once
// The view of one board element, on the root of the element's view template. The dispatcher
// instantiates the template and calls Init with the element's read model; the board view places,
// shows, hides, animates and destroys it.
//
// The view keeps its own run-time list of components (see ElementComponentsController.h): what
// the input and the board view test (draggable, clickable, order marks) is read there. The merge,
// movable and mergeable tests read Config, the element as it was at Init.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/instructions/ElementAnimationParameters.h"
#include "game/board/instructions/IElementView.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/view/ElementComponentsController.h"

namespace game {

class IElementsChainProvider;

class ElementBehaviour : public eng::Component, public IElementView {
public:
    ElementBehaviour();
    ~ElementBehaviour() override;

    // Keeps config, makes the run-time list and its controller, takes the object's animator, then
    // requests each of config's components in order.
    void Init(std::shared_ptr<const BoardElementDto> config) override;
    void RequestComponent(const std::shared_ptr<IMergeElementComponent>& comp);
    template <typename T> [[nodiscard]] bool HasComponent() const {
        return game::HasComponent<T>(_components);
    }

    // Sprite size = size x size.
    void SetSize(float size);
    // Disables / enables the sprite.
    void Hide();
    void Show();

    [[nodiscard]] bool IsMergeable(const IElementsChainProvider& chains) const;
    [[nodiscard]] bool IsMovable() const;
    [[nodiscard]] bool CanBeMerged(const IElementsChainProvider& chains, const BoardElementDto& other) const;

    // Plays the state, fires the triggers and sets the booleans, then finishes three frame ends
    // plus the animator's current state length later; at once without parameters or animator. The
    // view's destruction ends it quietly.
    eng::async::Task<> PlayAnimation(std::shared_ptr<const ElementAnimationParameters> aparms);

    [[nodiscard]] const std::shared_ptr<const BoardElementDto>& Config() const { return _config; }
    // Empty before Init.
    [[nodiscard]] const std::string& ElementId() const;
    [[nodiscard]] const MergeElementComponents& Components() const { return _components; }
    [[nodiscard]] eng::SpriteRenderer* SpriteRenderer() const { return GetComponent<eng::SpriteRenderer>(); }
    // The overlay put over a blocker or hider of the run-time list, null when it has none.
    [[nodiscard]] ModificatorBehaviour* OverlayOf(const IMergeElementComponent& comp) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    eng::async::Task<> Play(std::shared_ptr<const ElementAnimationParameters> aparms,
                            eng::async::CancellationToken token);

    std::shared_ptr<const BoardElementDto> _config;
    MergeElementComponents _components;
    std::unique_ptr<ElementComponentsController> _componentsController;
    std::unique_ptr<eng::rx::Subject<eng::rx::Unit>> _onTick;
    eng::ObjectRef<eng::Animator> _animator;
};

} // namespace game
