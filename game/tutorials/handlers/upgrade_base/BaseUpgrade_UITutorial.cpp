#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game {

void BaseUpgrade_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&BaseUpgrade_UITutorial::clickUpgradeCanvas, FieldAccess::Public);
    fields.Add(&BaseUpgrade_UITutorial::lastClickCanvas, FieldAccess::Public);
}

void BaseUpgrade_UITutorial::Show() { BaseUITutorial::Show(); }

eng::async::Task<> BaseUpgrade_UITutorial::Hide() {
    auto hide = BaseUITutorial::Hide();
    co_await hide;
}

eng::Vector3 BaseUpgrade_UITutorial::CentreOf(eng::GameObject* element) {
    const eng::RectTransform* rect = element ? element->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) return element ? element->transform().Position() : eng::Vector3{};
    const eng::Rect area = rect->WorldRect();
    return {area.x + area.width / 2, area.y + area.height / 2, 0};
}

eng::async::Task<BaseUpgrade_UITutorial::Handle> BaseUpgrade_UITutorial::ShowFollowing(eng::CanvasGroup* group,
                                                                                      eng::GameObject* element) {
    const eng::ObjectRef<eng::GameObject> target(element);
    auto handle = std::make_shared<eng::rx::CompositeDisposable>();
    handle->Add(HandleUI([target] { return CentreOf(target.Get()); }));
    auto fade = AffectCanvas(group, 1);
    co_await fade;
    co_return handle;
}

eng::async::Task<BaseUpgrade_UITutorial::Handle> BaseUpgrade_UITutorial::ShowClickMainUpgrade(eng::GameObject* element) {
    return ShowFollowing(clickUpgradeCanvas, element);
}

eng::async::Task<> BaseUpgrade_UITutorial::HideClickMainUpgrade() { return AffectCanvas(clickUpgradeCanvas, 0); }

eng::async::Task<BaseUpgrade_UITutorial::Handle> BaseUpgrade_UITutorial::ShowNextClick(eng::GameObject* element) {
    return ShowFollowing(lastClickCanvas, element);
}

eng::async::Task<> BaseUpgrade_UITutorial::HideNextClick() { return AffectCanvas(lastClickCanvas, 0); }

void BaseUpgrade_UITutorial::LinkHints(BaseUpgrade_UITutorial& view, LayoutLinks& links) {
    view.clickUpgradeCanvas = &links.Get<eng::CanvasGroup>("ClickUpgrade", "clickUpgradeCanvas");
    view.lastClickCanvas = &links.Get<eng::CanvasGroup>("LastClick", "lastClickCanvas");
    for (const char* path : {"ClickUpgrade/Hand", "LastClick/Hand"})
        view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, path).gameObject());
}

BaseUpgrade_UITutorial::DialogHandle BaseUpgradeDialog_UITutorial::ShowDialog1() {
    DialogHandle hide;
    if (dialog1) dialog1->Show(hide);
    return hide;
}

} // namespace game
