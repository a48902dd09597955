#pragma once
// The counters of the location's main screen: energy, the stock of a resource buffer with its
// resource's icon, the production-rate line either of them shows under its number when one sits on
// the same object, and the gems balance.
//
//   EnergyIndicatorHandler     "37/100" (value/maximum, #0), or "12.3" (#1) without a maximum
//   ResourceBufferIndicator    "12" or "12/50" with maxDigits decimals; hidden until its buffer exists
//   ProductionRateIndicator    "<color=red><size=25>-30" or "<color=green><size=25>+0" and the postfix:
//                              the buffer's net rate per second times delimiter, read every 0.5 s
//   GemsIndicator              the balance rounded down, "12" for 12.75 and "-1" for -0.5
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/model/IGemService.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace game {

class ResourcesBufferEntity;
struct BufferResourceInfo;
struct ResourcesContainer;

class ProductionRateIndicator;

namespace HudText {
// Writes text into the label only when it differs from what the label shows.
void Write(eng::Text* label, const std::string& text);
// The same for a counter's text with the rate line under it, when there is a rate: the label is
// compared piece by piece, so a frame that shows what the label holds builds no text.
void Write(eng::Text* label, const std::string& text, const ProductionRateIndicator* rate);
// A count cut toward zero as a whole number, without a 32-bit limit (NaN is 0; beyond the 64-bit
// range the nearest end of it).
[[nodiscard]] int64_t TruncateCount(double value);
// The limit a store's counter shows beside its count: the capacity, or the reward cap once rewards
// have filled the store past its capacity.
[[nodiscard]] int64_t ShownLimit(int64_t count, int64_t capacity, int64_t rewardCap);
} // namespace HudText

class ProductionRateIndicator final : public eng::Component {
public:
    static constexpr double ReadPeriodSeconds = 0.5;
    static constexpr const char* NegativePrefix = "<color=red><size=25>";
    static constexpr const char* PositivePrefix = "<color=green><size=25>+";

    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext) { _ecsContext = std::move(ecsContext); }

    // Scene data.
    std::string BufferKey;
    float delimiter = 1;
    std::string postfix;

    [[nodiscard]] double GetRawProductionRate() const { return _production; }
    // Made again only when the rate or the postfix differ from the last text's.
    [[nodiscard]] const std::string& GetFormattedProductionRate() const;
    // The buffer's rate now, no gain while the buffer is full; a missing buffer keeps the last rate.
    void ReadRate();
    // The buffer holds its capacity or more.
    [[nodiscard]] static bool Full(const ResourcesBufferEntity& buffer);

protected:
    void Start() override;
    void OnDestroy() override { _disposable.Dispose(); }

private:
    double _production = 0;
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::rx::Subscription _disposable;
    // The last text and what it was made of.
    mutable std::string _formatted;
    mutable std::optional<double> _formattedProduction;
    mutable std::string _formattedPostfix;
};

class EnergyIndicatorHandler final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<IEnergyProvider>;
    void Construct(std::shared_ptr<IEnergyProvider> energyProvider);

    // The text for an energy value and maximum, without the rate line.
    [[nodiscard]] static std::string EnergyText(float value, float max);
    void UpdateView();

    eng::ObjectRef<eng::Text> countLabel; // scene data

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    std::shared_ptr<IEnergyProvider> _energyProvider;
    ProductionRateIndicator* _productionRateIndicator = nullptr;
    eng::rx::Subscription _disposable;
    // The last text and the value and maximum it shows: the energy is formatted when they change.
    std::string _energyText;
    std::optional<std::pair<float, float>> _energyShown;
};

class ResourceBufferIndicator final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<const LocationConfig, IEcsContext, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    // The counter's text for the buffer's count and maximum, without the rate line.
    [[nodiscard]] static std::string CountText(const ResourcesBufferEntity& entity, int maxDigits);

    void Initialize(const BufferResourceInfo& resourceInfo);
    void Tick(const ResourcesBufferEntity& entity);
    void SpawnIcon(const std::string& value);
    void DestroyIcon();

    // Scene data.
    eng::ObjectRef<eng::Text> countLabel;
    eng::ObjectRef<eng::GameObject> iconRoot;
    eng::ObjectRef<eng::GameObject> mainRoot;
    std::string bufferKey;
    std::shared_ptr<const ResourcesContainer> resourcesContainer;
    int maxDigits = 0;

    [[nodiscard]] const std::string& ActualIconKey() const { return _actualIconKey; }

protected:
    void OnDestroy() override;

private:
    // What the counter's text is made of: the whole count and maximum, when the buffer has them.
    struct CountShown {
        bool hasCount = false;
        int64_t count = 0;
        bool hasMax = false;
        int64_t max = 0;
        int maxDigits = 0;
        bool operator==(const CountShown&) const = default;
    };
    [[nodiscard]] static CountShown Shown(const ResourcesBufferEntity& entity, int maxDigits);
    [[nodiscard]] static std::string CountText(const CountShown& shown);

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    // The counter's flows: the wait for the buffer, then the per-frame refresh.
    eng::rx::Subscription _cts;
    std::string _actualIconKey;
    std::vector<std::function<void()>> restoreAction;
    ProductionRateIndicator* _productionRateIndicator = nullptr;
    // The last count text and what it shows: the count is formatted when that changes.
    std::string _countText;
    std::optional<CountShown> _countShown;
};

class GemsIndicator final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<IGemService>;
    void Construct(std::shared_ptr<IGemService> gemService);

    [[nodiscard]] static std::string GemsText(float gems);

    eng::ObjectRef<eng::Text> text; // scene data

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    std::shared_ptr<IGemService> _gemService;
    eng::rx::Subscription _disposable;
};

} // namespace game
