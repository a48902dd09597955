#include "game/foundation/ui/PopupsListener.h"

#include <algorithm>
#include <utility>

#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/PopupData.h"

namespace game {

namespace {
using PopupEvents = GuiEventBusConstants::Popups;
}

PopupsListener::PopupsListener(std::shared_ptr<IEventBusesProvider> eventBusesProvider)
    : _eventBusesProvider(std::move(eventBusesProvider)) {
    IBus& bus = _eventBusesProvider->Get(PopupEvents::Key);
    const auto showing = bus.OnTriggeredKey<PopupData>(PopupEvents::Showing);
    // Every showing is recorded as it comes; the throttle only decides when the recorded ones enter.
    showing.Subscribe([this](const std::shared_ptr<PopupData>& data) { OnShowing(data->Popup); })
        .AddTo(_disposables);
    showing.ThrottleFrame(1)
        .Subscribe([this](const std::shared_ptr<PopupData>&) { AppendShown(); })
        .AddTo(_disposables);
    bus.OnTriggeredKey<PopupData>(PopupEvents::Hiding)
        .Subscribe([this](const std::shared_ptr<PopupData>& data) { OnHiding(data->Popup); })
        .AddTo(_disposables);
}

void PopupsListener::OnShowing(IPopup* popup) {
    if (popup) _pending.push_back(popup);
}

void PopupsListener::OnHiding(IPopup* popup) {
    if (!popup) return;
    // The earliest showing of the popup goes first: the list before the ones still pending.
    if (_popups.Remove(popup)) return;
    if (const auto it = std::find(_pending.begin(), _pending.end(), popup); it != _pending.end())
        _pending.erase(it);
}

void PopupsListener::AppendShown() {
    // Taken out first: a watcher of the list may cause another showing while the list grows.
    std::vector<IPopup*> shown = std::exchange(_pending, {});
    for (IPopup* popup : shown)
        _popups.Add(popup);
}

} // namespace game
