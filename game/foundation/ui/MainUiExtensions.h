#pragma once
// A counted switch that hides the main interface: each holder of a hide handle keeps it hidden,
// and it shows again when the last handle is disposed. ForceShow forgets every handle (disposing
// those later changes nothing).
//
// The switch itself is plain state; what hiding means on screen belongs to its target, which the
// interface layer sets: it takes the two interface roots registered under LocationUiHandlerKey and
// MainUiHandlerKey and, to hide, gives each a canvas group with alpha 0 that neither takes nor
// blocks touches, and to show, removes that canvas group. The target is told only of changes.
#include <cstdint>
#include <memory>
#include <set>

#include "engine/rx/Disposable.h"

namespace game {

class IMainUiVisibilityTarget {
public:
    virtual ~IMainUiVisibilityTarget() = default;
    virtual void SetShown(bool shown) = 0;
};

class MainUiSwitch {
public:
    explicit MainUiSwitch(std::shared_ptr<IMainUiVisibilityTarget> target = nullptr);

    // Hides the interface until the handle is disposed (and no other handle is held).
    [[nodiscard]] eng::rx::Subscription Hide();
    void ForceShow();
    [[nodiscard]] bool IsShowed() const { return _state->isShowed; }

    // Later changes go to this target (null: to none); the current state is not applied to it.
    void SetTarget(std::shared_ptr<IMainUiVisibilityTarget> target) { _state->target = std::move(target); }

private:
    struct State {
        std::set<uint64_t> handlers;
        uint64_t nextHandler = 1;
        bool isShowed = true;
        std::shared_ptr<IMainUiVisibilityTarget> target;

        void Handle();
    };
    std::shared_ptr<State> _state;
};

// The game's one switch of the main interface.
struct MainUiExtensions {
    static constexpr const char* LocationUiHandlerKey = "location-ui-handler";
    static constexpr const char* MainUiHandlerKey = "main-ui-handler";

    [[nodiscard]] static eng::rx::Subscription Hide() { return Switch().Hide(); }
    static void ForceShow() { Switch().ForceShow(); }
    [[nodiscard]] static MainUiSwitch& Switch();
};

} // namespace game
