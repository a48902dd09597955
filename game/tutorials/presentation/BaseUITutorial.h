#pragma once
// The base of the tutorial views: the screen-space layer a tutorial handler instantiates under
// itself and drives. It fades hint groups in and out, shows and hides vignettes, moves its pointer
// objects after an interface element or a world point, and reports taps on its skip zones.
//
// A concrete view names its hint groups and vignettes once, in DeclareFields, calling its base
// first; Show() then starts every one of them hidden:
//
//   class FireplaceTutorialView : public BaseUITutorial {
//   public:
//       eng::CanvasGroup* tapHint = nullptr;                       // template data
//   protected:
//       void DeclareFields(TutorialViewFields& fields) const override {
//           BaseUITutorial::DeclareFields(fields);
//           fields.Add(&FireplaceTutorialView::tapHint, FieldAccess::Public);
//           fields.Add(&FireplaceTutorialView::_vignette, FieldAccess::Private);
//       }
//   private:
//       VignetteView* _vignette = nullptr;
//   };
//
// The fields considered are every one the view's run-time class declares, whatever its access,
// and the protected and public ones it inherits; private fields of a base between it and
// BaseUITutorial are left to that base (they are not hidden by Show, nor killed by KillTwins).
// Fields holding null are left out; the lists are made on first use and kept.
//
// Cameras come from the container that injects the view: the interface camera under
// LocationCameraType::UI, the world camera under LocationCameraType::World. A view with services
// of its own declares `using InjectMethod = eng::di::DepsWithContainer<IMine...>` and calls
// BaseUITutorial::Construct(container) from its Construct.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace eng {
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Transform;
} // namespace eng

namespace game {

class BaseUITutorial;
class Button;
class VignetteView;

enum class FieldAccess { Private, Protected, Public };

// The start and end anchors of one merge-hint animation of the pointing hand.
struct HintPairs {
    eng::GameObject* PosFrom = nullptr;
    eng::GameObject* PosTo = nullptr;
};

// Collects a view's canvas-group and vignette fields for AllCanvases and AllVignettes.
class TutorialViewFields {
public:
    explicit TutorialViewFields(const BaseUITutorial& view) : _view(view) {}

    template <typename C> void Add(eng::CanvasGroup* C::*field, FieldAccess access) {
        if (eng::CanvasGroup* value = Read<C>(field, access)) _canvases.push_back(value);
    }
    template <typename C> void Add(VignetteView* C::*field, FieldAccess access) {
        if (VignetteView* value = Read<C>(field, access)) _vignettes.push_back(value);
    }

    [[nodiscard]] std::vector<eng::CanvasGroup*> TakeCanvases() { return std::move(_canvases); }
    [[nodiscard]] std::vector<VignetteView*> TakeVignettes() { return std::move(_vignettes); }

private:
    template <typename C, typename T> T* Read(T* C::*field, FieldAccess access) const;

    const BaseUITutorial& _view;
    std::vector<eng::CanvasGroup*> _canvases;
    std::vector<VignetteView*> _vignettes;
};

class BaseUITutorial : public eng::Component {
public:
    // The fade of AffectCanvas, seconds of real time.
    static constexpr float FadeDuration = 0.2f;

    // ---- template data ------------------------------------------------------------------------
    std::vector<Button*> skipButtons;
    std::vector<eng::GameObject*> indicatorElementRoots;

    using InjectMethod = eng::di::DepsWithContainer<>;
    void Construct(eng::di::Container& container);
    void Construct(eng::Camera* uiCamera, eng::Camera* inGameCamera);

    // 0 for every tap on a skip button while the view is enabled.
    [[nodiscard]] eng::rx::Observable<uint32_t> OnZoneClicked() const {
        return _onSkipClicked.AsObservable();
    }
    // Every hint group and vignette hidden, whatever the template left visible.
    virtual void Show();
    virtual eng::async::Task<> Hide();

    // The dialog shown; its hide handle, null without a dialog.
    [[nodiscard]] static std::shared_ptr<TutorialCharacterDialog::HideHandler>
    Dialog(TutorialCharacterDialog* dialog);

    [[nodiscard]] eng::Camera* UICamera() const { return _uiCamera; }
    [[nodiscard]] eng::Camera* GameCamera() const { return _gameCamera; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Names the view's hint groups and vignettes; an override calls its base's first.
    virtual void DeclareFields(TutorialViewFields& fields) const;

    // Stops the fades of every hint group where they stand.
    virtual void KillTwins();
    virtual void HideAllCanvases();
    virtual void HideAllVignettes();

    // Blocks taps, then fades the vignette in; null completes at once.
    eng::async::Task<> ShowVignette(VignetteView* vignette);
    // Fades the vignette out, then lets taps through; null completes at once.
    eng::async::Task<> HideVignette(VignetteView* vignette);
    // A hint group raised with its vignette: the group fades in beside the vignette, which the
    // task waits for; lowering fades both out the same way. Either may be null.
    eng::async::Task<> RaiseWithVignette(eng::CanvasGroup* group, VignetteView* vignette);
    eng::async::Task<> LowerWithVignette(eng::CanvasGroup* group, VignetteView* vignette);

    // Each frame, every pointer object goes to the followed object's position (HandleUI) or to
    // the interface point over it (HandleWorld); a destroyed target is no longer followed. The
    // handle stops the following; the view's end stops all.
    std::shared_ptr<eng::rx::CompositeDisposable> HandleUI(eng::GameObject* followed);
    std::shared_ptr<eng::rx::CompositeDisposable> HandleWorld(eng::GameObject* followed);
    std::shared_ptr<eng::rx::CompositeDisposable> HandleUI(std::function<eng::Vector3()> target);
    std::shared_ptr<eng::rx::CompositeDisposable> HandleWorld(std::function<eng::Vector3()> target);
    // Moves every pointer object once.
    void HandleUI(eng::Vector3 point);
    void HandleWorld(eng::Vector3 point);

    // The interface point over which the world camera sees world, at the view's own depth.
    [[nodiscard]] eng::Vector3 World2UI(eng::Vector3 world) const;

    // Activates the group's object and fades it to alpha over FadeDuration on real time; at the
    // end the object stays active unless alpha is (about) 0. KillTwins ends the fade at once.
    eng::async::Task<> AffectCanvas(eng::CanvasGroup* canvasGroup, float alpha);
    // The pointer objects follow target (HandleUI) while the group fades in; the handle stops them.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> PointWith(eng::CanvasGroup* canvasGroup,
                                                                      eng::Transform* target);

    // A pointing step: the hand and the zone's taps (each calling onClick) in one handle, the
    // step's group faded in under an input lock. HideStep fades the group out the same way.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
    ShowStep(std::shared_ptr<eng::rx::IDisposable> hand, Button* zone, eng::CanvasGroup* group,
             std::function<void()> onClick);
    eng::async::Task<> HideStep(eng::CanvasGroup* group);

    [[nodiscard]] eng::Canvas* Canvas() const;
    [[nodiscard]] const std::vector<eng::CanvasGroup*>& AllCanvases() const;
    [[nodiscard]] const std::vector<VignetteView*>& AllVignettes() const;

private:
    std::shared_ptr<eng::rx::CompositeDisposable> Follow(std::function<void()> perFrame);
    void MovePointers(eng::Vector3 target);
    void CollectFields() const;

    std::vector<std::shared_ptr<eng::rx::CompositeDisposable>> _disposables;
    eng::rx::Subject<uint32_t> _onSkipClicked;
    eng::rx::CompositeDisposable _skipButtonDisposable;
    eng::Camera* _uiCamera = nullptr;
    eng::Camera* _gameCamera = nullptr;
    mutable std::vector<eng::CanvasGroup*> _allCanvases;
    mutable std::vector<VignetteView*> _allVignettes;
    mutable bool _fieldsCollected = false;
};

// True for 0 and the denormals: what counts as "no alpha" at the end of a fade.
[[nodiscard]] bool IsApproximatelyZero(float value);

template <typename C, typename T> T* TutorialViewFields::Read(T* C::*field, FieldAccess access) const {
    static_assert(std::is_base_of_v<BaseUITutorial, C>, "fields of a tutorial view class");
    // A private field counts only for the class that declares it, when that is the view's own class.
    if (access == FieldAccess::Private && typeid(C) != typeid(_view)) return nullptr;
    return static_cast<const C&>(_view).*field;
}

} // namespace game
