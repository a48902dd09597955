#pragma once
// The darkening layer a tutorial view lays over the screen while it points at something. The
// whole vignette fades through the alpha of visibleCanvas; its tap blocking is BlocksRaycasts,
// set by the callers independently of the alpha. Optional holes are images with a material of
// their own whose float "_DarkFactor" opens (0) or closes (1) the hole; hole i is the image whose
// transform is targets[i]. Every fade runs on real time, so it plays while the game's time stands.
//
// A vignette hides itself at once when it is created; it stays invisible until something shows it.
#include <map>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class CanvasGroup;
class Image;
class Material;
class Transform;
} // namespace eng

namespace game {

class VignetteView final : public eng::Component {
public:
    static constexpr const char* DarkFactorName = "_DarkFactor";
    static constexpr const char* MaterialErrorLine = "Material error 2";

    // ---- template data ------------------------------------------------------------------------
    eng::Image* backImage = nullptr;
    std::vector<eng::Transform*> targets;
    std::vector<eng::Image*> holeImages;
    eng::CanvasGroup* visibleCanvas = nullptr;
    float showDuration = 0.3f;
    float hideDuration = 0.3f;

    // The id of "_DarkFactor".
    [[nodiscard]] static int DarkFactor();

    [[nodiscard]] bool BlocksRaycasts() const;
    void SetBlocksRaycasts(bool value);

    // Fades the vignette to alpha 1 (0) over showDuration (hideDuration), from where it stands; a
    // running fade stops where it is first. Immediately: the alpha is set now. Cancelling ct
    // leaves the alpha where it is; the task completes without an error either way.
    eng::async::Task<> Show(bool isImmediately, eng::async::CancellationToken ct = {});
    eng::async::Task<> Hide(bool isImmediately, eng::async::CancellationToken ct = {});

    // Opens (closes) hole index: a negative index is hole 0, one past the holes does nothing, a
    // target without a hole image writes "Material error 2".
    eng::async::Task<> ShowHole(int index, bool isImmediately, eng::async::CancellationToken ct = {});
    eng::async::Task<> HideHole(int index, bool isImmediately, eng::async::CancellationToken ct = {});
    // Every hole at once; completes when each has.
    eng::async::Task<> ShowHoles(bool isImmediately);
    eng::async::Task<> HideHoles(bool isImmediately);

    // The world position of hole 0; setting it is SetTargetPosition(0, value).
    [[nodiscard]] eng::Vector3 TargetPosition() const;
    void SetTargetPosition(eng::Vector3 value) { SetTargetPosition(0, value); }
    // Moves hole index to value's x and y, keeping its own z.
    void SetTargetPosition(int index, eng::Vector3 value);

    // The material copy of a hole's image, by the hole's transform; null for a transform that is
    // not a hole image's.
    [[nodiscard]] eng::Material* HoleMaterial(const eng::Transform* target);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::async::Task<> Fade(float target, float duration, bool isImmediately,
                            eng::async::CancellationToken ct);
    eng::async::Task<> HoleFade(int index, float target, float duration, bool isImmediately,
                                eng::async::CancellationToken ct);
    eng::async::Task<> AllHoles(bool show, bool isImmediately);
    // Builds the material dictionary on first use.
    std::map<const eng::Transform*, std::shared_ptr<eng::Material>>& Materials();

    std::map<const eng::Transform*, std::shared_ptr<eng::Material>> _materials;
    bool _materialsBuilt = false;
};

// Shows the vignette of its own object immediately when it starts.
class VignetteViewAutoShow final : public eng::Component {
protected:
    void Start() override;
};

} // namespace game
