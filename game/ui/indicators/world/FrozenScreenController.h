#pragma once
// The frost over the whole screen: its opacity and a snow storm follow the location's temperature
// through a designer table. Each entry holds from its threshold down to the next one's: the entry
// taken is the last whose threshold is above the temperature, the first while the temperature is at
// or above every threshold. A table without entries shows no frost (one warning).
//
// While enabled it lists "Frost" in the debug console, the designer's emulated temperature:
// "Coldest" shows the frost of a degree below the table's coldest threshold (its last entry, where
// the location's storm blows), "Real temperature" follows the location's temperature again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationSceneContracts.h"

namespace eng {
class CanvasGroup;
}

namespace game {

class BaseParticleHandler;

struct TemperatureStruct {
    float temperature = 0; // the threshold, °C
    float factor = 0;      // the overlay's opacity, 0..1
    bool hasSnowThunder = false;
};

class FrozenScreenController final : public eng::Component {
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr const char* EmptyTableWarning =
        "The frost overlay has no temperature table: no frost is shown";
    static constexpr const char* ConsoleCategory = "Frost";

    // ---- scene data ---------------------------------------------------------------------------
    eng::CanvasGroup* canvasGroup = nullptr;
    std::string particleHandlerKey;
    std::vector<TemperatureStruct> temperatureConfig;
    bool emulateTemperature = false;
    float temperature = 0;

    using InjectMethod = eng::di::Deps<IEcsContext, ILocationLinksProvider>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<ILocationLinksProvider> links);
    // The snow storm's handler, looked up under particleHandlerKey until found.
    BaseParticleHandler* ParticleHandler();
    // The entry of the table for the temperature, or null for an empty table.
    [[nodiscard]] static const TemperatureStruct* EntryFor(const std::vector<TemperatureStruct>& table,
                                                           float t);

    [[nodiscard]] float FrozenFactor() const { return _frozenFactor.Value(); }
    [[nodiscard]] bool HasThunder() const { return _hasThunder.Value(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _registration.Disconnect(); }
    void OnDestroy() override { _disposable.Dispose(); }

private:
    void Tick();
    void FadeTo(float factor);
    // The storm's snow grows with the frost: its emission rate follows the factor.
    void ThickenSnow(float factor);
    float _snowRate = -1; // the storm's designed emission rate, once read

    eng::rx::ReactiveProperty<float> _frozenFactor{0.0f};
    eng::rx::ReactiveProperty<bool> _hasThunder{false};
    eng::rx::CompositeDisposable _disposable;
    eng::ObjectRef<BaseParticleHandler> _particleHandler;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ILocationLinksProvider> _locationLinksProvider;
    bool _warned = false;
    eng::Connection _registration; // the debug console's "Frost"
};

} // namespace game
