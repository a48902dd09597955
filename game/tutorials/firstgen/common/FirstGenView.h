#pragma once
// The base of the first-generation tutorial views: plain components made under their handler. A
// view names its hint groups (Groups); Show kills their fades and makes them transparent, Hide
// kills the fades. Fades run 0.2 s of real time and are not awaited. Pointer objects are moved to
// a point of the interface, or follow a scene object each frame (a world object through the world
// camera, an interface one as it stands) until the returned handle is disposed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "game/tutorials/board/ComponentTutorialView.h"

namespace eng {
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
} // namespace eng

namespace game {

class Button;
class VignetteView;

class FirstGenView : public ComponentTutorialView {
public:
    static constexpr float FadeTime = 0.2f;

    // ---- template data ------------------------------------------------------------------------
    eng::Canvas* canvas = nullptr;
    std::vector<eng::GameObject*> indicatorElementRoots;

    using InjectMethod = eng::di::DepsWithContainer<>;
    // Takes the interface and world cameras of the container; the canvas draws with the first.
    void Construct(eng::di::Container& container);

    void Show() override;
    eng::async::Task<> Hide() override;

    // The interface point over which the world camera sees world, at the view's own depth.
    [[nodiscard]] eng::Vector3 World2UI(eng::Vector3 world) const;
    [[nodiscard]] eng::Camera* UICamera() const { return _uiCamera; }

protected:
    void OnDestroy() override;

    // The hint groups of the view.
    [[nodiscard]] virtual std::vector<eng::CanvasGroup*> Groups() const = 0;
    // Button taps published as 0 on zone, until Hide or the next Show.
    void Relay(Button* button, eng::rx::Subject<uint32_t>& zone);

    void KillTwins() const;
    // Starts the fade of the group to alpha (its object active while it shows).
    static void Fade(eng::CanvasGroup* group, float alpha);
    static void Block(eng::CanvasGroup* group, bool blocks);
    static void Block(VignetteView* vignette, bool blocks);
    eng::async::Task<> ShowVignette(VignetteView* vignette, bool isImmediately);
    eng::async::Task<> HideVignette(VignetteView* vignette, bool isImmediately);

    void MovePointers(eng::Vector3 point);
    // Follow until the handle is disposed; a destroyed target is no longer followed.
    std::shared_ptr<eng::rx::IDisposable> FollowWorld(eng::GameObject* target, eng::Vector3 offset = {});
    std::shared_ptr<eng::rx::IDisposable> FollowUI(eng::GameObject* target);

    eng::rx::CompositeDisposable _d;

private:
    eng::Camera* _uiCamera = nullptr;
    eng::Camera* _gameCamera = nullptr;
    std::vector<std::shared_ptr<eng::rx::CompositeDisposable>> _follows;
};

} // namespace game
