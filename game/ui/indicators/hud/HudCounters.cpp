/*
 * Turns raw game values into the texts of the main screen's counters and keeps their labels
 * current. The energy and buffer counters work on every frame: they read their source, format the
 * number again only when it has changed, and hand the cached text to HudText::Write, which leaves
 * an up-to-date label alone. The rate indicator reads on its own slower timer, and the counters
 * pick up its line while writing. The gems counter instead writes when its balance stream emits.
 * Each Construct drops the previous subscription first, so a repeated call leaves no second one
 * running.
 */
#include "game/ui/indicators/hud/HudCounters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/model/IGemService.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/ResourcesBufferContainer.h"
#include "game/foundation/contracts/ResourcesContainer.h"
#include "game/ui/indicators/format/Formatter.h"

namespace game {
namespace {

// An empty text counts as blank, since the loop then finds nothing to object to. The cast to
// unsigned char is needed because isspace is undefined for negative char values, such as bytes of
// UTF-8 letters.
bool IsBlank(const std::string& text) {
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

namespace HudText {

void Write(eng::Text* label, const std::string& text) {
    if (label && label->GetText() != text) label->SetText(text);
}

void Write(eng::Text* label, const std::string& text, const ProductionRateIndicator* rate) {
    if (!label) return;
    if (!rate) return Write(label, text);
    const std::string& line = rate->GetFormattedProductionRate();
    const std::string_view shown = label->GetText();
    // The size test comes first and keeps shown[text.size()] within the label. With the text "12"
    // and a line of 24 characters, only a label of 27 characters with the line break at index 2
    // can match.
    if (shown.size() == text.size() + 1 + line.size() && shown.starts_with(text) &&
        shown[text.size()] == '\n' && shown.ends_with(line))
        return;
    label->SetText(text + "\n" + line);
}

int64_t ShownLimit(int64_t count, int64_t capacity, int64_t rewardCap) {
    // Rewards fill a store past its capacity, up to the reward cap: that is the limit that then holds.
    if (count <= capacity) return capacity;
    // With a capacity of 50 and a reward cap of 80, a count of 60 gives 80. A count of 90 also
    // gives 80, which Shown then recognises as past every limit. A reward cap below the capacity
    // is ignored.
    return std::max(capacity, rewardCap);
}

int64_t TruncateCount(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 9223372036854775807.0; // 2^63, the first double past the range
    if (value >= limit) return std::numeric_limits<int64_t>::max();
    if (value <= -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(value));
}

} // namespace HudText

// ---- ProductionRateIndicator -------------------------------------------------------------------

void ProductionRateIndicator::Start() {
    _disposable = eng::rx::Interval(ReadPeriodSeconds).Subscribe([this](int64_t) { ReadRate(); });
}

void ProductionRateIndicator::ReadRate() {
    // Leaving early keeps the last rate, which is 0 until a first read succeeds.
    if (!_ecsContext) return;
    const ResourcesBufferEntity* buffer =
        GetEntityWithResourcesBufferKey(ResourcesBufferContextOf(_ecsContext->Contexts()), BufferKey);
    if (!buffer) return;
    _production =
        buffer->Has<ResourceProductionPerSecondComponent>()
            ? static_cast<double>(buffer->Get<ResourceProductionPerSecondComponent>().Value) * delimiter
            : 0.0;
    // A full store takes nothing more in (a cycle's output into it is lost): it does not grow, so the
    // line shows no gain. What it gives out still shows.
    if (_production > 0 && Full(*buffer)) _production = 0;
}

// A buffer lacking either its count or its maximum is never full. The stored values are compared
// before any truncation, so 49.9 of 50 still counts as growing although the counter shows 49.
bool ProductionRateIndicator::Full(const ResourcesBufferEntity& buffer) {
    return buffer.Has<MaxResourcesCountComponent>() && buffer.Has<ResourcesCountComponent>() &&
           buffer.Get<ResourcesCountComponent>().Value >= buffer.Get<MaxResourcesCountComponent>().Value;
}

// The prefix depends on the sign: the positive one brings its own plus, while the minus comes from
// the formatted number. Zero takes the positive prefix. The returned reference is to the cached
// member, so its content changes with a later call that rebuilds the text.
const std::string& ProductionRateIndicator::GetFormattedProductionRate() const {
    if (_formattedProduction == _production && _formattedPostfix == postfix) return _formatted;
    _formatted = std::string(_production < 0 ? NegativePrefix : PositivePrefix) +
                 Formatter::Format("{0:#2}", _production) + postfix;
    _formattedProduction = _production;
    _formattedPostfix = postfix;
    return _formatted;
}

// ---- EnergyIndicatorHandler --------------------------------------------------------------------

void EnergyIndicatorHandler::Construct(std::shared_ptr<IEnergyProvider> energyProvider) {
    _disposable.Dispose();
    _energyProvider = std::move(energyProvider);
    // Looked up once, so a rate indicator attached to the object afterwards is not noticed. Null
    // means the counter shows its number alone.
    _productionRateIndicator = gameObject().GetComponent<ProductionRateIndicator>();
    _disposable = eng::rx::EveryUpdate().Subscribe([this](int64_t) { UpdateView(); });
}

// The value is truncated before the comparison, so 100.7 of 100 still shows with its maximum,
// while 101 of 100 shows alone. A maximum of zero or less also leaves the value alone.
std::string EnergyIndicatorHandler::EnergyText(float value, float max) {
    // Energy given as a reward may lie over the maximum: then the value shows alone, never "296/100".
    return max > 0 && std::trunc(value) <= max ? Formatter::Format("{0:#0}/{1:#0}", value, max)
                                               : Formatter::Format("{0:#1}", value, max);
}

void EnergyIndicatorHandler::UpdateView() {
    if (!_energyProvider) return;
    const std::pair shown{_energyProvider->Value().Value(), _energyProvider->MaxValue().Value()};
    if (_energyShown != shown) {
        _energyText = EnergyText(shown.first, shown.second);
        _energyShown = shown;
    }
    // Written on every frame even when the energy stands still, because the rate line under it can
    // change by itself.
    HudText::Write(countLabel.Get(), _energyText, _productionRateIndicator);
}

// ---- ResourceBufferIndicator -------------------------------------------------------------------

void ResourceBufferIndicator::Construct(std::shared_ptr<const LocationConfig> locationConfig,
                                        std::shared_ptr<IEcsContext> ecsContext,
                                        std::shared_ptr<eng::assets::AssetDatabase> assets) {
    // The old refresh is stopped before anything else, so a return at one of the checks below
    // leaves no refresh running on the previous buffer.
    _cts.Dispose();
    _ecsContext = std::move(ecsContext);
    _assets = std::move(assets);
    _productionRateIndicator = gameObject().GetComponent<ProductionRateIndicator>();
    const ResourcesBufferContainer* buffers =
        locationConfig ? locationConfig->ResourcesBufferContainer() : nullptr;
    if (!buffers) return;
    const BufferResourceInfo* info = nullptr;
    for (const BufferResourceInfo& item : buffers->items)
        if (item.key == bufferKey) {
            info = &item;
            break;
        }
    // The container is tested here because the search below reads its items.
    if (!info || IsBlank(info->resourceKey) || !resourcesContainer) return;
    const ResourceInfo* resource = nullptr;
    for (const ResourceInfo& item : resourcesContainer->items)
        if (item.key == info->resourceKey) {
            resource = &item;
            break;
        }
    if (!resource || IsBlank(resource->key)) return;
    Initialize(*info);
}

// Starts the counter over for one buffer: no icon, hidden root, no earlier refresh. The key is
// copied into the callback because resourceInfo is only a reference and may not outlive this call.
void ResourceBufferIndicator::Initialize(const BufferResourceInfo& resourceInfo) {
    DestroyIcon();
    if (eng::GameObject* root = mainRoot.Get()) root->SetActive(false);
    _cts.Dispose();
    if (!_ecsContext) return;
    // Waits frame by frame for the buffer; from its first frame on, the counter follows it.
    _cts = eng::rx::EveryUpdate().Subscribe([this, key = resourceInfo.key, shown = false](int64_t) mutable {
        const ResourcesBufferEntity* entity =
            GetEntityWithResourcesBufferKey(ResourcesBufferContextOf(_ecsContext->Contexts()), key);
        // If the buffer goes away later, the root stays visible with its last text until the
        // buffer is found again.
        if (!entity) return;
        if (!shown) {
            shown = true;
            if (eng::GameObject* root = mainRoot.Get()) root->SetActive(true);
        }
        Tick(*entity);
    });
}

ResourceBufferIndicator::CountShown ResourceBufferIndicator::Shown(const ResourcesBufferEntity& entity,
                                                                   int maxDigits) {
    CountShown shown;
    shown.maxDigits = maxDigits;
    shown.hasCount = entity.Has<ResourcesCountComponent>();
    if (shown.hasCount) shown.count = HudText::TruncateCount(entity.Get<ResourcesCountComponent>().Value);
    shown.hasMax = entity.Has<MaxResourcesCountComponent>();
    if (shown.hasMax) {
        const int64_t capacity = HudText::TruncateCount(entity.Get<MaxResourcesCountComponent>().Value);
        // Without a reward cap the capacity stands in for it. A count of 60 over a capacity of 50
        // then yields the limit 50, so the maximum is dropped and 60 shows alone.
        const int64_t rewardCap =
            entity.Has<TooMaxResourcesCountComponent>()
                ? HudText::TruncateCount(entity.Get<TooMaxResourcesCountComponent>().Value)
                : capacity;
        shown.max = HudText::ShownLimit(shown.count, capacity, rewardCap);
        // Past every limit (the capacity fell below the count) the count shows alone.
        shown.hasMax = shown.count <= shown.max;
    }
    return shown;
}

// The later choice replaces the earlier one, so a maximum decides the format even without a count,
// which then stands as 0. With maxDigits 1 and both values the format is "{0:#1}/{1:#1}".
std::string ResourceBufferIndicator::CountText(const CountShown& shown) {
    const std::string digits = std::to_string(shown.maxDigits);
    std::string format = "0";
    if (shown.hasCount) format = "{0:#" + digits + "}";
    if (shown.hasMax) format = "{0:#" + digits + "}/{1:#" + digits + "}";
    return Formatter::Format(format, shown.count, shown.max);
}

std::string ResourceBufferIndicator::CountText(const ResourcesBufferEntity& entity, int maxDigits) {
    return CountText(Shown(entity, maxDigits));
}

void ResourceBufferIndicator::Tick(const ResourcesBufferEntity& entity) {
    static const std::string noResource;
    const std::string& resourceId =
        entity.Has<ResourceKeyComponent>() ? entity.Get<ResourceKeyComponent>().ResourceId : noResource;
    if (_actualIconKey != resourceId) {
        // The order matters: DestroyIcon clears the remembered key and runs every pending release,
        // so calling it after SpawnIcon would remove the new icon at once.
        DestroyIcon();
        SpawnIcon(resourceId);
    }
    const CountShown shown = Shown(entity, maxDigits);
    if (_countShown != shown) {
        _countText = CountText(shown);
        _countShown = shown;
    }
    HudText::Write(countLabel.Get(), _countText, _productionRateIndicator);
}

void ResourceBufferIndicator::DestroyIcon() {
    _actualIconKey.clear();
    std::vector<std::function<void()>> releases;
    // The list is emptied before the releases run, so a release that led back here would find
    // nothing to run twice.
    releases.swap(restoreAction);
    for (auto& release : releases)
        release();
}

void ResourceBufferIndicator::SpawnIcon(const std::string& value) {
    // The key is remembered before the checks below, so a resource without an icon is not looked
    // up again on every frame.
    _actualIconKey = value;
    if (!resourcesContainer || !_assets) return;
    const ResourceInfo* resource = nullptr;
    for (const ResourceInfo& item : resourcesContainer->items)
        if (item.key == value) {
            resource = &item;
            break;
        }
    if (!resource || !resource->mediumIcon.IsSet()) return;
    eng::GameObject* icon = _assets->Instantiate(resource->mediumIcon.AssetGUID(), iconRoot.Get());
    if (!icon) return;
    // The release goes through an ObjectRef and tests it, as the icon may already be gone by then.
    restoreAction.emplace_back([ref = eng::ObjectRef<eng::GameObject>(icon)]() {
        if (eng::GameObject* object = ref.Get()) eng::Destroy(object);
    });
}

void ResourceBufferIndicator::OnDestroy() {
    DestroyIcon();
    // The frame callback holds this component's raw pointer, so it must not outlive the component.
    _cts.Dispose();
}

// ---- GemsIndicator -----------------------------------------------------------------------------

void GemsIndicator::Construct(std::shared_ptr<IGemService> gemService) {
    _disposable.Dispose();
    _gemService = std::move(gemService);
    if (!_gemService) return;
    _disposable =
        _gemService->Gems().Subscribe([this](float gems) { HudText::Write(text.Get(), GemsText(gems)); });
}

std::string GemsIndicator::GemsText(float gems) {
    // Rounding down has to come before the truncation, which alone would turn -0.5 into 0 instead
    // of -1.
    return std::to_string(HudText::TruncateCount(std::floor(static_cast<double>(gems))));
}

} // namespace game
