#pragma once
// The base of the components that open a popup on an interface input command: while the component
// is enabled (and has its popups controller) its commands are subscribed, and each command starts
// its own flow that gets the popup past the request queue and shows it. A second command while the
// popup is open starts a second flow; what the popups controller gives it then is its own affair.
#include <memory>

#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/popups/IPopupsController.h"

namespace game {

class PopupOpenHandler : public eng::Component {
public:
    using InjectMethod = eng::di::DepsWithContainer<IPopupsController>;
    void Construct(std::shared_ptr<IPopupsController> popupsController, eng::di::Container& container);

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { _disposable.Clear(); }
    // Subscribes the handler's command into the group.
    virtual void Listen(eng::rx::CompositeDisposable& group) = 0;
    // Subscribes a command without a payload that shows popup T of the type.
    template <class T> void ShowOn(eng::rx::CompositeDisposable& group, const char* command, PopupType type) {
        UiInputBus::On(command)
            .Subscribe([this, type](const eng::rx::Unit&) {
                eng::async::Forget(GetAndShow<T>(_popupsController, _container, type));
            })
            .AddTo(group);
    }
    // The flow of a command without a payload: the popup, past the queue, shown.
    template <class T>
    static eng::async::Task<> GetAndShow(std::shared_ptr<IPopupsController> popups,
                                         eng::di::Container* container, PopupType type) {
        auto get = popups->Get<T>(type, container, true);
        T* popup = co_await get;
        if (popup) eng::async::Forget(popup->Show(false));
    }

    std::shared_ptr<IPopupsController> _popupsController;
    eng::di::Container* _container = nullptr;

private:
    void Subscribe();

    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
