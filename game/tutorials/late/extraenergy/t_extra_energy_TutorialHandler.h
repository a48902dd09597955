#pragma once
// The extra fire: the camera turned to the fireplace, the hand on it until the player taps it, the
// fireplace's panel opened, its last burn-mode selector lifted above the darkness and pointed at
// until the furnace burns in its second mode, then two more speeches; the id "_ExtraEnergy" is
// marked passed. The limits earlier tutorials put on orders, daily tasks and quests are lifted
// at its start.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/tutorials/late/LateTutorial.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace eng {
class CanvasGroup;
class Transform;
} // namespace eng

namespace game {

class Button;
class ICameraContextSwitchController;
class ILocationInterfaceContextHandler;
class ILocationLinksProvider;
class ITutorialContextAffector;
class VignetteView;

class t_extra_energy_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/t_extra_energy";

    // ---- template data ------------------------------------------------------------------------
    Button* clickFireplaceZone = nullptr;
    VignetteView* globalVignette = nullptr;
    TutorialCharacterDialog* dialog1 = nullptr;
    TutorialCharacterDialog* dialog2 = nullptr;
    TutorialCharacterDialog* dialog3 = nullptr;
    eng::CanvasGroup* clickZoneCanvas = nullptr;
    eng::CanvasGroup* changeModeCanvas = nullptr;

    // The hide handle of that speech; null without its dialog.
    std::shared_ptr<TutorialCharacterDialog::HideHandler> ShowDialog1() { return Dialog(dialog1); }
    std::shared_ptr<TutorialCharacterDialog::HideHandler> ShowDialog2() { return Dialog(dialog2); }
    std::shared_ptr<TutorialCharacterDialog::HideHandler> ShowDialog3() { return Dialog(dialog3); }
    // The hand after the world object and the tap zone, taps calling onClick; the handle stops both.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowEnterContext(eng::Transform* worldTransform,
                                                                             std::function<void()> onClick);
    eng::async::Task<> HideEnterContext();
    // The hand on the interface element, the explanation and the darkness; the handle stops the hand.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowToggle(eng::Transform* uiPosition);
    eng::async::Task<> HideToggle();

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

class t_extra_energy_TutorialHandler final : public LateTutorial<t_extra_energy_UITutorial> {
public:
    static constexpr const char* Key = "t_extra_energy";
    static constexpr const char* firePlaceKey = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
    static constexpr const char* CameraKey = "location-common-vcamera";
    static constexpr const char* OpenBuildingForce = "open-building-force";
    static constexpr double DialogSeconds = 5.0;
    static constexpr float CameraSeconds = 0.5f;

    // ---- template data ------------------------------------------------------------------------
    // Added to the fireplace's position where the camera is moved.
    eng::Vector3 cameraOffset{};

protected:
    eng::async::Task<> ShowTutorial() override;
    [[nodiscard]] std::string TutorialName() const override { return Key; }
    void InjectFields(eng::di::Container& container) override;

    eng::async::Task<> WaitEnterInContext();
    eng::async::Task<> ShowCostAndExit();

private:
    [[nodiscard]] eng::GameObject* Linked(const std::string& key) const;
    eng::async::Task<> MoveCamera();

    std::shared_ptr<ITutorialContextAffector> _affector;
    std::shared_ptr<ICameraContextSwitchController> _cameraContextSwitchController;
    std::shared_ptr<ILocationInterfaceContextHandler> _locationInterfaceContextHandler;
    std::shared_ptr<ILocationLinksProvider> _locationLinksProvider;
};

} // namespace game
