/*
 * Keeps panels by key and passes showing and hiding on to them, handing back the panel's own task
 * for the caller to await.
 */
#include "game/ui/planes/PlanesController.h"

#include <stdexcept>

namespace game {

void PlanesController::Register(std::shared_ptr<IPanelController> instance, const std::string& key) {
    if (_controllersByKey.contains(key))
        throw std::logic_error("A HUD panel is registered twice under key " + key);
    // Both containers grow together and neither shrinks, which the lookup in ActualControllers
    // relies on.
    _controllersByKey.emplace(key, std::move(instance));
    _registrationOrder.push_back(key);
}

eng::async::Task<> PlanesController::Show(const std::string& key, bool isImmediately) {
    const auto found = _controllersByKey.find(key);
    // An unknown key, or one registered with a null panel, completes at once and leaves the stack
    // as it was.
    if (found == _controllersByKey.end() || !found->second) return eng::async::Task<>::Completed();
    _actualControllers.push_back(found->second);
    return found->second->Show(isImmediately);
}

eng::async::Task<> PlanesController::Close(bool isImmediately) {
    if (_actualControllers.empty()) return eng::async::Task<>::Completed();
    const std::shared_ptr<IPanelController> top = _actualControllers.back();
    // Popped before Hide, so that a Close during the hiding already takes the panel beneath.
    _actualControllers.pop_back();
    return top->Hide(isImmediately);
}

std::vector<std::shared_ptr<IPanelController>> PlanesController::ActualControllers() const {
    std::vector<std::shared_ptr<IPanelController>> all;
    for (const std::string& key : _registrationOrder)
        all.push_back(_controllersByKey.at(key));
    return all;
}

} // namespace game
