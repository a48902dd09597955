#pragma once
// The result marks of the workplaces: each finished production cycle raises a short-lived mark over
// its workplace with "+" and the amount made. The mark stays on the workplace's point of the screen
// as it was at the completion while it plays its move, fade and scale from the designer
// configuration, and goes away when that animation ends.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/json/Codec.h"
#include "engine/render/AnimationCurve.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/KeyframeCodec.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace eng {
class Camera;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace eng

namespace game {

// Designer configuration of a result mark's animation (content/ui/indicators/ManufactureResultConfig.json).
// Curves are lists of keys {"time", "value", "inTangent", "outTangent"}; times and delays in seconds.
struct ManufactureProcessResultUIConfig {
    static constexpr const char* Address = "ui/indicators/ManufactureResultConfig";

    std::vector<float> offset; // [x, y]: the anchored position the mark moves to
    float offsetDuration = 0;
    std::vector<eng::Keyframe> offsetCurve;
    float offsetDelay = 0;
    float alphaDuration = 0;
    std::vector<eng::Keyframe> alphaCurve;
    float alphaDelay = 0;
    float scaleDuration = 0;
    std::vector<eng::Keyframe> scaleXCurve;
    std::vector<eng::Keyframe> scaleYCurve;
    float scaleDelay = 0;

    // When the last of the three parts ends.
    [[nodiscard]] float Length() const;
    [[nodiscard]] eng::Vector2 Offset() const {
        return {offset.size() > 0 ? offset[0] : 0, offset.size() > 1 ? offset[1] : 0};
    }
};

class ManufactureProcessResultUIElement final : public eng::Component {
public:
    static constexpr const char* CountFormat = "+{0:#1}";

    // ---- scene data ---------------------------------------------------------------------------
    eng::Text* countLabel = nullptr;
    eng::RectTransform* offsetRoot = nullptr;
    eng::CanvasGroup* alphaRoot = nullptr;
    std::shared_ptr<const ManufactureProcessResultUIConfig> config;

    void Initialize(eng::Camera* worldCamera, eng::Camera* uiCamera, eng::Vector3 worldAnchor, float count);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StartAnimation();
    void Follow();

    eng::ObjectRef<eng::Camera> _worldCamera;
    eng::ObjectRef<eng::Camera> _uiCamera;
    eng::Vector3 _worldAnchor{0, 0, 0};
    eng::AnimationCurve _offsetCurve;
    eng::AnimationCurve _alphaCurve;
    eng::AnimationCurve _scaleXCurve;
    eng::AnimationCurve _scaleYCurve;
    bool _initialized = false;
};

class CompleteManufactureUIController final : public eng::Component {
public:
    // ---- scene data ---------------------------------------------------------------------------
    std::string progressView; // the address of one mark's template

    using InjectMethod = eng::di::DepsWithContainer<ICompleteManufactureEventHandler, IEcsContext>;
    void Construct(std::shared_ptr<ICompleteManufactureEventHandler> handler,
                   std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container);
    // A mark of the amount over the world point.
    void Fill(eng::Vector3 world, float count);
    void SetCameras(eng::Camera* worldCamera, eng::Camera* uiCamera);

protected:
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void OnComplete(const CompleteManufactureEvent& completion);

    std::shared_ptr<IEcsContext> _ecsContext;
    eng::ObjectRef<eng::Camera> _worldCamera;
    eng::ObjectRef<eng::Camera> _uiCamera;
    eng::rx::Subscription _subscription;
};

} // namespace game

template <> struct eng::json::Codec<game::ManufactureProcessResultUIConfig> {
    using T = game::ManufactureProcessResultUIConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("offset", &T::offset), Field("offsetDuration", &T::offsetDuration),
                        Field("offsetCurve", &T::offsetCurve), Field("offsetDelay", &T::offsetDelay),
                        Field("alphaDuration", &T::alphaDuration), Field("alphaCurve", &T::alphaCurve),
                        Field("alphaDelay", &T::alphaDelay), Field("scaleDuration", &T::scaleDuration),
                        Field("scaleXCurve", &T::scaleXCurve), Field("scaleYCurve", &T::scaleYCurve),
                        Field("scaleDelay", &T::scaleDelay));
};
