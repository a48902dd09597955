#include "game/tutorials/presentation/ZoneTap.h"

#include <exception>

#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"

namespace game::ZoneTap {

std::shared_ptr<eng::rx::CompositeDisposable> Listen(std::shared_ptr<eng::rx::IDisposable> hand, Button* zone,
                                                     std::function<void()> onClick) {
    // Disposing the group ends the follow and the taps together; a null hand or zone just leaves
    // its share out.
    auto group = std::make_shared<eng::rx::CompositeDisposable>();
    if (hand) group->Add(std::move(hand));
    if (zone)
        zone->OnClick()
            .Subscribe([onClick = std::move(onClick)](Button*) {
                if (onClick) onClick();
            })
            .AddTo(*group);
    return group;
}

eng::async::Task<> Locked(const eng::Component* owner, eng::async::Task<> fade) {
    const auto lock = TouchLocker::Lock(owner);
    std::exception_ptr failure;
    try {
        co_await fade;
    } catch (...) {
        // Kept rather than thrown on at once, so that the lock is released before the caller sees
        // the failure.
        failure = std::current_exception();
    }
    lock->Dispose();
    if (failure) std::rethrow_exception(failure);
}

void PassOn(const std::function<void()>& click) {
    if (!click) return;
    Button::SetLastClickTime(Button::NeverClicked);
    click();
}

} // namespace game::ZoneTap
