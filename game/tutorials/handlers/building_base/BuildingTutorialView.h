#pragma once
// What the views of the build and upgrade tutorials share: a hint group that fades in while the
// view's pointer objects follow an interface element (the yielded handle stops the following), and
// the character's dialogs with their hide handles.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace game {

class BuildingTutorialView : public BaseUITutorial {
public:
    using Handle = std::shared_ptr<eng::rx::CompositeDisposable>;
    using DialogHandle = std::shared_ptr<TutorialCharacterDialog::HideHandler>;

    // The middle of an interface element's rectangle, wherever its pivot lies.
    [[nodiscard]] static eng::Vector3 CentreOf(eng::GameObject* element);

protected:
    // The pointers follow the element's middle; then the group fades in (awaited when await is set).
    eng::async::Task<Handle> ShowFollowing(eng::CanvasGroup* group, eng::GameObject* element,
                                           bool await = true);
};

} // namespace game
