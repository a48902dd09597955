#pragma once
// A looping bounce that draws the eye to a clickable button: while the button is active, scaleRoot
// plays a cycle of Duration seconds (game time) over and over, each step setting its local scale
// to (a, b, (a + b) / 2) with a = ScaleCurve(t) and b = YCurve(t) (or a); the curves give absolute
// scales. Disabling the button, or its object, stops the bounce and puts the scale back. Other
// code may play a single cycle with BounceOnce, which leaves the scale at the curves' end.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "game/gui/ui/ButtonDisableViewHandler.h"

namespace eng {
class Transform;
}

namespace game {

class BaseBounceButtonHandler : public ButtonDisableViewHandler {
public:
    void Initialize() override;
    void MakeActive() override;
    void MakeDisabled() override;
    void BounceOnce() { Play(false); }

    [[nodiscard]] virtual float Duration() const = 0;
    [[nodiscard]] virtual const eng::AnimationCurve& ScaleCurve() const = 0;
    [[nodiscard]] virtual const eng::AnimationCurve& YCurve() const = 0;
    [[nodiscard]] virtual bool CustomYCurve() const = 0;

    // ---- scene data ---------------------------------------------------------------------------
    eng::Transform* scaleRoot = nullptr; // the handler's own transform when none
    bool resetScale = false;
    bool isActive = false;
    eng::Vector3 initialScale{1, 1, 1};

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    [[nodiscard]] eng::Transform& Root() const;
    void Play(bool loop);
    void Stop();
};

struct BounceButtonSettings {
    struct Data {
        eng::AnimationCurve scaleCurve = eng::AnimationCurve::Constant(0, 1, 1);
        bool customYCurve = false;
        eng::AnimationCurve yScaleCurve = eng::AnimationCurve::Constant(0, 1, 1);
        float duration = 1;
    };
    Data config;
};

class BounceActiveButtonHandler final : public BaseBounceButtonHandler {
public:
    [[nodiscard]] const BounceButtonSettings::Data& Config() const;
    [[nodiscard]] float Duration() const override { return Config().duration; }
    [[nodiscard]] const eng::AnimationCurve& ScaleCurve() const override { return Config().scaleCurve; }
    [[nodiscard]] const eng::AnimationCurve& YCurve() const override { return Config().yScaleCurve; }
    [[nodiscard]] bool CustomYCurve() const override { return Config().customYCurve; }

    bool configureFromComponent = false;
    std::shared_ptr<const BounceButtonSettings> settings;
    BounceButtonSettings::Data config;
};

} // namespace game
