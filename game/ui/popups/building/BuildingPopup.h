#pragma once
// What the build and the upgrade popups share. While shown, the action button runs the showing's
// action. The action's press goes on only while the building's level handler allows the level-up
// (else the popup stays open): the popup hides, and then the popup's price is checked and paid in
// one go, a failed check paying nothing. What a showing loaded and spawned goes once it has hidden,
// so a pooled popup starts empty.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/gui/popups/BasePopup.h"

namespace eng::rx {
class IDisposable;
}

namespace game {

class BuildingEntity;
class IUpgradeLevelHandler;

// What a press pays, run only once the check has passed.
using PendingAction = std::function<void()>;

class BuildingPopup : public BasePopup {
public:
    // The price check of the popup; when the buffers hold the price, its payment joins pending.
    [[nodiscard]] virtual bool ValidateByPurchase(const BuildingEntity& building,
                                                  PendingAction& pending) const = 0;
    // The building's level handler, or null.
    [[nodiscard]] static IUpgradeLevelHandler* LevelHandler(const BuildingEntity& building);

protected:
    [[nodiscard]] virtual Button* ActionButton() const = 0;
    void RunAction();
    // The press for the building: the building once paid for, or null when the level handler did
    // not allow it, or when after the hide the building is gone, is built already (unbuiltOnly) or
    // could not be paid for.
    eng::async::Task<BuildingEntity*> HideAndPay(std::string buildingKey, bool unbuiltOnly);

    void OnShown(bool isImmediately) override;
    void OnHiding(bool isImmediately) override;
    void OnHidden(bool isImmediately) override;

    std::shared_ptr<IEcsContext> _ecsContext;
    // What the action button does in the current showing.
    std::function<void()> _action;
    // The loaders of the pictures and icons of the current showing.
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _spawned;
    std::vector<eng::ObjectRef<eng::GameObject>> _rows;
};

} // namespace game
