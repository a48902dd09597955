/*
 * Works out the point a hint points at and fades a hint group in while the pointers follow that
 * point.
 */
#include "game/tutorials/handlers/building_base/BuildingTutorialView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/RectTransform.h"

namespace game {

eng::Vector3 BuildingTutorialView::CentreOf(eng::GameObject* element) {
    const eng::RectTransform* rect = element ? element->GetComponent<eng::RectTransform>() : nullptr;
    // An object without a rectangle gives its own position, and null gives the origin, so a target
    // that has vanished is still answered.
    if (!rect) return element ? element->transform().Position() : eng::Vector3{};
    const eng::Rect area = rect->WorldRect();
    // A rectangle at x 100 with width 40 gives x 120.
    return {area.x + area.width / 2, area.y + area.height / 2, 0};
}

eng::async::Task<BuildingTutorialView::Handle>
BuildingTutorialView::ShowFollowing(eng::CanvasGroup* group, eng::GameObject* element, bool await) {
    const eng::ObjectRef<eng::GameObject> target(element);
    auto handle = std::make_shared<eng::rx::CompositeDisposable>();
    handle->Add(HandleUI([target] { return CentreOf(target.Get()); }));
    if (await) {
        auto fade = AffectCanvas(group, 1);
        co_await fade;
    } else {
        eng::async::Forget(AffectCanvas(group, 1));
    }
    co_return handle;
}

} // namespace game
