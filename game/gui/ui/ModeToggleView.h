#pragma once
// A two-state toggle: IsSelected shows its selected or its unselected look (each an object of the
// template), and a tap while it is interactable is an OnClick. The toggle never flips itself: its
// owner sets IsSelected from what the toggle stands for.
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class ModeToggleView final : public eng::Component, public eng::IPointerClickHandler {
public:
    void OnPointerClick(eng::PointerEventData& data) override;
    [[nodiscard]] eng::rx::Observable<ModeToggleView*> OnClick() const { return _onClick.AsObservable(); }

    eng::rx::ReactiveProperty<bool> IsSelected{false};
    eng::rx::ReactiveProperty<bool> Interactable{true};

    eng::ObjectRef<eng::GameObject> selectedRoot;   // template data
    eng::ObjectRef<eng::GameObject> unSelectedRoot; // template data

protected:
    void OnEnable() override;
    void OnDisable() override { _disposable.Clear(); }
    void OnDestroy() override { _disposable.Dispose(); }

private:
    eng::rx::Subject<ModeToggleView*> _onClick;
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
