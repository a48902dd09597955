#pragma once
// The registry of the location's HUD panels by key, and the stack of the shown ones. Show pushes
// before the panel has finished showing, also when the panel is on the stack already.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/contracts/IPlanesController.h"

namespace game {

class PlanesController final : public IPlanesController {
public:
    void Register(std::shared_ptr<IPanelController> instance, const std::string& key) override;
    eng::async::Task<> Show(const std::string& key, bool isImmediately) override;
    eng::async::Task<> Close(bool isImmediately) override;
    [[nodiscard]] std::vector<std::shared_ptr<IPanelController>> ActualControllers() const override;

private:
    std::map<std::string, std::shared_ptr<IPanelController>, std::less<>> _controllersByKey;
    std::vector<std::string> _registrationOrder;
    std::vector<std::shared_ptr<IPanelController>> _actualControllers; // the shown ones, top last
};

} // namespace game
