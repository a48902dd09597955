#pragma once
// The location's HUD panels ("planes"): each belongs to one building and is registered under that
// building's key; shown panels form a stack.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace game {

// Marks a panel's view.
class IPanelView {
public:
    virtual ~IPanelView() = default;
};

class IPanelController {
public:
    virtual ~IPanelController() = default;
    [[nodiscard]] virtual IPanelView* View() const = 0;
    virtual eng::async::Task<> Show(bool isImmediately) = 0;
    virtual eng::async::Task<> Hide(bool isImmediately) = 0;
};

class IPlanesController {
public:
    virtual ~IPlanesController() = default;
    // A key is registered once: a second registration throws std::logic_error and keeps the first.
    virtual void Register(std::shared_ptr<IPanelController> instance, const std::string& key) = 0;
    // Pushes the panel of the key and shows it; an unregistered key does nothing.
    virtual eng::async::Task<> Show(const std::string& key, bool isImmediately) = 0;
    // Pops the top panel and hides it; nothing when none is shown.
    virtual eng::async::Task<> Close(bool isImmediately) = 0;
    // Every registered panel, shown or not, in registration order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<IPanelController>> ActualControllers() const = 0;
};

} // namespace game
