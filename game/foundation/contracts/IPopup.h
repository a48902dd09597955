#pragma once
// The popup as the GUI manager, the bootstrap and the other subsystems see it. Popups are scene
// components pooled by the GUI manager, so they are handed around by pointer. The GUI library's
// BasePopup implements it.
#include <string>

#include "engine/async/Task.h"
#include "engine/rx/Observable.h"

namespace eng {
class Canvas;
}

namespace game {

// The popups' identities, shared with the popup pool's configuration. There is no value 80.
enum class PopupType {
    None = 0,
    Pause = 1,
    Settings = 10,
    ElementInfoPopup = 20,
    BuildPopup = 30,
    UpgradePopup = 40,
    SchedulerPopup = 50,
    NoEnergyPopup = 60,
    Expedition = 70,
    OfflineReward = 90,
    RewardFly = 100,
    DailyTask = 110,
    DailyTaskCompleted = 111,
    NewStarNotifier = 120,
    ResetGenerator = 130,
};

// Anything the GUI controllers stack and sort (popups and screens).
class IGuiMainItem {
public:
    virtual ~IGuiMainItem() = default;
    // The sorting order of the item's root canvas.
    [[nodiscard]] virtual int Order() const = 0;
    virtual void SetOrder(int order) = 0;
};

class IPopup : public IGuiMainItem {
public:
    [[nodiscard]] virtual eng::rx::Observable<IPopup*> OnPopupStartShowing() const = 0;
    [[nodiscard]] virtual eng::rx::Observable<IPopup*> OnPopupShowed() const = 0;
    [[nodiscard]] virtual eng::rx::Observable<IPopup*> OnPopupStartHiding() const = 0;
    [[nodiscard]] virtual eng::rx::Observable<IPopup*> OnPopupHidden() const = 0;
    [[nodiscard]] virtual eng::rx::Observable<IPopup*> OnCloseClicked() const = 0;
    [[nodiscard]] virtual PopupType GetPopupType() const = 0;
    [[nodiscard]] virtual eng::Canvas* RootCanvas() = 0;
    virtual void SetEnabledCanvases(bool enabled) = 0;
    // Prepares the popup each time the controller hands it out; releases it after each hide.
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // Start notification, the two steps, end notification; isImmediately skips animations.
    [[nodiscard]] virtual eng::async::Task<> Show(bool isImmediately) = 0;
    [[nodiscard]] virtual eng::async::Task<> Hide(bool isImmediately) = 0;
    [[nodiscard]] virtual const std::string& SortingLayerName() const = 0;
    virtual void SetSortingLayerName(std::string name) = 0;
};

} // namespace game
