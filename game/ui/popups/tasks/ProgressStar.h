#pragma once
// The star at the end of a segment of a star bar: drawn earned or not earned, with a bounce when it
// changes (and once when it is enabled). The looks switch changeElementDelay seconds into the
// bounce; both looks are scaled along bounceCurve over bounceDuration.
#include "engine/render/AnimationCurve.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class ProgressStar final : public eng::Component {
public:
    void AffectProcessed(bool isProcessed) { _isProcessed.SetValue(isProcessed); }
    [[nodiscard]] bool IsProcessed() const { return _isProcessed.Value(); }

    // Switches the looks without the bounce.
    bool IsImmediately = false;

    // Set on the template.
    eng::GameObject* processed = nullptr;
    eng::GameObject* notProcessed = nullptr;
    eng::AnimationCurve bounceCurve = eng::AnimationCurve::Constant(0, 1, 1);
    float bounceDuration = 0.3f;
    float changeElementDelay = 0.1f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show(bool isProcessed);
    void ShowLooks(bool isProcessed);
    void KillTweens();

    eng::rx::CompositeDisposable _disposable;
    eng::rx::ReactiveProperty<bool> _isProcessed{false};
};

} // namespace game
