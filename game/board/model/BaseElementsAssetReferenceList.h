#pragma once
// A designer list of assets looked up by key: the subclass says what an asset's key is. The
// dictionary is built at the first look-up and kept until ResetCache(). Two assets with one key are
// an error line; the first keeps the key.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/contracts/AssetRef.h"

namespace game {

template <typename T> class BaseElementsAssetReferenceList {
public:
    virtual ~BaseElementsAssetReferenceList() = default;

    // Sets value to the asset with that key and answers true; false (value null) when none has it.
    bool TryGet(const std::string& key, std::shared_ptr<const T>& value) const {
        const auto& config = Config();
        const auto it = config.find(key);
        value = it == config.end() ? nullptr : it->second;
        return value != nullptr;
    }
    void ResetCache() const { _config.reset(); }

    std::vector<AssetRef<T>> elements;

protected:
    BaseElementsAssetReferenceList() = default;
    BaseElementsAssetReferenceList(const BaseElementsAssetReferenceList&) = default;
    BaseElementsAssetReferenceList(BaseElementsAssetReferenceList&&) noexcept = default;
    BaseElementsAssetReferenceList& operator=(const BaseElementsAssetReferenceList&) = default;
    BaseElementsAssetReferenceList& operator=(BaseElementsAssetReferenceList&&) noexcept = default;

    [[nodiscard]] virtual std::string GetKey(const T& asset) const = 0;

private:
    const std::map<std::string, std::shared_ptr<const T>>& Config() const {
        if (_config) return *_config;
        auto& config = _config.emplace();
        for (const AssetRef<T>& element : elements) {
            if (!element) continue;
            std::string key = GetKey(*element);
            if (config.contains(key)) {
                eng::Log::Error("Asset list: key {0} is given twice; the first asset keeps it", key);
                continue;
            }
            config.emplace(std::move(key), element.Shared());
        }
        return *_config;
    }

    // Built on first use (a cache of const assets).
    mutable std::optional<std::map<std::string, std::shared_ptr<const T>>> _config;
};

} // namespace game
