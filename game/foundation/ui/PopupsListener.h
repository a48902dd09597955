#pragma once
// Follows the GUI manager's popup events and keeps the list of popups on screen.
//
// A popup enters the list one frame after its showing message (a newer showing message restarts
// that frame), and leaves it at once on its hiding message. Every message of the frame counts, in
// the order sent: two popups that start showing in one frame both enter, in that order, and a
// popup hidden before it entered never enters.
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/ui/IShowedPopupsProvider.h"

namespace game {

class PopupsListener final : public IShowedPopupsProvider {
public:
    using Inject = eng::di::Deps<IEventBusesProvider>;

    explicit PopupsListener(std::shared_ptr<IEventBusesProvider> eventBusesProvider);

    [[nodiscard]] std::vector<IPopup*> ShowedPopups() const override { return _popups.Items(); }

protected:
    [[nodiscard]] const eng::rx::ReactiveCollection<IPopup*>& Popups() const override { return _popups; }

private:
    void OnShowing(IPopup* popup);
    void OnHiding(IPopup* popup);
    // Appends the popups whose showing the throttle has let through, in the order they were shown.
    void AppendShown();

    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    eng::rx::ReactiveCollection<IPopup*> _popups;
    // Shown but still inside the throttle's frame.
    std::vector<IPopup*> _pending;
    eng::rx::CompositeDisposable _disposables;
};

} // namespace game
