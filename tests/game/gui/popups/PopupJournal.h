#pragma once
// What a popup's sequences show, in order: its four notifications ("showing", "showed", "hiding",
// "hidden") and each state its visual controller plays ("play show"), written by a member of the
// controller's states that finishes at once.
#include <functional>
#include <string>
#include <vector>

#include "game/gui/popups/BasePopup.h"
#include "game/gui/visual/TweenUIComponent.h"
#include "game/gui/visual/VisualController.h"

namespace game::test {

using Journal = std::vector<std::string>;

class StateProbe final : public TweenUIComponent {
public:
    void ApplyState(const std::string& state) override { journal->push_back("play " + state); }
    void PrepareEmulate(float) override {}
    [[nodiscard]] bool Emulate(float) override { return true; }

    Journal* journal = nullptr;
};

class PopupJournal {
public:
    // The popup has its visual controller.
    explicit PopupJournal(BasePopup& popup) {
        auto& probe = popup.gameObject().AddComponent<StateProbe>();
        probe.journal = &lines;
        popup.visualController->tweeners.push_back(&probe);
        _subscriptions.push_back(popup.OnPopupStartShowing().Subscribe(Note("showing")));
        _subscriptions.push_back(popup.OnPopupShowed().Subscribe(Note("showed")));
        _subscriptions.push_back(popup.OnPopupStartHiding().Subscribe(Note("hiding")));
        _subscriptions.push_back(popup.OnPopupHidden().Subscribe(Note("hidden")));
    }
    PopupJournal(const PopupJournal&) = delete;
    PopupJournal& operator=(const PopupJournal&) = delete;

    Journal lines;

private:
    std::function<void(IPopup*)> Note(const char* line) {
        return [this, line](IPopup*) { lines.push_back(line); };
    }

    std::vector<eng::rx::Subscription> _subscriptions;
};

} // namespace game::test
